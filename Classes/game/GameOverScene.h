// The result screen after every single-player run: the song's title, the stars or crowns won, the score
// counting up, the experience, gold and diamonds earned under the top bar; once the count-up ends, a list
// of songs to play next, the home, next, replay and like buttons, the level-up badge and the rating prompt.
// The run's rewards were credited by the playing scene; this screen only shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "frame/CSceneEx.h"
#include "frame/MySprite.h"
#include "frame/Property.h"
#include "game/GameOverRules.h"

class SongRecordModel;
class qorUITableView;

class GameOverScene : public CSceneEx {
  public:
    static constexpr int kDialogZ = 101;
    // Copies the hand-off record of the run and builds the whole view; the count-up starts at once.
    TF_CREATE_FUNC(GameOverScene)
    ~GameOverScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The back key and the other hardware keys do nothing here.
    void onKeyReleased(tf::KeyCode key, tf::Event* event) override {}
    void onkeyBack() override {}
    virtual void onKeyBack() {}

    TF_FLAG(FromFirstSong, false)
    TF_FLAG(TaskSong, false)
    TF_PROPERTY(SongRecordModel*, Record, nullptr)
    TF_PROPERTY(int, Score, 0)
    TF_PROPERTY(int, Tiles, 0)
    TF_PROPERTY(int, CrownNum, 0)
    TF_PROPERTY(int, RewardGold, 0)
    TF_PROPERTY(int, RewardDiamond, 0)
    TF_PROPERTY(int, RewardEXP, 0)
    TF_FLAG(LevelUp, false)
    TF_FLAG(RateShow, false)
    TF_FLAG(NewRecord, false)
    TF_PROPERTY(SongRecordModel*, RecommendSong, nullptr)

  public:
    // The count-up tick; when it ends the song list and the buttons follow.
    void onScoreUpdate(float dt);
    void showVideoRewards(float dt);
    // Credits nothing (the playing scene credited every level the moment it was reached): posts the
    // levels' gold and diamonds from the hand-off record to the top bar and plays the bonus sound.
    void addGoldDiamondBeforeLvUpDialog();
    void onLevelUp(float dt);
    void showLevelUpDialog();
    void onSongItemSelect(tf::Ref* sender, SongRecordModel* song);
    // Shows the banner again when a dialog this screen opened goes away.
    void onDialogDestoryCallback();

    // The song list and the buttons.
    void _cellProcess(tf::Node* cell);
    void _songItemSelect(tf::Ref* sender, SongRecordModel* song);
    // Plays the song, or first unlocks it with a rewarded video.
    void unlockSong(SongRecordModel* song);
    void onHomeClick(tf::Ref* sender);
    void onNextClick(tf::Ref* sender);
    void onReplayClick(tf::Ref* sender);
    void onLikeUpdated(tf::Ref* sender, bool liked);
    void showBottomButtons();
    void onDelayShowRateDialog(float dt);
    // Operations the screen's own flow does not start.
    void showRecommendSong(float dt);
    void onShowDiamondRewardFinish(tf::Ref* sender);
    void onRandomClick(tf::Ref* sender);
    void onRequestMobileBannerAds(float dt) {}
    void onRequestMobileFullAds(float dt) {}
    void onRequestMobileNativeAds(float dt) {}

    // For tests and pictures.
    int getShownScore() const { return m_shownScore; }
    int getCountStep() const { return m_countStep; }
    bool getIsCountUpDone() const { return m_countUpDone; }
    tf::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
    tf::Sprite* getBestBadge() const { return m_bestBadge; }
    const std::vector<tf::Node*>& getSlots() const { return m_slots; }
    const std::vector<tf::Node*>& getCrownNodes() const { return m_crownNodes; }
    // Pill nodes in the order of GameOverRules::rewardPills, and their "+%d" labels.
    const std::vector<tf::Node*>& getRewardPills() const { return m_rewardPills; }
    const std::vector<tf::Label*>& getRewardLabels() const { return m_rewardLabels; }
    tf::Node* getTopBar() const { return m_topBar; }
    tf::Node* getBottomBar() const { return m_bottomBar; }
    tf::Node* getLikeBtn() const { return m_likeBtn; }
    MySprite* getHomeBtn() const { return m_homeBtn; }
    MySprite* getNextBtn() const { return m_nextBtn; }
    MySprite* getReplayBtn() const { return m_replayBtn; }
    tf::Node* getNextVideoIcon() const { return m_nextVideoIcon; }
    tf::Node* getNextLabel() const { return m_nextLabel; }
    tf::Node* getNextPointer() const { return m_nextPointer; }
    qorUITableView* getSongTable() const { return m_songTable; }
    const std::vector<SongRecordModel*>& getSongList() const { return m_songList; }
    SongRecordModel* getNextSong() const { return m_nextSong; }

  protected:
    GameOverScene() = default;
    void copyHandOff();
    void buildView();
    void buildTitle(float top);
    void buildMarks(float y);
    void buildRewardRow(float y);
    void buildButtons();
    tf::Node* buildNextPointer();
    void sendAnalytics();
    void startLevelUp();
    void buildSongTable();
    void pickNextSong();
    void popButton(tf::Node* button, bool fromTransparent);
    void addToRunningScene(tf::Node* node);
    void onMarkShown(tf::Node* mark);

    int m_shownScore = 0;
    int m_countStep = 1;
    bool m_countUpDone = false;
    std::vector<tf::Node*> m_slots;
    std::vector<tf::Node*> m_crownNodes;
    tf::Node* m_topBar = nullptr;
    tf::LabelAtlas* m_scoreLabel = nullptr;
    tf::Sprite* m_bestBadge = nullptr;
    std::vector<tf::Node*> m_rewardPills;
    std::vector<tf::Label*> m_rewardLabels;
    tf::Node* m_bottomBar = nullptr;
    tf::Node* m_likeBtn = nullptr;
    MySprite* m_homeBtn = nullptr;
    MySprite* m_nextBtn = nullptr;
    MySprite* m_replayBtn = nullptr;
    tf::Node* m_nextVideoIcon = nullptr;
    tf::Node* m_nextLabel = nullptr;
    tf::Node* m_nextPointer = nullptr;
    qorUITableView* m_songTable = nullptr;
    std::vector<SongRecordModel*> m_songList;
    SongRecordModel* m_nextSong = nullptr;
    int m_pendingUnlock = 0;
    int m_levelUpGold = 0;
    int m_levelUpDiamond = 0;
};
