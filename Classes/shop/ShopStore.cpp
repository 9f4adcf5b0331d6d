// The shop page: the column and its bands, the countdown to local midnight, and the shared operations.
#include "shop/ShopStore.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Clock.h"
#include "engine/ui/ScrollView.h"
#include "frame/BoxedNotice.h"
#include "frame/GameConfig.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/TouchBlocking.h"
#include "home/CollectRewardDialog.h"
#include "home/PurchaseDialog.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr const char* kBanLayer = "banLayer";
constexpr float kClipWidth = 180.0f;

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

void addParticle(tf::Node* parent, const std::string& file, const tf::Vec2& position) {
    if (tf::ParticleSystem* particles = tf::ParticleSystem::create(file)) {
        particles->setPosition(position);
        parent->addChild(particles);
    }
}

bool isArabic() { return MultiLanguageManager::getInstance()->getCurLanguageType() == ShopStore::kArabic; }

}  // namespace

ShopStore::~ShopStore() {
    stopCountdown();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    unscheduleAllCallbacks();
}

bool ShopStore::init() {
    if (!tf::Layer::init()) return false;
    const tf::Size win = winSize();
    if (tf::Sprite* bg = tf::Sprite::create("img/challenge_bg.jpg")) {
        bg->setPosition(win.width / 2, win.height / 2);
        bg->setScale(GameConfig::getInstance()->getBgScale());
        addChild(bg, -1);
    }
    addParticle(this, "particle/home_bg_heart.plist", tf::Vec2(win.width / 2, win.height / 2));
    addParticle(this, "particle/home_bg_1.plist", tf::Vec2(win.width / 2, win.height / 2));
    addParticle(this, "particle/home_bg_bubble.plist", tf::Vec2(win.width * 0.5f, win.height * 0.1f));
    return true;
}

void ShopStore::onEnter() {
    tf::Layer::onEnter();
    if (m_scrollView) {
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setTouchEnabled(true);
    }
}

void ShopStore::onExit() {
    tf::Layer::onExit();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    // A video that can no longer report gives its good up; the good stays on offer.
    m_videoGoodPending = false;
    m_pendingButton.reset();
    delShowReardedAdBg();
    unschedule(&ShopStore::onDelayRewardUpdate);
    unschedule(&ShopStore::delShowReardedAdBg);
    unschedule(&ShopStore::setDeleteSkin);
    unschedule(&ShopStore::removeSkinMasks);
}

// ---- the column ------------------------------------------------------------------------------------------

tf::Sprite* ShopStore::addAnchor(float y) {
    tf::Sprite* anchor = qor_CreateSprite("shopstore/share03.png");
    if (!anchor) anchor = tf::Sprite::create();
    anchor->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    anchor->setPosition(winSize().width / 2, y);
    anchor->setVisible(false);
    anchor->setTag(++m_tagCounter);
    m_container->addChild(anchor);
    return anchor;
}

tf::Sprite* ShopStore::addHeader(tf::Node* anchor, float below, const std::string& name,
                                 const std::string& key) {
    tf::Sprite* header = qor_CreateSprite("shopstore/share01.png");
    if (!header || !anchor) return nullptr;
    header->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    header->setPosition(winSize().width / 2, anchor->getPositionY() - below);
    header->setTag(++m_tagCounter);
    header->setName(name);
    m_container->addChild(header);
    if (MultiLangLabelTTF* title = MultiLangLabelTTF::create(key, 40, tf::Color3B::WHITE)) {
        title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
        header->addChild(title);
    }
    return header;
}

