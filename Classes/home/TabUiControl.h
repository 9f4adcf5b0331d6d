// The bar of tab buttons along the bottom of the home scene: it owns the description of every tab, shows
// one tab's page at a time, animates the change of page, draws a highlight under the active tab and a
// notice dot over any tab that asks for attention, and tells its host when a switch begins and ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

// One tab. The host fills the names, the page, the highlight and the icon height; the bar makes the icon.
struct STabBtnData {
    tf::Sprite* icon = nullptr;
    std::string firstPicture;
    // The sprite frame of the icon.
    std::string secondPicture;
    tf::Node* page = nullptr;
    tf::Sprite* highlight = nullptr;
    // The y of the icon's centre in the bar.
    float iconHeight = 0.0f;
};

class TabUiControl : public tf::Node {
  public:
    using TabCallback = std::function<void(int)>;

    // Takes over records (an array of count made with new[]); null when init fails (the records are freed).
    static TabUiControl* create(STabBtnData* records, int count, float width, float height, tf::Sprite* tabBg,
                                const std::string& notifyDot, tf::Scale9Sprite* maskBg);
    TabUiControl(STabBtnData* records, int count);
    ~TabUiControl() override;

    bool init() override;
    void onEnter() override;
    // Drops the touch listener and the interstitial handler's stored callbacks.
    void onExit() override;

    // Makes a tab active; ignored while an animated switch runs or for an index outside 0..count-1.
    void ActiveTab(int index, bool animated);
    // Shows or hides a tab's notice dot; nothing for a bad index or a bar without dots.
    void notifyTab(int index, bool show);
    // Activates, animated, the tab whose index is the sender's tag, with the click sound.
    void onTabClickCallback(tf::Ref* sender);
    // Replays the animated switch of the active tab without touching the indexes.
    void onDelayChangeTab(float dt);
    void removeListener();

    // Called with the index before the switch animation starts, and once the new page is fully shown.
    TabCallback m_beginCallback;
    TabCallback m_endCallback;

    virtual int getLastActiveIndex() const { return m_lastActiveIndex; }
    virtual void setLastActiveIndex(int index) { m_lastActiveIndex = index; }
    virtual int getActiveIndex() const { return m_activeIndex; }
    virtual void setActiveIndex(int index) { m_activeIndex = index; }
    virtual tf::Sprite* getTabBg() const { return m_tabBg; }
    virtual void setTabBg(tf::Sprite* bg) { m_tabBg = bg; }
    virtual const std::string& getNotifyDotString() const { return m_notifyDot; }
    virtual void setNotifyDotString(const std::string& name) { m_notifyDot = name; }
    virtual tf::Scale9Sprite* getMarskBg() const { return m_maskBg; }
    virtual void setMarskBg(tf::Scale9Sprite* mask) { m_maskBg = mask; }

    int getCount() const { return m_count; }
    const STabBtnData& getRecord(int index) const { return m_records[index]; }
    tf::Sprite* getNotifyDot(int index) const;
    bool getIsSwitching() const { return m_isSwitching; }
    int getPressedIndex() const { return m_pressedIndex; }
    bool getIsMovedOff() const { return m_isMovedOff; }

    // The quarter of the bar's width that holds x: 0 below a quarter, 1 below a half, 2 below three
    // quarters, else 3.
    static int quarterAt(float x, float width);
    // Filled by the first construction; nothing reads it.
    static int TabValue[5];

  protected:
    static void InitDefData();
    bool onTouchBegan(tf::Touch* touch);
    void onTouchMoved(tf::Touch* touch);
    void onTouchEnded(tf::Touch* touch);
    bool insideBar(const tf::Vec2& point) const;
    // The animated switch's steps for the tab shown; delayOut holds the outgoing page before it fades.
    void animateSwitch(int index, int previous, float delayOut);

    int m_lastActiveIndex = 0;
    int m_activeIndex = 0;
    tf::Sprite* m_tabBg = nullptr;
    std::string m_notifyDot;
    tf::Scale9Sprite* m_maskBg = nullptr;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
    std::vector<tf::Sprite*> m_dots;
    int m_count = 0;
    float m_tabWidth = 0.0f;
    std::unique_ptr<STabBtnData[]> m_records;
    int m_pressedIndex = 0;
    bool m_isMovedOff = false;
    bool m_isSwitching = false;
};
