// Song 2's night-sky scene: four background phases, trees that drift and fly off, a city that rises,
// star particles at set tile counts, meteors after the second star and fireworks after the third. The
// tile skin turns to the song's own (0, then 7 at the first star, then 8 once the sky scrolls) without
// storing it; the skin current before the scene is put back when the scene is destroyed. Everything else
// (head-up display, bonus round, relive, end of the run and the result screen) is the playing scene's.
#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/GameScene.h"
#include "game/LittleStarSky.h"

namespace tf {
class ParticleSystem;
class SpriteFrame;
}  // namespace tf

class GameSceneLittleStar : public GameScene {
  public:
    GameSceneLittleStar();
    ~GameSceneLittleStar() override;

    void onExit() override;
    void preloadRecourses() override;
    void releaseResources() override;
    void initBgLoading() override;
    void initSpecialView() override;
    void onDelayBlockEnable(float dt) override {}
    int getCurStarNum() const override { return m_starStep; }
    void setCurStarNum(int value) override { m_starStep = value; }
    void onScoreIncreasing(tf::Ref* sender, int score) override;
    void showCrowns(int step) override;
    void onSpecialGameStart() override;
    // The bonus and endless rounds keep the night sky: no background change.
    void changeThemeBg(int step) override {}

    // A long tile starts (the play field's long-tile callback).
    void onLongBlockTouchStart(tf::Ref* sender);
    // The scenery of a scored tile count (the star step is the caller's).
    void onTilesReached(int tiles);
    // The next background phase; nothing once the fourth has begun.
    void changeBg();
    void onLongBgMove(float dt);
    void createSomeRandomMeteors(float dt);
    void onFireworkShowing(float dt);

    // Read by tests.
    int getBackgroundPhase() const { return m_bgPhase; }
    THEME_TYPE getSavedTheme() const { return m_savedTheme; }
    float getScrollLeft() const { return m_scrollLeft; }
    bool getIsSkyScrolling() const { return m_skyScrolling; }
    const MeteorClock& getMeteorClock() const { return m_meteors; }
    int getMeteorCount() const { return m_meteorCount; }
    const std::vector<Firework>& getFireworks() const { return m_fireworks; }
    int getFireworksShown() const { return m_fireworksShown; }
    bool getHasShootingStars() const { return m_shootingStar1 != nullptr; }
    bool getIsCityOpened() const { return m_cityOpened; }
    tf::Sprite* getSmallTree(int side) const { return side == 0 ? m_treeL : m_treeR; }
    tf::Sprite* getBigTree(int side) const { return side == 0 ? m_bigTreeL : m_bigTreeR; }
    tf::Sprite* getCity() const { return m_city; }

  private:
    enum Particle { kQp2, kQp1, kXs1, kCs, kXs3, kLh, kParticleCount };
    tf::ParticleSystem* makeParticle(Particle which, const std::string& name, const tf::Vec2& at);
    void buildSongCard();
    void sendBigTreesAway();
    void enterPhase2();
    void enterPhase3();
    void enterPhase4();

    // The distance the tall background may still scroll (phase 3 sets it; each frame of phase 4 uses some).
    float m_scrollLeft = 0.0f;
    MeteorClock m_meteors;
    int m_starStep = 0;
    tf::ValueMap m_dicts[kParticleCount];
    tf::SpriteFrame* m_frames[kParticleCount] = {};
    int m_bgPhase = 1;
    THEME_TYPE m_savedTheme = THEME_BLACK;
    tf::Sprite* m_horizon1 = nullptr;
    tf::Sprite* m_treeL = nullptr;
    tf::Sprite* m_treeR = nullptr;
    tf::Sprite* m_bigTreeL = nullptr;
    tf::Sprite* m_bigTreeR = nullptr;
    tf::Sprite* m_light = nullptr;
    tf::Sprite* m_horizon2 = nullptr;
    tf::Sprite* m_city = nullptr;
    std::vector<Firework> m_fireworks;
    tf::Sprite* m_shootingStar1 = nullptr;
    tf::Sprite* m_shootingStar2 = nullptr;
    // The highest tile count whose scenery ran: a long tile released after the next tile scores the same
    // count twice, and a step must not run twice.
    int m_lastSceneryTiles = 0;
    bool m_skyScrolling = false;
    bool m_cityOpened = false;
    bool m_fireworksStarted = false;
    int m_meteorCount = 0;
    int m_fireworksShown = 0;
};