void ShopStore::initView() {
    if (m_viewBuilt) return;
    m_viewBuilt = true;
    const tf::Size win = winSize();
    m_contentHeight = kBottomMargin - kDailyAnchorRise;
    m_viewHeight = win.height - kBottomMargin;
    m_container = tf::Node::create();
    m_container->setPositionY(m_viewHeight);

    float y = kDailyAnchorRise;
    addDailyPreferential(addAnchor(y));
    y -= kDailyBand;
    m_contentHeight += kDailyBand;
    addSkinTop(addAnchor(y));
    y -= kSkinBand;
    m_contentHeight += kSkinBand;
    addDiamondTop(addAnchor(y));
    y -= kDiamondBand;
    m_contentHeight += kDiamondBand;
    addGoldTop(addAnchor(y));

    m_scrollView = tf::ScrollView::create(tf::Size(win.width, m_viewHeight), m_container);
    m_scrollView->setDirection(tf::ScrollView::Direction::VERTICAL);
    addChild(m_scrollView);
    m_container->setContentSize(tf::Size(win.width, m_contentHeight));
    m_scrollView->setContentSize(tf::Size(win.width, m_contentHeight));
    m_scrollView->setContentOffset(tf::Vec2(0, m_viewHeight - m_contentHeight));
    for (tf::Node* child : m_container->getChildren())
        if (child->getTag() >= 1 && child->getTag() <= m_tagCounter)
            child->setPositionY(child->getPositionY() + m_contentHeight);

    if (GameData::getInstance()->getSkinTheme()) setDeleteSkin(0);
}

void ShopStore::setDeleteSkin(float) {
    if (!m_scrollView || !m_container || m_skinRemoved || !m_skinHeader) return;
    m_skinRemoved = true;
    const float width = winSize().width;
    m_contentHeight -= kSkinBand;
    m_container->setContentSize(tf::Size(width, m_contentHeight));
    m_scrollView->setContentSize(tf::Size(width, m_contentHeight));
    m_scrollView->setContentOffset(tf::Vec2(0, m_viewHeight - m_contentHeight));
    m_skinHeader->setVisible(false);
    const int nextAnchor = m_skinHeader->getTag() + 1;
    if (tf::Node* anchor = m_container->getChildByTag(nextAnchor)) anchor->setVisible(false);
    const float headerY = m_skinHeader->getPositionY();
    for (tf::Node* child : m_container->getChildren()) {
        if (child == m_skinHeader || child->getTag() == nextAnchor) continue;
        if (child->getTag() < 1 || child->getTag() > m_tagCounter) continue;
        if (child->getPositionY() > headerY) child->setPositionY(child->getPositionY() - kSkinBand);
    }
    m_skinCountdown = nullptr;
}

void ShopStore::setContentOffsetForTemplate(const std::string& name) {
    if (!m_scrollView || !m_container) return;
    tf::Node* child = m_container->getChildByName(name);
    if (!child || !child->isVisible()) return;
    const float y =
        std::min(0.0f, std::max(m_viewHeight - m_contentHeight, m_viewHeight - child->getPositionY()));
    m_scrollView->setContentOffsetInDuration(tf::Vec2(0, y), 0.25f);
}

// ---- the day and its countdown ---------------------------------------------------------------------------

bool ShopStore::getRefresh() {
    GameData* data = GameData::getInstance();
    const tf::Clock* clock = tf::Clock::getInstance();
    const shop::DayCheck check = shop::checkDay(*clock, clock->epochSeconds(), data->getRefrenchRewardTime());
    m_nextRefresh = check.nextRefresh;
    data->setRefrenchRewardTime(check.today);
    return check.newDay;
}

void ShopStore::startCountdown() {
    m_countdownRunning = true;
    checkLoginReward(0);
    if (m_countdownRunning && !m_countdownScheduled) {
        schedule(&ShopStore::checkLoginReward, 1.0f);
        m_countdownScheduled = true;
    }
}

void ShopStore::stopCountdown() {
    if (!m_countdownScheduled) return;
    unschedule(&ShopStore::checkLoginReward);
    m_countdownScheduled = false;
}

void ShopStore::initSchedule() {
    if (!m_countdownRunning) return;
    stopCountdown();
    startCountdown();
}

