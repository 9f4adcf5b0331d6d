// The settings row.
#include "home/SettingItem.h"

#include <new>
#include <type_traits>

#include "engine/base/Log.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"

namespace {
const tf::Color3B kTitleTint(83, 129, 182);

}  // namespace

template <typename Title>
SettingItem* SettingItem::makeRow(tf::Sprite* icon, const ClickCallback& callback, Title* title,
                                  bool hasArrow, const tf::Color3B& arrowColor) {
    auto* row = new (std::nothrow) SettingItem();
    if (!row) return nullptr;
    row->setIcon(icon);
    if constexpr (std::is_same_v<Title, tf::Label>) {
        row->setTitleTTF(title);
    } else {
        row->setTitle(title);
    }
    row->setHasArraw(hasArrow);
    row->setArrawColor(arrowColor);
    if (!row->init(callback)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

SettingItem* SettingItem::create(tf::Sprite* icon, const ClickCallback& callback, tf::Sprite* title,
                                 bool hasArrow, const tf::Color3B& arrowColor) {
    return makeRow(icon, callback, title, hasArrow, arrowColor);
}

SettingItem* SettingItem::create(tf::Sprite* icon, const ClickCallback& callback, tf::Label* titleLabel,
                                 bool hasArrow, const tf::Color3B& arrowColor) {
    return makeRow(icon, callback, titleLabel, hasArrow, arrowColor);
}

bool SettingItem::init(const ClickCallback& callback) {
    if (!MySprite::initWithFile(kPicture)) {
        TF_LOGW("SettingItem: no row picture \"%s\"", kPicture);
        return false;
    }
    initWithCallback(callback);
    setClickEffect(CLICK_EFFECT_SCALE);
    setIsSwallowTouch(false);
    initListener();
    initView();
    return true;
}

void SettingItem::onExit() { MySprite::onExit(); }

void SettingItem::initView() {
    const tf::Size size = getContentSize();
    if (m_icon) {
        m_icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        m_icon->setPosition(0.0f, size.height / 2);
        addChild(m_icon);
    }
    tf::Node* title = m_title ? static_cast<tf::Node*>(m_title) : static_cast<tf::Node*>(m_titleTTF);
    if (title) {
        title->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        title->setPosition(size.width * 0.205f, size.height / 2);
        title->setColor(kTitleTint);
        addChild(title);
    }
    if (m_hasArrow) {
        m_arrow = qor_CreateSprite("person/item_arrow.png");
        m_arrow->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        m_arrow->setPosition(size.width * 0.967f, size.height / 2);
        m_arrow->setColor(m_arrowColor);
        addChild(m_arrow, 0, kArrowName);
    }
}

void SettingItem::addDescription(tf::Sprite* description) {
    if (!description) return;
    const tf::Size size = getContentSize();
    float x = size.width / 2;
    if (m_title) {
        x = m_title->getPositionX() + m_title->getContentSize().width + 15.0f;
    } else if (m_titleTTF) {
        x = m_titleTTF->getPositionX() + m_titleTTF->getContentSize().width + 15.0f;
    }
    description->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    description->setPosition(x, size.height / 2);
    addChild(description);
}

void SettingItem::updateIcon(tf::SpriteFrame* frame) {
    if (frame && m_icon) m_icon->setSpriteFrame(frame);
}

void SettingItem::updateTitle(tf::SpriteFrame* frame) {
    if (frame && m_title) m_title->setSpriteFrame(frame);
}

void SettingItem::updateTitleStringKey(const std::string& key) {
    if (auto* label = dynamic_cast<MultiLangLabelTTF*>(m_titleTTF)) label->updateView(key);
}
