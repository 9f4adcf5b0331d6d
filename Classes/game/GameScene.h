// The scene in which one song is played: the play field, the themed background, the score, the bonus-round
// counters, the back or skip button and the song card; the first song's tutorial; the end of a run with
// the relive offer, the booking of the run and the hand-off to the result screen.
#pragma once

#include <functional>
#include <string>

#include "data/ThemeModel.h"
#include "engine/base/Value.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "frame/CSceneEx.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "game/BlocksLayer.h"

class GameReliveDialog;
class StarCrownProgressView;
class ThemeSelectSlider;

// Six hexadecimal digits to a colour; any other length gives black, a non-digit counts as 0.
tf::Color3B createColor3B_hexStr(const std::string& hex);
int hex_char_value(char c);

class GameScene : public CSceneEx {
  public:
    GameScene();
    ~GameScene() override;

    void onEnter() override;
    void onExit() override;

    // The hardware back key does nothing while a song is played.
    void onKeyPressed(tf::KeyCode key, tf::Event* event) override {}
    void onKeyReleased(tf::KeyCode key, tf::Event* event) override {}
    void onkeyBack() override;
    virtual void preloadRecourses();
    virtual void releaseResources();
    virtual void initView();
    virtual void initSpecialView();
    virtual EGAME_MODE getGameMode() const { return m_gameMode; }
    virtual void setGameMode(EGAME_MODE mode) { m_gameMode = mode; }
    virtual bool getIsFromFirstSong() const { return m_isFromFirstSong; }
    virtual void setIsFromFirstSong(bool value) { m_isFromFirstSong = value; }
    virtual bool getIsTaskSong() const { return m_isTaskSong; }
    virtual void setIsTaskSong(bool value) { m_isTaskSong = value; }
    virtual int getCurStarNum() const { return m_curStarNum; }
    virtual void setCurStarNum(int value) { m_curStarNum = value; }
    virtual void initBgLoading();
    virtual void onDelayBlockEnable(float dt);
    virtual void onScoreIncreasing(tf::Ref* sender, int score);
    virtual void onGameModeChanged(tf::Ref* sender, EGAME_MODE mode);
    virtual void showCrowns(int step);
    virtual void onBlockTouchStart(tf::Ref* sender) {}
    virtual void onSpecialGameStart() {}
    virtual void changeThemeBg(int step);

    // Set-up and head-up display.
    void onBackgroundLoaded();
    void onThemeSelect(THEME_TYPE theme);
    void onGameStart(BlocksLayer* field);
    void showPerformanceEffect(const std::string& armature, const std::string& movement);
    void movement_callback(tf::Armature* armature, tf::MovementEventType type, const std::string& movementId);
    void onDelayGameModeChangeTipsShow(float dt);
    void pokeGold(const tf::Vec2& position);
    void afterGoldPoked();
    void pokeDiamond(const tf::Vec2& position);
    void afterDiamondPoked();
    void onPauseNotice(tf::Ref* sender);
    bool onGameTouchCheck() const { return m_touchCheck; }
    void startUserGuideMode() {}
    void onDelayBack(float dt) { onkeyBack(); }

    // First song's tutorial.
    void startTutorial();
    void onUserGuideFinished(BlocksLayer* field);
    void afterUserGuideFinished(float dt);

    // End of a run.
    void onGameOver(BlocksLayer* field);
    void onReliveConfirmed(tf::Ref* dialog);
    void onReliveCanceled(tf::Ref* dialog);
    void gameOver();
    void onGameOverCallback();
    void onReviveVideoViewed(tf::Ref* sender);
    void onReviveVideoCanceled(tf::Ref* sender);
    void onDelayGameResume(float dt);
    void onDelayGameOver(float dt);