void ShopStore::initUnschedule() { stopCountdown(); }

void ShopStore::checkLoginReward(float) {
    const std::int64_t left = m_nextRefresh - tf::Clock::getInstance()->epochSeconds();
    if (left < 1 && !m_videoGoodPending) {
        m_countdownRunning = false;
        stopCountdown();
        addDailyPreferential(nullptr);
        if (!m_skinRemoved) addSkinTop(nullptr);
        return;
    }
    // A video good still playing at midnight is granted for its own day first; the renewal waits for it.
    const std::string text = shop::countdownText(left, isArabic());
    if (m_dailyCountdown) m_dailyCountdown->setString(text);
    if (!m_skinRemoved && m_skinCountdown) m_skinCountdown->setString(text);
}

void ShopStore::layoutCountdown(tf::Label* countdown) {
    if (!countdown || !countdown->getParent() || !countdown->getParent()->getParent()) return;
    tf::Node* goodsTime = countdown->getParent();
    const tf::Size strip = goodsTime->getParent()->getContentSize();
    const tf::Size label = goodsTime->getContentSize();
    if (isArabic()) {
        goodsTime->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        goodsTime->setPosition(strip.width / 2 + 70, strip.height / 2);
        countdown->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        countdown->setPosition(0, label.height / 2);
    } else {
        goodsTime->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        goodsTime->setPosition(strip.width / 2 - 250, strip.height / 2);
        countdown->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        countdown->setPosition(label.width, label.height / 2);
    }
}

void ShopStore::updateView(bool force) {
    GameData* data = GameData::getInstance();
    const int current = MultiLanguageManager::getInstance()->getCurLanguageType();
    if (!force && data->getCurLanguageType() == current) return;
    if (!force && m_dailyHeader) {
        if (tf::Node* card = m_dailyHeader->getChildByTag(2)) {
            card->removeChildByName("clip");
            addClip(m_songTitle, "shopstore/activity_song05.png", card);
        }
    }
    data->setCurLanguageType(current);
    layoutCountdown(m_dailyCountdown);
    layoutCountdown(m_skinCountdown);
}

tf::Label* ShopStore::addCountdownStrip(tf::Node* header, float y, float iconX, tf::Label** goodsTimeOut) {
    tf::Scale9Sprite* strip = qor_CreateScale9Sprite("shopstore/share07.png", tf::Size(620, 50));
    if (!strip) return nullptr;
    strip->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    strip->setPosition(header->getContentSize().width / 2, y);
    strip->setTag(3);
    header->addChild(strip);
    if (tf::Sprite* clock = qor_CreateSprite("shopstore/share07_1.png")) {
        clock->setPosition(strip->getContentSize().width / 2 + iconX, strip->getContentSize().height / 2);
        strip->addChild(clock);
    }
    MultiLangLabelTTF* goodsTime = MultiLangLabelTTF::create("goods_time", 30, tf::Color3B::WHITE);
    if (!goodsTime) return nullptr;
    goodsTime->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    goodsTime->setPosition(strip->getContentSize().width / 2 - 250, strip->getContentSize().height / 2);
    strip->addChild(goodsTime);
    tf::Label* countdown =
        tf::Label::createWithTTF("", "fonts/arial.ttf", 30, tf::Size::ZERO, tf::TextHAlignment::CENTER);
    countdown->setTextColor(tf::Color4B(255, 255, 255, 255));
    countdown->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    countdown->setPosition(goodsTime->getContentSize().width, goodsTime->getContentSize().height / 2);
    goodsTime->addChild(countdown);
    if (goodsTimeOut) *goodsTimeOut = goodsTime;
    return countdown;
}

// ---- shared operations -----------------------------------------------------------------------------------

