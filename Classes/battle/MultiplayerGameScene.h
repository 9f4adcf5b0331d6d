// The scene a battle is played in: the play field in battle mode for the player, two score boards (the
// player's on the left, the opponent's on the right), a four-picture countdown before the board starts,
// the computer opponent's timed score, the win effect once the opponent has finished and the player is
// ahead, and the hand-over of both scores to the battle result.
#pragma once

#include <string>

#include "battle/AIScoreModel.h"
#include "engine/base/Ref.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "frame/CSceneEx.h"

class AIPlayer;
class BlocksLayer;
class MultiplayerMessage;
class MySprite;
class RoundImageView;

class MultiplayerGameScene : public CSceneEx {
  public:
    static constexpr const char* kWinAreaName = "multplayer_win";
    // The countdown shows its four pictures 0.8 s apart, the first 0.5 s after the view is built.
    static constexpr int kCountdownSteps = 4;
    static constexpr float kCountdownFirstDelay = 0.5f;
    static constexpr float kCountdownStepSeconds = 0.8f;
    // The win area stays this long after its pulse before the exit button takes its place.
    static constexpr float kWinAreaSeconds = 5.0f;

    TF_CREATE_FUNC(MultiplayerGameScene)
    ~MultiplayerGameScene() override;

    // Hides the ad banner, clears the service's callbacks and builds the view; against a live opponent it
    // also listens to the service's messages and to either side leaving.
    void onEnter() override;
    // Clears the service's callbacks.
    void onExit() override;
    // The back key has no effect during a battle.
    void onkeyBack() override {}

    virtual bool getIsBattleWithAI() const { return m_isBattleWithAI; }
    virtual void setIsBattleWithAI(bool withAI) { m_isBattleWithAI = withAI; }
    virtual AIPlayer* getTheAIPlayer() const { return m_aiPlayer.get(); }
    virtual void setTheAIPlayer(AIPlayer* player);
    virtual bool getIsOpponentLeft() const { return m_isOpponentLeft; }
    virtual void setIsOpponentLeft(bool left) { m_isOpponentLeft = left; }

    // Play-field callbacks: a scored tile with the new total, and the end of the player's run.
    void onScoreIncreasing(tf::Ref* sender, int total);
    void onGameOver(tf::Ref* sender);
    // The countdown step; at the fifth call the board starts.
    void startCountDown(tf::Node* sender);
    // The computer opponent's score, every frame once the board runs.
    void onAIScoreIncreasing(float dt);
    void addExitBtn();
    // Ends the player's run at once, as a miss would.
    void onClickEndGame(tf::Ref* sender);
    // Once per scene: the fireworks and the win area that ends the run when pressed.
    void showWinEffect();
    // Hands the scores to the battle result, which takes this scene's place on the stack.
    void gameOver();

    // What a live opponent's service would report; nothing calls them while the service is inert.
    void onGameMessageReceived(MultiplayerMessage* message);
    void onOpponentLeft();
    void onMyLeft();
    void checkOpponentStarted();
    void sendMyBattleInfo();

    // Read by tests.
    BlocksLayer* getBlocksLayer() const { return m_blocksLayer; }
    tf::LabelAtlas* getMyScoreLabel() const { return m_myScoreLabel; }
    tf::LabelAtlas* getOpponentScoreLabel() const { return m_opponentScoreLabel; }
    RoundImageView* getOpponentAvatar() const { return m_opponentAvatar; }
    tf::Sprite* getCountdownSprite() const { return m_countdown; }
    tf::Node* getSongPanel() const { return m_songPanel; }
    MySprite* getExitButton() const { return m_exitBtn; }
    int getCountdownStep() const { return m_countdownStep; }
    int getMyScore() const { return m_myScore; }
    int getOpponentScore() const { return m_opponentScore; }
    int getOpponentBattleTotalTimes() const { return m_opponentBattleTotalTimes; }
    int getOpponentBattleWinTimes() const { return m_opponentBattleWinTimes; }
    bool getIsWinEffectShown() const { return m_winEffectShown; }
    bool getIsOpponentStarted() const { return m_opponentStarted; }
    const AIScoreModel& getAIModel() const { return m_aiModel; }

  protected:
    MultiplayerGameScene() = default;

  private:
    void initView();
    void addScoreBoards();
    void addSongPanel();
    void markOpponentLeft();
    void setOpponentScore(int score);

    bool m_isBattleWithAI = false;
    tf::RefPtr<AIPlayer> m_aiPlayer;
    bool m_isOpponentLeft = false;
    bool m_winEffectShown = false;
    bool m_viewBuilt = false;
    bool m_handedOver = false;
    int m_countdownStep = 0;
    int m_myScore = 0;
    int m_opponentScore = 0;
    int m_opponentBattleTotalTimes = 0;
    int m_opponentBattleWinTimes = 0;
    bool m_opponentStarted = false;
    bool m_myBattleInfoSent = false;
    AIScoreModel m_aiModel{0};

    BlocksLayer* m_blocksLayer = nullptr;
    tf::LabelAtlas* m_myScoreLabel = nullptr;
    tf::LabelAtlas* m_opponentScoreLabel = nullptr;
    RoundImageView* m_myAvatar = nullptr;
    RoundImageView* m_opponentAvatar = nullptr;
    tf::Sprite* m_countdown = nullptr;
    tf::Node* m_songPanel = nullptr;
    MySprite* m_exitBtn = nullptr;
};
