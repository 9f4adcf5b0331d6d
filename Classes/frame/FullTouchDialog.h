// A transparent full-screen layer that swallows every touch, with a fixed 5 s count-down that runs a
// time-out callback; the callback (or the layer's user) removes it.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"

class FullTouchDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref* sender)>;
    static constexpr float kTimeoutSeconds = 5.0f;

    TF_CREATE_FUNC(FullTouchDialog)
    ~FullTouchDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTimeoutCallback(Callback callback) { m_timeoutCallback = std::move(callback); }
    // Unregisters the touch listener; nothing if there is none.
    void removeListener();
    bool hasListener() const { return static_cast<bool>(m_listener); }
    float getRemaining() const { return m_remaining; }

  protected:
    FullTouchDialog() = default;

  private:
    void tick(float dt);

    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    float m_remaining = kTimeoutSeconds;
    Callback m_timeoutCallback;
};
