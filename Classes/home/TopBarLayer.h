// The strip of counters across the top of the home tabs and the result screen: the level with its
// experience bar, gold and diamonds. It follows the economy's change notifications, floats every change
// just below its number, and opens the matching dialog when a counter is tapped. TopBarManager remembers
// the bar on screen so that reward dialogs can fly their icons to its counters.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/MySprite.h"

class TopBarLayer : public tf::Node {
  public:
    using Hook = std::function<bool()>;

    static constexpr float kHeight = 70.0f;
    // The char map of every number: '.' draws a plus sign, '/' a minus sign, then the digits.
    static constexpr const char* kNumberFont = "img/number/home_top_diamond_gold.png";

    // Empty hooks and flags; observes "diamond_up", "gold_up", "level_up", "level_add_red",
    // "level_remove_red" until destroyed. Callers run init() and autorelease the bar.
    TopBarLayer();
    ~TopBarLayer() override;
    // The node's set-up, then the counters; false only when the node fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Writes the three numbers and the experience bar from the player data, without animation.
    void updateView();

    // A hook that answers true takes the counter's tap (the dialog does not open).
    void setGoldCallback(const Hook& hook) { m_goldHook = hook; }
    void setDiamondCallback(const Hook& hook) { m_diamondHook = hook; }
    // Run by a tap on the level badge while its notice dot is set.
    void setLevelRedClickCallback(const std::function<void()>& callback) { m_levelRedCallback = callback; }

    virtual bool getIsOnEntered() const { return m_isOnEntered; }
    virtual void setIsOnEntered(bool entered) { m_isOnEntered = entered; }
    virtual MySprite* getDiamondBg() const { return m_diamondBg; }
    virtual void setDiamondBg(MySprite* bg) { m_diamondBg = bg; }
    virtual MySprite* getGoldBg() const { return m_goldBg; }
    virtual void setGoldBg(MySprite* bg) { m_goldBg = bg; }
    virtual MySprite* getLevlBg() const { return m_levelBg; }
    virtual void setLevlBg(MySprite* bg) { m_levelBg = bg; }
    virtual tf::Sprite* getGoldIcon() const { return m_goldIcon; }
    virtual void setGoldIcon(tf::Sprite* icon) { m_goldIcon = icon; }
    virtual tf::Sprite* getDiamondIcon() const { return m_diamondIcon; }
    virtual void setDiamondIcon(tf::Sprite* icon) { m_diamondIcon = icon; }
    // A template bar never becomes the manager's current bar; set it before the bar enters.
    virtual bool getIsTemplateTopbar() const { return m_isTemplate; }
    virtual void setIsTemplateTopbar(bool isTemplate) { m_isTemplate = isTemplate; }

    bool getIsLevelRed() const { return m_isLevelRed; }
    tf::LabelAtlas* getGoldLabel() const { return m_goldLabel; }
    tf::LabelAtlas* getDiamondLabel() const { return m_diamondLabel; }
    tf::LabelAtlas* getLevelLabel() const { return m_levelLabel; }
    tf::Scale9Sprite* getExpBar() const { return m_expBar; }
    tf::Sprite* getLevelIcon() const { return m_levelIcon; }

    // The floating text of a change: ".30" for +30, "/5" for -5, "/0" for 0.
    static std::string changeText(int change);
    // The experience bar's width: minWidth plus range times current / total; a total of 0 or less (or
    // a bad range) gives minWidth, and the share is kept within 0..1.
    static float expBarWidth(float minWidth, float range, int current, int total);

    void onDiamondUpdated(tf::Ref* payload);
    void onGoldUpdated(tf::Ref* payload);
    void onLevelUpdated(tf::Ref* payload);
    void onAddRedInLevel(tf::Ref* payload);
    void onRemoveRedInLevel(tf::Ref* payload);
    void onLevelCallback(tf::Ref* sender);
    void onGoldCallback(tf::Ref* sender);
    void onDiamondCallback(tf::Ref* sender);

  protected:
    MySprite* addCounter(const tf::Vec2& anchor, float x, void (TopBarLayer::*click)(tf::Ref*));
    tf::LabelAtlas* addNumber(tf::Node* parent, int value);
    // Floats change below the number on parent, unless change is 0.
    void floatChange(tf::Node* parent, int change);
    void refreshLevel();
    static void pulse(tf::Node* number);

    MySprite* m_diamondBg = nullptr;
    MySprite* m_goldBg = nullptr;
    MySprite* m_levelBg = nullptr;
    tf::Sprite* m_goldIcon = nullptr;
    tf::Sprite* m_diamondIcon = nullptr;
    tf::Sprite* m_levelIcon = nullptr;
    tf::Scale9Sprite* m_expBar = nullptr;
    float m_expMinWidth = 40.0f;
    float m_expRange = 0.0f;
    tf::LabelAtlas* m_diamondLabel = nullptr;
    tf::LabelAtlas* m_goldLabel = nullptr;
    tf::LabelAtlas* m_levelLabel = nullptr;
    bool m_isOnEntered = false;
    bool m_isTemplate = false;
    bool m_isLevelRed = false;
    Hook m_goldHook;
    Hook m_diamondHook;
    std::function<void()> m_levelRedCallback;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};

// Remembers the last bar that entered the stage without the template flag, and where its icons are.
class TopBarManager : public tf::Ref {
  public:
    // The process-wide manager, created on first use and never destroyed.
    static TopBarManager* getInstance();

    virtual TopBarLayer* getTopBarLayer() const { return m_topBar; }
    virtual void setTopBarLayer(TopBarLayer* bar) { m_topBar = bar; }

    // World positions of the current bar's diamond and gold icons; (0, 0) without a current bar.
    tf::Vec2 getDiamondIconGlobalPos() const;
    tf::Vec2 getGoldIconGlobalPos() const;
    // The world point of the level badge at (15, half its height): on the level icon; (0, 0) without a bar.
    tf::Vec2 getExpIconGlobalPos() const;

  private:
    TopBarManager() = default;
    static TopBarManager* _instance;
    // Not owned: a bar that is destroyed while current clears it.
    TopBarLayer* m_topBar = nullptr;
};
