// The on/off switch of the settings list: a track picture with a sliding dot. A tap that begins and ends on
// the switch, never leaving it, slides the dot for 0.2 s; at the end the state flips, the track picture
// follows and the changed callback gets the new state. Touches are refused while the dot slides.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/Sprite.h"

enum SWITCHER_STATUS : int32_t { SWITCHER_OFF = 0, SWITCHER_ON = 1 };

// What one touch on the switch does, apart from the node: a touch is taken only when no slide runs and it
// begins inside; leaving the switch once spoils it; a release inside an unspoilt touch starts the slide.
struct SwitcherTouch {
    bool movedOut = false;
    bool began(bool inside, bool switching) {
        if (switching || !inside) return false;
        movedOut = false;
        return true;
    }
    void moved(bool inside) {
        if (!inside) movedOut = true;
    }
    bool ended(bool inside) const { return inside && !movedOut; }
};

class Switcher : public tf::Sprite {
  public:
    using ChangedCallback = std::function<void(bool)>;

    // An autoreleased switch in that state; null when its pictures are missing.
    static Switcher* create(SWITCHER_STATUS status);
    ~Switcher() override;
    void onEnter() override;
    void onExit() override;

    virtual SWITCHER_STATUS getStatus() const { return m_status; }
    // Stores the value only: the picture and the dot stay until the next completed slide.
    virtual void setStatus(SWITCHER_STATUS status) { m_status = status; }
    virtual const ChangedCallback& getChangedCallback() const { return m_changedCallback; }
    virtual void setChangedCallback(const ChangedCallback& callback) { m_changedCallback = callback; }

    // Slides the dot to the other side; the state flips when it gets there.
    void startSwitch();
    bool getIsSwitching() const { return m_switching; }
    tf::Sprite* getDot() const { return m_dot; }
    float getOnX() const { return m_onX; }
    float getOffX() const { return m_offX; }

    static constexpr const char* kOnPicture = "person/switch_bg_enable.png";
    static constexpr const char* kOffPicture = "person/switch_bg_disable.png";
    static constexpr float kSlideSeconds = 0.2f;

  protected:
    Switcher() = default;
    bool initWithStatus(SWITCHER_STATUS status);
    void onSlideEnd();
    bool inside(const tf::Vec2& world) const;

    SWITCHER_STATUS m_status = SWITCHER_ON;
    ChangedCallback m_changedCallback;
    float m_onX = 0.0f;
    float m_offX = 0.0f;
    tf::Sprite* m_dot = nullptr;
    SwitcherTouch m_touch;
    bool m_switching = false;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};
