// The play field: tile rows made from the song, scrolled down at the board speed, judged in strict order,
// with the bonus round, endless and battle modes, pause, relive with grace and the tutorial.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/nodes/Layer.h"
#include "game/BlockRow.h"

namespace tf {
class LayerColor;
class EventListenerTouchOneByOne;
}  // namespace tf

enum EGAME_MODE : int32_t {
    GAME_MODE_NORMAL = 0,
    GAME_MODE_BONUS = 1,
    GAME_MODE_ENDLESS = 2,
    GAME_MODE_UNUSED = 3,
    GAME_MODE_BATTLE = 4,
    GAME_MODE_FIRST_SONG = 5,
    GAME_MODE_USER_GUIDE = 6,
};

class BlocksLayer : public tf::Layer {
  public:
    using LayerCallback = std::function<void(BlocksLayer*)>;
    using ScoredCallback = std::function<void(BlocksLayer*, int total)>;
    using CheckCallback = std::function<bool(BlocksLayer*)>;
    using ModeCallback = std::function<void(BlocksLayer*, EGAME_MODE)>;
    // Where a picked gold (1) or diamond (2) tile stands, in the field's space, for the host's counters.
    using RewardCallback = std::function<void(BLOCK_TYPE kind, const tf::Vec2& point)>;

    // A field of width x height with that many columns and visible rows; null on failure.
    static BlocksLayer* create(float width, float height, int colCount, int rowCount);
    ~BlocksLayer() override;

    TF_FLAG(StopMove, false)
    TF_PROPERTY(float, CurMoveDistance, 0.0f)
  public:
    virtual EGAME_MODE getGameMode() const { return m_gameMode; }
    virtual void setGameMode(EGAME_MODE mode);
    TF_FLAG(GameOver, false)
    TF_FLAG(Started, false)
    TF_FLAG(Paused, false)
    TF_PROPERTY(int, CurPlayedBlockRowIndex, 0)
    TF_PROPERTY(int, CurPlayedBlockCount, 0)
    TF_PROPERTY(float, CurPlayedBestSpeed, 0.0f)
    TF_PROPERTY(int, CurPlayTimes, 0)
    TF_PROPERTY(BLOCK_TYPE, CurUserGuideBlockType, BLOCK_TYPE_GUIDE_SHORT)

  public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setOpacity(uint8_t opacity) override;

    // Rows and scrolling.
    void addBlocks(bool unused = false);
    void addFirstBlock();
    bool addNextBlock(bool unused = false);
    bool addNextGoldBlocks();
    int getNextBlockIndex(const std::string& unusedNote, bool pair);
    // The lowest unplayed song row (with withStart also a start row); null when there is none.
    BlockRow* getNextBlockForPlay(bool withStart) const;
    void updateMoveSpeed(float factor);
    void setCurrentColor(const tf::Color3B& color);
    void hideSeparatorLines();
    // Width of a lane line in design units for a view that draws `viewScale` screen pixels per unit:
    // one unit, or more where the view shrinks the field, so a line never falls under one pixel.
    static float laneLineWidth(float viewScale);
    void updateOne(float dt);

    // Flow.
    void startGame(float unused = 0.0f);
    void stopGame();
    void pauseGame();
    void reliveGame(bool firstSong);
    void rectifyBlocks();
    void skipToOver();
    void reset();
    void startUserGuideMode(BLOCK_TYPE kind);
    void startAfterGuideMode();
    void startPlaySpeedStatistics();
    void resetInUnFail(float dt);
    void pressKeyOnCol(int col);
    void releaseKeyOnCol(int col);
    void autoPress();
    void delayAutoPressInvisibleBlock(BlockRow* row);
    void onBlockTouchStarted(BlockNode* block);
    bool onBlockTouchCheck(BlockNode* block);
    void onBlockTouchEnded(BlockNode* block);
    void onBlockTouchError(tf::Ref* sender);
    void onGameOver(float dt);
    void onNextGameModeStart(float dt);
    void touchOnError(const tf::Vec2& point);
    // Whether a pause would leave a row to resume from (the host only pauses then).
    bool canPause() const;

