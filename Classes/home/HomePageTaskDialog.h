// The home page's song task: the song to play, its diamond and gold reward, the time until the next task
// (a new task is drawn when it comes) and a button that starts the song. It grants nothing itself.
#pragma once

#include "frame/BaseDialog.h"
#include "home/HomePageDialogParts.h"

class HomePageTaskDialog : public NinePNGBaseDialog {
  public:
    // Constructs, inits and autoreleases; null when init fails.
    static HomePageTaskDialog* create();
    HomePageTaskDialog();
    ~HomePageTaskDialog() override;

    void onEnter() override;
    // Builds the view from the manager's task, runs the countdown once and then every second.
    void initView() override;
    // The 1 s countdown: a new task when one is due, else the time left.
    void checkLoginReward(float dt);
    // Draws a new task and shows its song and amounts.
    void upNewTask();
    // Starts the task song in the playing scene, marked as the task song.
    void onPlay(tf::Ref* sender);

    int getTaskSongId() const { return m_taskSongId; }
    int getTaskGold() const { return m_taskGold; }
    int getTaskDiamond() const { return m_taskDiamond; }
    const HomeCountdownNodes& getCountdown() const { return m_countdown; }
    tf::Label* getTitleLabel() const { return m_titleLabel; }
    tf::Label* getGoldLabel() const { return m_goldLabel; }
    tf::Label* getDiamondLabel() const { return m_diamondLabel; }
    MySprite* getPlayButton() const { return m_playButton; }

  protected:
    void readTask();
    void showTask();

    HomeCountdownNodes m_countdown;
    tf::Label* m_titleLabel = nullptr;
    tf::Label* m_goldLabel = nullptr;
    tf::Label* m_diamondLabel = nullptr;
    MySprite* m_playButton = nullptr;
    int m_taskSongId = 2;
    int m_taskGold = 100;
    int m_taskDiamond = 1;
};
