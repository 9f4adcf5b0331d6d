// The dimmed waiting overlay with its spinner and count-down.
#include "frame/ProgressTouchDialog.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "frame/TouchBlocking.h"

namespace {
const uint8_t kDimAlpha = 135;
const float kSpinStepDegrees = 20.0f;
const char* const kCircleFrame = "circle_progress.png";
}  // namespace

ProgressTouchDialog::~ProgressTouchDialog() { removeSwallowingListener(m_listener); }

bool ProgressTouchDialog::init() {
    if (!tf::Layer::init()) return false;
    tf::LayerColor* dim = tf::LayerColor::create(tf::Color4B(0, 0, 0, kDimAlpha));
    if (!dim) return false;
    addChild(dim);

    // Without its picture (atlas not loaded) the spinner is an empty sprite: the layer still dims and blocks.
    m_circle = tf::Sprite::createWithSpriteFrameName(kCircleFrame);
    if (!m_circle) m_circle = tf::Sprite::create();
    if (!m_circle) return false;
    tf::Size win = tf::Director::getInstance()->getWinSize();
    m_circle->setPosition(win.width / 2, win.height / 2);
    addChild(m_circle);

    m_listener = addSwallowingListener(this);
    return static_cast<bool>(m_listener);
}

void ProgressTouchDialog::setTimeoutSeconds(int seconds) {
    if (seconds > static_cast<int>((kTickRepeats + 1) * kTickSeconds))
        TF_LOGW(
            "ProgressTouchDialog: a %d s time-out is longer than the count-down can run; it will not fire",
            seconds);
    m_timeoutSeconds = seconds;
}

void ProgressTouchDialog::onEnter() {
    tf::Layer::onEnter();
    if (m_banLayer) {
        m_circle->setOpacity(0);
        return;
    }
    m_remaining = static_cast<float>(m_timeoutSeconds);
    schedule(&ProgressTouchDialog::tick, kTickSeconds, kTickRepeats, 0.0f);
}

void ProgressTouchDialog::onExit() {
    unschedule(&ProgressTouchDialog::tick);
    tf::Layer::onExit();
}

void ProgressTouchDialog::removeListener() { removeSwallowingListener(m_listener); }

void ProgressTouchDialog::tick(float dt) {
    m_circle->setRotation(m_circle->getRotation() + kSpinStepDegrees);
    if (m_remaining > 0.0f) {
        m_remaining -= dt;
        return;
    }
    // The callback may remove this dialog or replace the scene: keep it alive to the end of the tick.
    tf::RefPtr<ProgressTouchDialog> self(this);
    unschedule(&ProgressTouchDialog::tick);
    Callback callback = std::move(m_timeoutCallback);
    m_timeoutCallback = nullptr;
    if (callback) callback(this);
    removeListener();
    removeFromParent();
}