    void setScoredCallback(const ScoredCallback& cb) { m_scoredCallback = cb; }
    void setGameTouchCheckCallback(const CheckCallback& cb) { m_gameTouchCheckCallback = cb; }
    void setGameOverCallback(const LayerCallback& cb) { m_gameOverCallback = cb; }
    void setGameStartCallback(const LayerCallback& cb) { m_gameStartCallback = cb; }
    void setLongTileTouchStartCallback(const LayerCallback& cb) { m_longTileTouchStartCallback = cb; }
    void setLongTileTouchEndCallback(const LayerCallback& cb) { m_longTileTouchEndCallback = cb; }
    void setOnTileTouchStartCallback(const LayerCallback& cb) { m_onTileTouchStartCallback = cb; }
    void setGameTouchErrorCallback(const LayerCallback& cb) { m_gameTouchErrorCallback = cb; }
    void setGameChangeCallback(const ModeCallback& cb) { m_gameChangeCallback = cb; }
    void setUserGuideFinishCallback(const LayerCallback& cb) { m_userGuideFinishCallback = cb; }
    void setRewardTileCallback(const RewardCallback& cb) { m_rewardTileCallback = cb; }
    void cleanAllCallbacks();

    // Read by the host and tests.
    int getTotalScore() const { return m_totalScore; }
    const std::vector<BlockRow*>& getBlockRows() const { return m_blockRows; }
    float getNextRowY() const { return m_nextRowY; }
    float getUnitWidth() const { return m_unitWidth; }
    float getUnitHeight() const { return m_unitHeight; }
    int getGoldLeft() const { return m_goldLeft; }
    int getDiamondsLeft() const { return m_diamondsLeft; }
    bool getInGrace() const { return m_inGrace; }
    float getSavedSpeed() const { return m_savedSpeed; }
    int getRowCounter() const { return m_rowCounter; }

  protected:
    BlocksLayer(float width, float height, int colCount, int rowCount);
    void initView();
    BlockRow* makeRow(BLOCK_TYPE kind, float height, float width);
    void wireSongTile(BlockNode* block);
    BlockRow* lowestUnplayedSongRow() const;
    float songSpeed() const;
    void setSpeed(float speed);
    float speed() const;
    void shiftEverything(float dy);
    void missRow(BlockRow* row, float newY, float& lift);
    void afterMiss(float lift);
    void startSpeedWindow();
    void advanceSpeedWindow(float dt);
    void removeRowAt(size_t index);
    bool isFirstSong() const;
    void runStart();

    float m_fieldWidth;
    float m_fieldHeight;
    int m_colCount;
    int m_rowCount;
    float m_unitWidth;
    float m_unitHeight;
    EGAME_MODE m_gameMode = GAME_MODE_NORMAL;
    std::array<tf::LayerColor*, 3> m_separators{};
    std::vector<BlockRow*> m_blockRows;
    int m_rowCounter = 0;
    std::array<uint8_t, 4> m_lastRowColumns{};
    float m_nextRowY = 0.0f;
    float m_savedSpeed = 0.0f;
    int m_totalScore = 0;
    int m_goldLeft = 0;
    int m_diamondsLeft = 0;
    bool m_speedWindowOn = false;
    float m_speedWindowLeft = 0.0f;
    int m_speedWindowTiles = 0;
    std::array<BlockRow*, 4> m_keyPressedRows{};
    bool m_inGrace = false;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;

    ScoredCallback m_scoredCallback;
    CheckCallback m_gameTouchCheckCallback;
    LayerCallback m_gameOverCallback;
    LayerCallback m_gameStartCallback;
    LayerCallback m_longTileTouchStartCallback;
    LayerCallback m_longTileTouchEndCallback;
    LayerCallback m_onTileTouchStartCallback;
    LayerCallback m_gameTouchErrorCallback;
    ModeCallback m_gameChangeCallback;
    LayerCallback m_userGuideFinishCallback;
    RewardCallback m_rewardTileCallback;
};
