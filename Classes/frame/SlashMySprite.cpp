// The slashed button.
#include "frame/SlashMySprite.h"

#include <new>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

SlashMySprite* SlashMySprite::createWithSpriteFrameName(const std::string& buttonFrame,
                                                        const std::string& slashFrame,
                                                        const MySprite::ClickCallback& callback) {
    auto* widget = new (std::nothrow) SlashMySprite();
    if (!widget) return nullptr;
    widget->setSlashFrameName(slashFrame);
    if (!widget->initWithSpriteFrameName(buttonFrame, callback)) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool SlashMySprite::initWithSpriteFrameName(const std::string& buttonFrame,
                                            const MySprite::ClickCallback& callback) {
    if (!tf::Sprite::init()) return false;
    m_button = MySprite::createWithSpriteFrameName(buttonFrame, callback, CLICK_EFFECT_TINT);
    if (!m_button) return false;
    const tf::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(size.width / 2, size.height / 2);
    addChild(m_button);

    tf::Sprite* slash = tf::Sprite::createWithSpriteFrameName(getSlashFrameName());
    if (!slash) {
        TF_LOGW("SlashMySprite: no sprite frame '%s'", getSlashFrameName().c_str());
        return false;
    }
    slash->setScale(0.7f);
    slash->setOpacity(0);
    m_button->addChild(slash);
    slash->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::MoveTo::create(0.01f, tf::Vec2(0, size.height)), tf::FadeIn::create(0.01f),
                             tf::EaseInOut::create(tf::MoveTo::create(0.4f, tf::Vec2(size.width, 0)), 0.8f),
                             tf::FadeOut::create(0.1f), tf::DelayTime::create(2.0f))));
    return true;
}
