// The shining button.
#include "frame/StarFlashingMySprite.h"

#include <new>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"

StarFlashingMySprite* StarFlashingMySprite::createWithSpriteFrameName(const std::string& frameName,
                                                                      const ClickCallback& callback,
                                                                      EClickEffect effect) {
    auto* button = new (std::nothrow) StarFlashingMySprite();
    if (!button || !button->initFrameName(frameName)) {
        delete button;
        return nullptr;
    }
    button->buildStreak();
    button->autorelease();
    button->initWithCallback(callback);
    button->setClickEffect(effect);
    return button;
}

StarFlashingMySprite::~StarFlashingMySprite() = default;

void StarFlashingMySprite::buildStreak() {
    const tf::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    tf::DrawNode* stencil = tf::DrawNode::create();
    const tf::Vec2 corners[] = {tf::Vec2(2, 2), tf::Vec2(w - 4, 2), tf::Vec2(w - 4, h - 4),
                                tf::Vec2(2, h - 4)};
    stencil->drawPolygon(corners, 4, tf::Color4F(1, 1, 1, 1), 2, tf::Color4F(1, 1, 1, 1));
    tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
    addChild(clip, 10);

    m_flash = tf::Sprite::createWithSpriteFrameName("flash.png");
    if (!m_flash) {
        TF_LOGW("StarFlashingMySprite: no sprite frame flash.png; the button does not shine");
        return;
    }
    m_flash->setPosition(0, h / 2);
    if (m_flash->getContentSize().height > 0) m_flash->setScaleY(h / m_flash->getContentSize().height);
    clip->addChild(m_flash, 1);
}

void StarFlashingMySprite::startSweep(float endX) {
    if (!m_flash) return;
    const float y = getContentSize().height / 2;
    m_flashing = true;
    m_flash->stopAllActions();
    m_flash->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::MoveTo::create(0.01f, tf::Vec2(0, y)), tf::FadeIn::create(0.01f),
                             tf::MoveTo::create(0.4f, tf::Vec2(endX, y)), tf::FadeOut::create(0.01f),
                             tf::DelayTime::create(1.0f))));
}

void StarFlashingMySprite::onEnter() {
    MySprite::onEnter();
    if (m_isFlashingEnable && !m_flashing) startSweep(getContentSize().width);
}

void StarFlashingMySprite::onExit() {
    if (m_flash) m_flash->stopAllActions();
    m_flashing = false;
    MySprite::onExit();
}

void StarFlashingMySprite::setIsFlashingEnable(bool enable) {
    m_isFlashingEnable = enable;
    if (m_flash) m_flash->setVisible(enable);
    if (enable) {
        if (!m_flashing) startSweep(getContentSize().width - 10);
    } else {
        if (m_flash) m_flash->stopAllActions();
        m_flashing = false;
    }
}
