// The fading-tile song's scene: a city-at-night intro, then three scenery stages driven by the number of
// tiles played, switching the tile skin from 10 to 11 to 12 without storing it. The skin current before
// the scene is put back when the scene is destroyed. Everything else (head-up display, relive, end of the
// run and the result screen) is the playing scene's.
#pragma once

#include "engine/base/Value.h"
#include "game/FadeSceneStages.h"
#include "game/GameScene.h"

namespace tf {
class Armature;
class Layer;
class Node;
class Scale9Sprite;
class SpriteFrame;
}  // namespace tf

class GameSceneFade : public GameScene {
  public:
    GameSceneFade();
    ~GameSceneFade() override;

    void onExit() override;
    void preloadRecourses() override;
    void releaseResources() override;
    void initBgLoading() override;
    void initSpecialView() override;
    void onDelayBlockEnable(float dt) override {}
    void onSpecialGameStart() override;
    void onBlockTouchStart(tf::Ref* sender) override;
    void onGameModeChanged(tf::Ref* sender, EGAME_MODE mode) override;
    void showCrowns(int step) override;
    void changeThemeBg(int step) override {}

    // The scenery step of a played-tile count (the play field's count on each tile start).
    void onTilesReached(int tiles);
    void scene1_ani_callback();
    void scene1_light_ani_callback();
    void onScene1LightAniUpdate(float dt);
    void onScene1CityAniUpdate(float dt);
    void onScene1CityChangeColor();
    void onScene1BottomChangeColor();
    void onScene1BgChangeColor();
    void onScene1BgStartMove();
    void onScene1LongBgMoved(float dt);
    void changeBg();
    void onBg3AniUpdate(float dt);
    void onBg3RayUpdate(float dt);

    // Read by tests.
    int getStage() const { return m_stage; }
    bool getIsIntroDone() const { return m_introDone; }
    bool getIsCityColoured() const { return m_cityColoured; }
    bool getIsScrolling() const { return m_scrolling; }
    tf::Sprite* getTallBackground() const { return m_bg2; }
    tf::Sprite* getBall() const { return m_ball; }
    int getRayCount() const { return m_rayCount; }
    int getStarCount() const { return m_starCount; }

  private:
    void startReveal();
    void finishScroll();

    THEME_TYPE m_savedTheme = THEME_BLACK;
    int m_stage = 1;
    int m_lightCycles = 0;
    bool m_introDone = false;
    bool m_cityColoured = false;
    bool m_scrolling = false;
    bool m_revealStarted = false;
    tf::Scale9Sprite* m_backdrop = nullptr;
    tf::Armature* m_intro = nullptr;
    tf::Armature* m_light = nullptr;
    tf::Armature* m_cityArmature = nullptr;
    tf::Sprite* m_bg1 = nullptr;
    tf::Sprite* m_bottom1 = nullptr;
    tf::Sprite* m_cityGrey = nullptr;
    tf::Sprite* m_cityColour = nullptr;
    tf::Sprite* m_bg2 = nullptr;
    tf::Sprite* m_bottom2 = nullptr;
    tf::Sprite* m_fade1 = nullptr;
    tf::Sprite* m_fade2 = nullptr;
    tf::Armature* m_fadeArmature = nullptr;
    tf::Sprite* m_ball = nullptr;
    tf::Sprite* m_bg3 = nullptr;
    tf::Layer* m_rayLayer = nullptr;
    tf::Vec2 m_rayCentre;
    float m_rayAngle = 360.0f;
    int m_rayCalls = 0;
    int m_rayCount = 0;
    int m_starCount = 0;
    tf::ValueMap m_bgParticles[2];
    tf::SpriteFrame* m_bgFrames[2] = {};
};
