// The song list's house-ad row.
#include "level/SongAdsViewItem.h"

#include <new>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "frame/AdsViewModel.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"

namespace {
constexpr float kIconHeight = 156.0f;
constexpr float kIconX = 83.0f;
}  // namespace

SongAdsViewItem* SongAdsViewItem::create(const tf::Size& size, AdsViewModel* ad) {
    auto* item = new (std::nothrow) SongAdsViewItem();
    if (!item) return nullptr;
    item->m_itemSize = size;
    item->m_ad = ad;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool SongAdsViewItem::init() {
    if (!tf::Node::init()) return false;
    initView();
    updateRecord(m_ad);
    return true;
}

void SongAdsViewItem::initView() {
    const float W = m_itemSize.width, H = m_itemSize.height;
    setContentSize(m_itemSize);
    if (tf::Scale9Sprite* bg = qor_CreateScale9Sprite("bg_white.9.png", m_itemSize)) {
        bg->setPosition(W / 2, H / 2);
        addChild(bg, -1);
    }
    tf::Sprite* frame = qor_CreateSprite("song/ad_icon_bg.png");
    frame->setPosition(kIconX, H / 2 - 2);
    addChild(frame);
    m_icon = tf::Sprite::create();
    m_icon->setPosition(kIconX, H / 2 - 2);
    addChild(m_icon, 1);
    m_flag = qor_CreateSprite("song/ad_icon_flag.png");
    m_flag->setAnchorPoint(tf::Vec2(1, 0));
    addChild(m_flag, 2);
    m_name = tf::Label::createWithTTF("", MultiLanguageManager::getInstance()->getLanguageFont(), 36);
    m_name->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_name->setColor(tf::Color3B(49, 161, 203));
    m_name->setPosition(205, 140);
    addChild(m_name, 1);
    m_button = MySprite::createWithSpriteFrameName(
        "song/btn_play.png", [this](tf::Ref* s) { onBtnOpened(s); }, CLICK_EFFECT_SCALE);
    if (!m_button)
        m_button = MySprite::createEmpty(tf::Size(178, 50), [this](tf::Ref* s) { onBtnOpened(s); });
    // A drag that starts on the button still scrolls the list.
    m_button->setIsSwallowTouch(false);
    const tf::Size b = m_button->getContentSize();
    m_button->setPosition(W - 15 - b.width / 2, 0.1f * H + b.height / 2);
    addChild(m_button, 1);
    if (MultiLangLabelTTF* text = MultiLangLabelTTF::create("btn_play", 32, tf::Color3B::WHITE)) {
        text->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        text->setPosition(b.width / 2, b.height / 2);
        m_button->addChild(text, 1);
    }
}

void SongAdsViewItem::updateRecord(AdsViewModel* ad) {
    m_ad = ad;
    m_name->setString(ad ? ad->getAppName() : "");
    tf::Texture2D* picture = ad && !ad->getAppIcon().empty()
                                 ? tf::TextureCache::getInstance()->addImage(ad->getAppIcon())
                                 : nullptr;
    m_icon->setVisible(picture != nullptr);
    m_flag->setVisible(picture != nullptr);
    if (!picture) return;
    m_icon->setTexture(picture);
    const float height = m_icon->getContentSize().height;
    m_icon->setScale(height > 0 ? kIconHeight / height : 1.0f);
    m_flag->setPosition(m_icon->getPositionX() + m_icon->getContentSize().width * m_icon->getScaleX() / 2,
                        m_icon->getPositionY() - kIconHeight / 2);
}

void SongAdsViewItem::onBtnOpened(tf::Ref*) {
    if (!m_ad) return;
    if (FunctionLibrary* library = FunctionLibrary::getInstance()) library->doOpenStoreUrl(m_ad->getAppId());
}
