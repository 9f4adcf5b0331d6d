// The two-picture progress bar.
#include "frame/qorUIProgressBar.h"

#include <new>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/base/Log.h"
#include "frame/QorUtils.h"

namespace {
struct DirectionSetting {
    tf::Vec2 midpoint;
    tf::Vec2 rate;
};
const DirectionSetting kDirections[] = {
    {tf::Vec2(0, 0), tf::Vec2(1, 0)},
    {tf::Vec2(1, 0), tf::Vec2(1, 0)},
    {tf::Vec2(0, 1), tf::Vec2(0, 1)},
    {tf::Vec2(0, 0), tf::Vec2(0, 1)},
};
}  // namespace

qorUIProgressBar* qorUIProgressBar::create(const std::string& bar, const std::string& background) {
    auto* node = new (std::nothrow) qorUIProgressBar();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->setProgressBg(background);
    node->setProgress(bar);
    node->setProgressType(tf::ProgressTimer::Type::BAR);
    node->autorelease();
    return node;
}

qorUIProgressBar::~qorUIProgressBar() = default;

tf::ProgressTimer* qorUIProgressBar::makeTimer(const std::string& picture) const {
    if (picture.empty()) return nullptr;
    tf::Sprite* sprite = qor_CreateSprite(picture);
    if (!sprite->getSpriteFrame()) {
        TF_LOGW("qorUIProgressBar: no picture '%s'", picture.c_str());
        return nullptr;
    }
    return tf::ProgressTimer::create(sprite);
}

void qorUIProgressBar::setProgressBg(const std::string& picture) {
    if (m_background) removeChild(m_background, true);
    m_background = makeTimer(picture);
    if (!m_background) return;
    m_background->setType(tf::ProgressTimer::Type::BAR);
    addChild(m_background, 0);
    setContentSize(m_background->getSprite()->getContentSize());
    m_background->setPercentage(100);
}

void qorUIProgressBar::setProgress(const std::string& picture) {
    if (m_bar) removeChild(m_bar, true);
    m_bar = makeTimer(picture);
    if (!m_bar) return;
    addChild(m_bar, 1);
    applyDirection();
}

void qorUIProgressBar::setProgressType(tf::ProgressTimer::Type type) {
    if (m_bar) m_bar->setType(type);
}

void qorUIProgressBar::setDirection(eProgressDirection direction) {
    if (direction < PROGRESS_FROM_LEFT || direction > PROGRESS_FROM_BOTTOM) {
        TF_LOGW("qorUIProgressBar: direction %d refused", static_cast<int>(direction));
        return;
    }
    m_direction = direction;
    applyDirection();
}

void qorUIProgressBar::applyDirection() {
    const DirectionSetting& d = kDirections[m_direction];
    for (tf::ProgressTimer* timer : {m_bar, m_background}) {
        if (!timer) continue;
        timer->setMidpoint(d.midpoint);
        timer->setBarChangeRate(d.rate);
    }
    if (m_bar) m_bar->setPercentage(m_bar->getPercentage());
}

void qorUIProgressBar::setPercentage(float percentage) {
    if (m_bar) m_bar->setPercentage(percentage);
}

float qorUIProgressBar::getPercentage() const { return m_bar ? m_bar->getPercentage() : 0.0f; }

void qorUIProgressBar::animToVal(float duration, float target, tf::FiniteTimeAction* done) {
    animFromValToVal(duration, getPercentage(), target, done);
}

void qorUIProgressBar::animFromValToVal(float duration, float from, float target,
                                        tf::FiniteTimeAction* done) {
    stopAllActions();
    if (!m_bar) return;
    tf::FiniteTimeAction* fill = tf::ProgressFromTo::create(duration, from, target);
    m_bar->runAction(done ? static_cast<tf::Action*>(tf::Sequence::create(fill, done)) : fill);
}

void qorUIProgressBar::stopAllActions() {
    tf::Node::stopAllActions();
    if (m_bar) m_bar->stopAllActions();
    if (m_background) m_background->stopAllActions();
}

void qorUIProgressBar::setAnchorPoint(const tf::Vec2& anchor) {
    if (m_bar) m_bar->setAnchorPoint(anchor);
    if (m_background) m_background->setAnchorPoint(anchor);
}

void qorUIProgressBar::setProgressColor(const tf::Color3B& color) {
    if (m_bar) m_bar->setColor(color);
}
