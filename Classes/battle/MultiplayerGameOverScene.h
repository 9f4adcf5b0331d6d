// The battle result screen "battleOver": who won (at once, or once a computer opponent still playing has
// finished on this screen), the payouts and the battle statistics, the battle points sent to the battle
// leaderboard, both players with their scores and win rates, the crown, a watch-a-video reward card, and
// the home, rematch and like buttons. The battle scene creates it, fills it with the setters below and
// pushes it in its own place.
#pragma once

#include <string>

#include "battle/AIManager.h"
#include "battle/BattleResultRules.h"
#include "data/SongRecordModel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/CSceneEx.h"
#include "frame/MySprite.h"
#include "frame/Property.h"

class MultiplayerMessage;
class LikeButton;
class GameOverVideoRewardItem;

class MultiplayerGameOverScene : public CSceneEx {
  public:
    static constexpr const char* kName = "battleOver";
    static constexpr const char* kMatchingName = "battleLoading";
    // The screen's own pictures, added when it is created.
    static constexpr const char* kAtlas = "img/battle_over.plist";
    static constexpr const char* kWinArmature = "animation/battle_win/duizhanjiesuan106666.ExportJson";
    static constexpr const char* kWinArmatureName = "duizhanjiesuan106666";
    static constexpr const char* kWinMovement = "duizhan_shengli";
    static constexpr const char* kLostPicture = "battle_over/you_lost.png";
    static constexpr int kTopZ = 101;

    // The screen for a battle whose opponent had (true) or had not yet (false) finished when the player's
    // run ended; null on failure. The view is built when the screen enters.
    static MultiplayerGameOverScene* create(bool opponentFinished);
    ~MultiplayerGameOverScene() override;
    bool init() override;
    // Clears the service's callbacks, builds the view (the result rule runs here and counts the battle),
    // starts the computer's scoring when it is still playing, and shows the ad banner.
    void onEnter() override;
    // Stops the computer's scoring and clears the service's callbacks.
    void onExit() override;
    // The back key does nothing here.
    void onkeyBack() override {}

    TF_FLAG(BattleWithAI, false)
    TF_REF_PROPERTY(AIPlayer, TheAIPlayer)
    TF_REF_PROPERTY(SongRecordModel, SongRecord)
    TF_PROPERTY(int, MyScore, 0)
    TF_FLAG(Win, false)
    TF_FLAG(OpponentFinished, false)
    TF_PROPERTY(int, OpponentScore, 0)
    TF_STRING_PROPERTY(OpponentBattlePoints)
    TF_PROPERTY(int, OpponentBattleTotalTimes, 0)
    TF_PROPERTY(int, OpponentBattleWinTimes, 0)
    TF_STRING_PROPERTY(MyNickName)
    TF_STRING_PROPERTY(OpponentNickName)
    TF_PROPERTY(int, RewardGold, 0)
    TF_PROPERTY(int, RewardDiamond, 0)

  public:
    // Settles a win: counts it, pays the win's diamonds, gold and battle points, submits the points to
    // the battle leaderboard, then updateStatus.
    void winGame(float dt);
    // Settles a loss: pays the loss's gold (battle points stay), then updateStatus.
    void loseGame(float dt);
    // The crown and the win or lost picture for a settled result; the win rates while it waits.
    void updateStatus();
    void afterWinGame(float dt);
    void afterLoseGame(float dt);
    void showRewardsContainer();
    void showVideoRewards(float dt);
    void showBottomButtons(float dt);
    // Every frame while a computer opponent still plays: its score steps on until the result is settled.
    void onAIScoreIncreasing(float dt);
    void updateWinRateLabel();

    // Home is pressable once and pops the screen; rematch opens a new matching overlay once the result
    // is settled and otherwise alerts "battle_not_finish"; like stores the song's liked state.
    void onHomeClick(tf::Ref* sender);
    void onReplayClick(tf::Ref* sender);
    void onLike(tf::Ref* sender, bool liked);

    // Live-service handlers: nothing calls them while the service has no live opponent.
    void onGameMessageReceived(MultiplayerMessage* message);
    void onOpponentLeft();
    void onOpponentStuckChecked(float dt);
    // Kept, reached by nothing.
    void onInviteClick(tf::Ref* sender);
    void doAniAfterInvited();
    void onRequestMobileBannerAds(float dt) {}
    void onRequestMobileFullAds(float dt) {}

    // The view's nodes (tests).
    tf::Sprite* getCrown() const { return m_crown; }
    tf::LabelAtlas* getMyScoreLabel() const { return m_myScoreLabel; }
    tf::LabelAtlas* getOpponentScoreLabel() const { return m_opponentScoreLabel; }
    tf::Label* getMyWinRateLabel() const { return m_myWinRate; }
    tf::Label* getOpponentWinRateLabel() const { return m_opponentWinRate; }
    tf::Label* getPointsLabel() const { return m_pointsLabel; }
    tf::Label* getRewardGoldLabel() const { return m_goldLabel; }
    tf::Label* getRewardDiamondLabel() const { return m_diamondLabel; }
    tf::Sprite* getRewardPanel() const { return m_rewardPanel; }
    GameOverVideoRewardItem* getVideoCard() const { return m_videoCard; }
    MySprite* getHomeButton() const { return m_homeBtn; }
    MySprite* getReplayButton() const { return m_replayBtn; }
    LikeButton* getLikeButton() const { return m_likeBtn; }
    bool isAIScoring() const { return m_aiScheduled; }

  protected:
    explicit MultiplayerGameOverScene(bool opponentFinished);

  private:
    void initView();
    void buildHeader();
    void buildPlayers();
    void buildRewardPanel();
    void buildButtons();
    void applyResultRule();
    void layoutWinRates();
    void stopAIScoring();
    void settle(bool win);
    void showCrownOver(const tf::Vec2& avatarAt);
    void fadeInTree(tf::Node* node, float delay, float time);

    BattleResultRules::AIState m_ai;
    bool m_aiScheduled = false;
    bool m_waitingForOpponent = false;
    bool m_homePressed = false;
    bool m_paid = false;
    bool m_inviteFlag = false;
    bool m_viewBuilt = false;

    tf::Size m_win;
    tf::Vec2 m_myAvatarAt;
    tf::Vec2 m_opponentAvatarAt;
    tf::Sprite* m_crown = nullptr;
    tf::Scale9Sprite* m_myRateStrip = nullptr;
    tf::Scale9Sprite* m_opponentRateStrip = nullptr;
    float m_avatarFrameHeight = 0.0f;
    tf::Label* m_myWinRate = nullptr;
    tf::Label* m_opponentWinRate = nullptr;
    tf::Label* m_myRateCaption = nullptr;
    tf::Label* m_opponentRateCaption = nullptr;
    tf::LabelAtlas* m_myScoreLabel = nullptr;
    tf::LabelAtlas* m_opponentScoreLabel = nullptr;
    tf::Sprite* m_rewardPanel = nullptr;
    tf::Label* m_pointsLabel = nullptr;
    tf::Label* m_goldLabel = nullptr;
    tf::Label* m_diamondLabel = nullptr;
    GameOverVideoRewardItem* m_videoCard = nullptr;
    MySprite* m_homeBtn = nullptr;
    MySprite* m_replayBtn = nullptr;
    LikeButton* m_likeBtn = nullptr;
};