    // Read by tests and the special scenes.
    BlocksLayer* getBlocksLayer() const { return m_blocksLayer; }
    tf::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
    StarCrownProgressView* getProgressView() const { return m_progressView; }
    tf::Sprite* getBackground() const { return m_background; }
    int getBackgroundStep() const { return m_backgroundStep; }
    tf::Sprite* getSongCard() const { return m_songCard; }
    ThemeSelectSlider* getThemePicker() const { return m_themePicker; }
    MySprite* getBackBtn() const { return m_backBtn; }
    MySprite* getSkipBtn() const { return m_skipBtn; }
    tf::Sprite* getGoldCounter() const { return m_goldCounter; }
    tf::Sprite* getDiamondCounter() const { return m_diamondCounter; }
    tf::LabelAtlas* getGoldCountLabel() const { return m_goldCountLabel; }
    tf::LabelAtlas* getDiamondCountLabel() const { return m_diamondCountLabel; }
    MultiLangLabelTTF* getGuideLabel() const { return m_guideLabel; }
    int getScore() const { return m_score; }
    int getTiles() const { return m_tiles; }
    int getGoldPicked() const { return m_goldPicked; }
    int getDiamondsPicked() const { return m_diamondsPicked; }
    int getRelivesUsed() const { return m_relivesUsed; }
    bool getIsGameOverFlag() const { return m_gameOverFlag; }
    bool getIsSkipped() const { return m_skipped; }
    bool getIsViewBuilt() const { return m_viewBuilt; }
    // The last performance effect asked for ("armature/movement"), and how many were asked for.
    const std::string& getLastEffect() const { return m_lastEffect; }
    int getEffectCount() const { return m_effectCount; }

  protected:
    // The score, the tile count, the label's pulse and the progress view after a scored tile.
    void showScore(int score);
    // The score label gives way to the crown display for 2.5 s.
    void hideScoreForCrowns();
    tf::Sprite* makeBackground(int step) const;
    // The song card: one tile row high across the bottom of the screen, with its panel; false when it
    // cannot be made.
    bool addSongCardPanel();
    tf::Sprite* makeCounter(const std::string& icon, float y, tf::LabelAtlas*& label);
    void flyToCounter(const std::string& picture, const tf::Vec2& position, tf::Sprite* counter,
                      const std::function<void()>& done);
    void showGuideBanner(const std::string& key);
    void addCrownParticle(int index, const std::string& name, const tf::Vec2& position);

    EGAME_MODE m_gameMode = GAME_MODE_NORMAL;
    bool m_isFromFirstSong = false;
    bool m_isTaskSong = false;
    int m_curStarNum = 0;
    tf::Sprite* m_loadingCover = nullptr;
    tf::Sprite* m_background = nullptr;
    int m_backgroundStep = 0;
    BlocksLayer* m_blocksLayer = nullptr;
    int m_score = 0;
    int m_tiles = 0;
    int m_goldPicked = 0;
    int m_diamondsPicked = 0;
    int m_relivesUsed = 0;
    tf::LabelAtlas* m_scoreLabel = nullptr;
    StarCrownProgressView* m_progressView = nullptr;
    tf::Sprite* m_goldCounter = nullptr;
    tf::LabelAtlas* m_goldCountLabel = nullptr;
    tf::Sprite* m_diamondCounter = nullptr;
    tf::LabelAtlas* m_diamondCountLabel = nullptr;
    tf::Sprite* m_songCard = nullptr;
    ThemeSelectSlider* m_themePicker = nullptr;
    MySprite* m_backBtn = nullptr;
    MySprite* m_skipBtn = nullptr;
    tf::Sprite* m_guideTitle = nullptr;
    MultiLangLabelTTF* m_guideLabel = nullptr;
    tf::ValueMap m_particleDicts[5];
    tf::SpriteFrame* m_particleFrames[5] = {};
    bool m_touchCheck = false;
    bool m_gameOverFlag = false;
    bool m_skipped = false;
    bool m_viewBuilt = false;
    bool m_loadingStarted = false;
    std::string m_lastEffect;
    int m_effectCount = 0;
};