bool ShopStore::userCrrency(const std::string& kind, int price) {
    const bool gold = kind == "gold";
    if (!gold && kind != "diamond") return false;
    if (price < 0) {
        TF_LOGW("shop: refused the negative price %d in %s", price, kind.c_str());
        return false;
    }
    GameData* data = GameData::getInstance();
    int after = 0;
    if (shop::payPrice(gold ? data->getGoldNum() : data->getDiamondNum(), price, after)) {
        if (gold) {
            data->setGoldNum(after, "SPEND_SHOP", "SKIN");
            postBoxedInteger("gold_up", -price);
        } else {
            data->setDiamondNum(after, "SPEND_SHOP", "SHOP_DIAMOND");
            postBoxedInteger("diamond_up", -price);
        }
        return true;
    }
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    PurchaseDialog* dialog =
        scene ? PurchaseDialog::create(gold ? PURCHASE_GOLD : PURCHASE_DIAMOND) : nullptr;
    if (dialog) {
        dialog->setName(gold ? PurchaseDialog::kGoldName : PurchaseDialog::kDiamondName);
        scene->addChild(dialog, kDialogZ);
    }
    return false;
}

void ShopStore::playCollectAni(const std::string& kind, int amount) {
    LOTTERY_REWARD_TYPE type;
    if (kind == "diamond")
        type = LOTTERY_REWARD_DIAMOND;
    else if (kind == "gold")
        type = LOTTERY_REWARD_GOLD;
    else if (kind == "exp")
        type = LOTTERY_REWARD_EXP;
    else {
        addRewardNum(kind, amount);
        return;
    }
    // Gold and diamonds are the player's from the tap on: the flight only shows them (and announces them
    // to the top bar when it lands).
    GameData* data = GameData::getInstance();
    if (type == LOTTERY_REWARD_GOLD) data->setGoldNum(data->getGoldNum() + amount, "GET_SCENE", "SHOP_OTHER");
    if (type == LOTTERY_REWARD_DIAMOND)
        data->setDiamondNum(data->getDiamondNum() + amount, "GET_SCENE", "SHOP_OTHER");
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    CollectRewardDialog* dialog = scene ? CollectRewardDialog::create(type, amount) : nullptr;
    if (!dialog) {
        // No flight: the counters are told now (experience is credited by the flight only).
        if (type == LOTTERY_REWARD_GOLD) postBoxedInteger("gold_up", amount);
        if (type == LOTTERY_REWARD_DIAMOND) postBoxedInteger("diamond_up", amount);
        return;
    }
    dialog->setNeedSaveRewardResult(false);
    dialog->setName("dialog_lottery");
    dialog->setHasBgMarsk(true);
    scene->addChild(dialog, kCollectZ);
}

void ShopStore::addRewardNum(const std::string& kind, int amount) {
    GameData* data = GameData::getInstance();
    if (kind == "exp") {
        tf::RefPtr<ShopStore> self(this);
        CollectRewardDialog::payExperience(amount, true, [self](tf::Ref* sender, SongRecordModel* record) {
            self->onSongItemSelect(sender, record);
        });
    } else if (kind == "diamond") {
        data->setDiamondNum(data->getDiamondNum() + amount, "GET_SCENE", "SHOP_OTHER");
        postBoxedInteger("diamond_up", amount);
    } else if (kind == "gold") {
        data->setGoldNum(data->getGoldNum() + amount, "GET_SCENE", "SHOP_OTHER");
        postBoxedInteger("gold_up", amount);
    }
}

void ShopStore::onHaveToBuy(MySprite* button) {
    if (!button || !button->getParent()) return;
    button->setVisible(false);
    button->setEnabled(false);
    tf::Sprite* bought = qor_CreateSprite("shopstore/share_button02.png");
    if (!bought) return;
    bought->setAnchorPoint(button->getAnchorPoint());
    bought->setPosition(button->getPosition());
    button->getParent()->addChild(bought);
    if (MultiLangLabelTTF* label =
            MultiLangLabelTTF::create("have_to_buy", 32, createColor3B_hexStr("7f7373"))) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(bought->getContentSize().width / 2, bought->getContentSize().height / 2 + 3);
        bought->addChild(label);
    }
}

