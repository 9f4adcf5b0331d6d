// A dimmed full-screen layer that swallows every touch while the game waits for something outside it,
// with a spinning circle and a count-down that runs a time-out callback and removes the layer. In
// ban-layer mode it only dims and blocks, and never leaves by itself.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class ProgressTouchDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref* sender)>;
    // The count-down ticks every 0.1 s, 1001 times at most: about 100 s.
    static constexpr float kTickSeconds = 0.1f;
    static constexpr unsigned int kTickRepeats = 1000;

    TF_CREATE_FUNC(ProgressTouchDialog)
    ~ProgressTouchDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Set before the dialog enters the scene: the length and the mode are read on entering.
    void setTimeoutCallback(Callback callback) { m_timeoutCallback = std::move(callback); }
    virtual int getTimeoutSeconds() const { return m_timeoutSeconds; }
    virtual void setTimeoutSeconds(int seconds);
    virtual bool getBanLayer() const { return m_banLayer; }
    virtual void setBanLayer(bool banLayer) { m_banLayer = banLayer; }

    // Unregisters the touch listener; nothing if there is none.
    void removeListener();
    bool hasListener() const { return static_cast<bool>(m_listener); }
    tf::Sprite* getCircle() const { return m_circle; }
    float getRemaining() const { return m_remaining; }

  protected:
    ProgressTouchDialog() = default;

  private:
    void tick(float dt);

    int m_timeoutSeconds = 10;
    bool m_banLayer = false;
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    tf::Sprite* m_circle = nullptr;
    float m_remaining = 0.0f;
    Callback m_timeoutCallback;
};
