// The transparent blocking overlay of the interstitial flow.
#include "frame/FullTouchDialog.h"

#include "engine/nodes/LayerColor.h"
#include "frame/TouchBlocking.h"

FullTouchDialog::~FullTouchDialog() { removeSwallowingListener(m_listener); }

bool FullTouchDialog::init() {
    if (!tf::Layer::init()) return false;
    tf::LayerColor* bg = tf::LayerColor::create(tf::Color4B(0, 0, 0, 0));
    if (!bg) return false;
    bg->setName("bg");
    addChild(bg);
    m_listener = addSwallowingListener(this);
    return static_cast<bool>(m_listener);
}

void FullTouchDialog::onEnter() {
    tf::Layer::onEnter();
    schedule(&FullTouchDialog::tick, 0.1f, 1000, 0.0f);
}

void FullTouchDialog::onExit() {
    unschedule(&FullTouchDialog::tick);
    tf::Layer::onExit();
}

void FullTouchDialog::removeListener() { removeSwallowingListener(m_listener); }

void FullTouchDialog::tick(float dt) {
    if (m_remaining > 0.0f) {
        m_remaining -= dt;
        return;
    }
    tf::RefPtr<FullTouchDialog> self(this);
    unschedule(&FullTouchDialog::tick);
    Callback callback = std::move(m_timeoutCallback);
    m_timeoutCallback = nullptr;
    if (callback) callback(this);
}