tf::Sprite* ShopStore::addIconStr(tf::Node* parent, const std::string& iconName, const std::string& text,
                                  const tf::Color3B& colour, bool shadow, float fontSize, float yOffset) {
    tf::Sprite* icon = parent ? qor_CreateSprite(iconName) : nullptr;
    if (!icon) return nullptr;
    parent->addChild(icon);
    if (shadow) addIconProjection(icon);
    icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    const tf::Size iconSize = icon->getContentSize();
    float labelWidth = 0;
    if (MultiLangLabelTTF* label = MultiLangLabelTTF::create(text, fontSize, colour)) {
        label->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        label->setPosition(iconSize.width + 10, iconSize.height / 2);
        icon->addChild(label);
        labelWidth = label->getContentSize().width;
    }
    const tf::Size p = parent->getContentSize();
    icon->setPosition(p.width / 2 - (iconSize.width / 2 + labelWidth / 2 + 5), p.height / 2 + yOffset);
    return icon;
}

void ShopStore::addIconProjection(tf::Sprite* icon) {
    tf::Sprite* shade = icon ? qor_CreateSprite("shopstore/share09.png") : nullptr;
    if (!shade) return;
    shade->setPosition(icon->getContentSize().width * 0.7f, icon->getContentSize().height * 0.2f);
    icon->addChild(shade, -1);
}

void ShopStore::addClip(const std::string& title, const std::string& stencilName, tf::Node* card) {
    tf::Scale9Sprite* stencil = qor_CreateScale9Sprite(stencilName, tf::Size(kClipWidth, 287));
    tf::ClippingNode* clip = stencil ? tf::ClippingNode::create(stencil) : nullptr;
    if (!clip) return;
    clip->setInverted(false);
    clip->setAlphaThreshold(0);
    clip->setName("clip");
    const tf::Size win = winSize();
    if (card)
        clip->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2 + 93);
    else
        clip->setPosition(win.width / 2, win.height / 2);
    (card ? card : static_cast<tf::Node*>(this))->addChild(clip);
    MultiLangLabelTTF* label = MultiLangLabelTTF::create(title, 32, tf::Color3B::WHITE);
    if (!label) return;
    label->setAnchorPoint(tf::Vec2(0, 0));
    clip->addChild(label);
    const float width = label->getContentSize().width;
    if (width <= kClipWidth) {
        label->setPositionX(-width / 2);
        return;
    }
    label->setPositionX(-kClipWidth / 2);
    label->runAction(tf::RepeatForever::create(tf::Sequence::create(
        tf::DelayTime::create(1.0f), tf::MoveBy::create(5.0f, tf::Vec2(kClipWidth - width, 0)),
        tf::DelayTime::create(3.0f), tf::MoveBy::create(0.0f, tf::Vec2(width - kClipWidth, 0)))));
}

tf::Color3B ShopStore::createColor3B_hexStr(const std::string& text) {
    const shop::Rgb rgb = shop::colourFromHex(text);
    return tf::Color3B(rgb.r, rgb.g, rgb.b);
}

void ShopStore::onShowReardedAdBg() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildByName(kBanLayer)) return;
    tf::Scale9Sprite* mask = qor_CreateScale9Sprite("mask.9.png", winSize());
    if (!mask) return;
    mask->setCapInsets(tf::Rect(2, 2, 2, 2));
    mask->setContentSize(winSize());
    mask->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    mask->setPosition(winSize().width / 2, winSize().height / 2);
    mask->setOpacity(0);
    addSwallowingListener(mask);
    addToRunningScene(mask, kDialogZ, kBanLayer);
}

void ShopStore::delShowReardedAdBg(float) {
    if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene())
        scene->removeChildByName(kBanLayer);
}
