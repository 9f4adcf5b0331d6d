// The home page's treasure box: this level's reward of diamonds and gold, the next level's, and an open
// button when a free opening is due, else a countdown to it. Opening hands the reward to the gift dialog,
// which animates and credits it; the box hides meanwhile and goes when the gift dialog is done.
#pragma once

#include <functional>

#include "frame/BaseDialog.h"
#include "home/HomePageDialogParts.h"

class MultiLangLabelTTF;

class HomePageBoxDialog : public NinePNGBaseDialog {
  public:
    using Callback = std::function<void()>;

    HomePageBoxDialog();
    // Stops the countdown and drops the callbacks.
    ~HomePageBoxDialog() override;

    void onEnter() override;
    // Builds the view for the home-page level, runs the countdown once and then every second.
    void initView() override;
    // The 1 s countdown: the open button when a free opening is due, else the bar and the time left.
    void upReceive(float dt);
    // Shows the countdown nodes, building them the first time.
    void addTimeProgress();
    // Opens the box: the gift dialog with the reward, the next free opening a minute on.
    void onReceive(tf::Ref* sender);
    void onGiftRewardDialog();
    // The other way to pay the box, through two lottery reward dialogs (diamonds, then gold); nothing opens
    // it.
    void onDiamondRewardDialog();
    void onGoldRewardDialog();

    void setUpgradeCallBack(const Callback& callback) { m_upgradeCallback = callback; }
    void setNextCallBack(const Callback& callback) { m_nextCallback = callback; }
    void setVibrationCallBack(const Callback& callback) { m_vibrationCallback = callback; }

    int getGold() const { return m_gold; }
    int getDiamonds() const { return m_diamonds; }
    bool getIsScheduled() const { return m_isScheduled; }
    MySprite* getOpenButton() const { return m_openButton; }
    const HomeCountdownNodes& getCountdown() const { return m_countdown; }

  protected:
    // Runs the next callback, if any, then leaves.
    void finishWith(tf::Ref* self);
    // One lottery reward dialog of the box's diamonds or gold, credited when it finishes; diamonds go on to
    // the gold, the gold ends the box.
    void openLotteryReward(bool diamonds);

    MySprite* m_openButton = nullptr;
    MultiLangLabelTTF* m_openLabel = nullptr;
    int m_gold = 30;
    int m_diamonds = 1;
    bool m_isScheduled = true;
    HomeCountdownNodes m_countdown;
    Callback m_upgradeCallback;
    Callback m_nextCallback;
    Callback m_vibrationCallback;
};
