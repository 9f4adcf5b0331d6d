// The home scenery page: a landscape that grows two stages at a time as the player's level rises, a button
// that plays the next song of the home path, an upgrade button that adds the next stage, a gift box with a
// countdown to its next free opening, and a task button.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "frame/MySprite.h"

namespace tf {
class ParticleSystem;
}

class HomePage : public tf::Layer {
  public:
    // Constructs, inits and autoreleases; null when init fails.
    static HomePage* create();
    HomePage() = default;
    ~HomePage() override;

    // The layer's init, then the layout.
    bool init() override;
    void initView();
    // Stops every timer of the page.
    void onExit() override;

    // Adds a stage's scenery; with animation its items come in one by one, without it the water, the dog
    // and the ship start moving at once.
    void addScenario(int stage, bool animated);
    void addItems(const std::string& picture, const tf::Vec2& offset, const std::string& name, int zOrder,
                  const tf::Vec2& anchor);
    void addItemsAc(const std::string& name);

    // The four buttons.
    void onStart(tf::Ref* sender);
    void onUpgrade(tf::Ref* sender);
    void onBox(tf::Ref* sender);
    void onTask(tf::Ref* sender);
    // Makes songId the home path's current song and plays it.
    void startSongPlay(int songId);

    // Hides the upgrade button at the last stage or while the player's level is too low, else makes it
    // appear and pulse.
    void judgeUpgrade();
    void acUpgrade(float dt);
    // The box timer: once the free box is due, the box jumps and the timer stops; else the time left.
    void checkLoginReward(float dt);
    // One more ripple running down the waterfall.
    void addRun(float dt);
    void runningWater();
    void headAndTail();
    void runningShip();
    void onkeyBack() {}

    int getSceneryLevel() const { return m_sceneryLevel; }
    tf::Sprite* getBackground() const { return m_bg; }
    MySprite* getStartButton() const { return m_startButton; }
    MySprite* getUpgradeButton() const { return m_upgradeButton; }
    tf::Sprite* getUpgradePicture() const { return m_upgradePicture; }
    MySprite* getBoxButton() const { return m_boxButton; }
    tf::ParticleSystem* getBoxParticles() const { return m_boxParticles; }
    tf::Label* getBadgeLabel() const { return m_badgeLabel; }
    tf::Sprite* getPlate() const { return m_plate; }
    tf::Label* getPlateLabel() const { return m_plateLabel; }
    MySprite* getTaskButton() const { return m_taskButton; }
    tf::Sprite* getTaskDot() const { return m_taskDot; }
    // The song the start button would play now.
    int songForStart() const;

  protected:
    tf::Vec2 centre() const;
    void showCountdown();
    void onBoxClosed();

    tf::Sprite* m_bg = nullptr;
    std::vector<int> m_homePageList;
    int m_sceneryLevel = 0;
    int m_lastStage = 0;
    int m_playerLevel = 1;
    MySprite* m_startButton = nullptr;
    MySprite* m_upgradeButton = nullptr;
    tf::Sprite* m_upgradePicture = nullptr;
    MySprite* m_boxButton = nullptr;
    tf::Vec2 m_boxPosition;
    tf::ParticleSystem* m_boxParticles = nullptr;
    tf::Sprite* m_badge = nullptr;
    tf::Label* m_badgeLabel = nullptr;
    tf::Sprite* m_plate = nullptr;
    tf::Label* m_plateLabel = nullptr;
    MySprite* m_taskButton = nullptr;
    tf::Sprite* m_taskDot = nullptr;
};
