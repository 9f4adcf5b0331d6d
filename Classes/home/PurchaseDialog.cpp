// The purchase dialog: exchanges and the rewarded video.
#include "home/PurchaseDialog.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/BoxedNotice.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"
#include "home/CollectRewardDialog.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

const GoldExchangeRow kRows[3] = {
    {5, 100, "COIN_3", "SHOP_1"}, {25, 600, "COIN_4", "SHOP_2"}, {50, 1300, "COIN_5", "SHOP_3"}};

const tf::Color3B kGoldColour(233, 136, 10);
const tf::Color3B kDiamondColour(46, 174, 255);

std::string videoValues() {
    return "unlockshop;diamond_" + std::to_string(GameInitManager::getInstance()->getDiamondForAds());
}

void trackVideo(const char* event) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, "reward_scenario;reward_item",
                                                                     videoValues());
}

}  // namespace

const GoldExchangeRow& goldExchangeRow(int row) { return kRows[row < 1 ? 0 : row > 3 ? 2 : row - 1]; }

PurchaseDialog* PurchaseDialog::create(PURCHASE_TYPE type) {
    auto* dialog = new PurchaseDialog();
    dialog->setPurchaseType(type);
    if (type == PURCHASE_DIAMOND) dialog->setBgSize(tf::Size(664.0f, 635.0f));
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PurchaseDialog* PurchaseDialog::showDiamondPurchaseDialog() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    PurchaseDialog* dialog = scene ? create(PURCHASE_DIAMOND) : nullptr;
    if (!dialog) return nullptr;
    dialog->setName(kDiamondName);
    scene->addChild(dialog, kZOrder);
    return dialog;
}

PurchaseDialog::PurchaseDialog() { setBgSize(tf::Size(664.0f, 536.0f)); }

PurchaseDialog::~PurchaseDialog() { unscheduleAllCallbacks(); }

bool PurchaseDialog::init() { return tf::Layer::init(); }

void PurchaseDialog::onEnter() {
    NinePNGBaseDialog::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void PurchaseDialog::onExit() {
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
    NinePNGBaseDialog::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

tf::Sprite* PurchaseDialog::getGoldDiamonds(int n) const {
    const char* format =
        getPurchaseType() == PURCHASE_GOLD ? "purchase/buy_coin_%d.png" : "purchase/buy_gem_%d.png";
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return qor_CreateSprite(name);
}

void PurchaseDialog::initView() {
    if (!m_bg) return;
    const bool gold = getPurchaseType() == PURCHASE_GOLD;
    const float w = m_bg->getContentSize().width;
    const float h = m_bg->getContentSize().height;
    if (m_cancelBtn) m_cancelBtn->setVisible(false);

    tf::Sprite* header =
        qor_CreateSprite(gold ? "purchase/buy_coin_back_1.png" : "purchase/buy_diamond_back_1.png");
    header->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    if (header->getContentSize().width > 0) header->setScale(w / header->getContentSize().width);
    header->setPosition(w / 2, h);
    m_bg->addChild(header);

    MySprite* close = dialogButton(
        "purchase/closer.png",
        [this](tf::Ref* sender) {
            tf::RefPtr<PurchaseDialog> keep(this);
            onCancelClick(sender);
        },
        CLICK_EFFECT_SCALE);
    close->setName("close");
    close->setPosition(w - 40, h - 38);
    close->setTouchAreaSizeScale(2.0f);
    m_bg->addChild(close, 1);

    tf::Sprite* title =
        qor_CreateSprite(gold ? "purchase/buy_coin_title_en.png" : "purchase/buy_diamond_title_en.png");
    title->setPosition(gold ? 372 : 422, h - 73);
    m_bg->addChild(title, 0, "title");

    GameData* data = GameData::getInstance();
    m_counter = arialLabel(std::to_string(gold ? data->getGoldNum() : data->getDiamondNum()), 46,
                           gold ? kGoldColour : kDiamondColour);
    m_counter->setName("counter");
    m_counter->setPosition(512, h - 144);
    m_bg->addChild(m_counter);

    const int rows = gold ? 3 : 1;
    for (int k = 1; k <= rows; ++k) {
        tf::Sprite* row = qor_CreateSprite("purchase/item_bg.png");
        row->setName("row_" + std::to_string(k));
        row->setOpacity(128);
        row->setPosition(w / 2, h - 265 - 98.0f * static_cast<float>(k - 1));
        m_bg->addChild(row);
        const tf::Size r = row->getContentSize();
        tf::Sprite* picture = getGoldDiamonds(k);
        picture->setPosition(95, r.height / 2);
        row->addChild(picture);
        const int amount =
            gold ? goldExchangeRow(k).gold : GameInitManager::getInstance()->getDiamondForAds();
        tf::Label* text = languageLabel("X " + std::to_string(amount), 36,
                                        gold ? tf::Color3B(158, 153, 163) : kDiamondColour);
        text->setAnchorPoint(tf::Vec2(0, 0.5f));
        text->setPosition(180, r.height / 2);
        row->addChild(text);

        MySprite::ClickCallback handler = [this, k](tf::Ref* s) {
            tf::RefPtr<PurchaseDialog> keep(this);
            if (k == 1) onItem1Callback(s);
            if (k == 2) onItem2Callback(s);
            if (k == 3) onItem3Callback(s);
        };
        MySprite* button = dialogButton(gold ? "purchase/buy_button_1.png" : "purchase/buy_button_video.png",
                                        handler, CLICK_EFFECT_SCALE);
        button->setName("button");
        button->setPosition(r.width - 128, r.height / 2);
        row->addChild(button);
        const tf::Size b = button->getContentSize();
        if (gold) {
            tf::Sprite* icon = qor_CreateSprite("purchase/btn_diamond.png");
            icon->setPosition(65, b.height / 2);
            button->addChild(icon);
            tf::Label* price = languageLabel("X " + std::to_string(goldExchangeRow(k).diamonds), 36,
                                             tf::Color3B(228, 121, 17));
            price->setAnchorPoint(tf::Vec2(0, 0.5f));
            price->setPosition(100, b.height / 2);
            button->addChild(price);
        } else {
            tf::Sprite* icon = qor_CreateSprite("purchase/buy_ad_1.png");
            tf::Label* free = languageLabel(getLocalString("btn_free"), 36);
            const float iw = icon->getContentSize().width;
            const float fw = free->getContentSize().width;
            const float left = (b.width - iw - 8 - fw) / 2;
            icon->setAnchorPoint(tf::Vec2(1, 0.5f));
            icon->setPosition(left + iw, b.height / 2);
            button->addChild(icon);
            free->setAnchorPoint(tf::Vec2(0, 0.5f));
            free->setPosition(left + iw + 8, b.height / 2);
            button->addChild(free);
        }
    }
    setBgClickExit();
}

void PurchaseDialog::onItem1Callback(tf::Ref*) {
    if (getPurchaseType() == PURCHASE_GOLD) {
        exchange(1);
    } else {
        watchVideo();
    }
}

void PurchaseDialog::onItem2Callback(tf::Ref*) {
    if (getPurchaseType() == PURCHASE_GOLD) exchange(2);
}

void PurchaseDialog::onItem3Callback(tf::Ref*) {
    if (getPurchaseType() == PURCHASE_GOLD) exchange(3);
}

void PurchaseDialog::exchange(int row) {
    const GoldExchangeRow& offer = goldExchangeRow(row);
    GameData* data = GameData::getInstance();
    if (data->getDiamondNum() < offer.diamonds) {
        showDiamondPurchaseDialog();
        return;
    }
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    data->setGoldNum(data->getGoldNum() + offer.gold, "GET_SCENE", offer.goldReason);
    data->setDiamondNum(data->getDiamondNum() - offer.diamonds, "SPEND_SHOP", offer.diamondReason);
    postBoxedInteger("gold_up", offer.gold);
    postBoxedInteger("diamond_up", -offer.diamonds);
    if (m_counter) m_counter->setString(std::to_string(data->getGoldNum()));
    pulseCounter();
}

void PurchaseDialog::pulseCounter() {
    if (!m_counter) return;
    m_counter->runAction(
        tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.0f), tf::ScaleTo::create(0.1f, 0.9f)));
}

void PurchaseDialog::watchVideo() {
    trackVideo("ad_reward_click");
    if (!FunctionLibrary::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        trackVideo("ad_reward_show");
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    }
    tf::RefPtr<PurchaseDialog> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [self](tf::Ref*) { self->onVideoViewed(); },
        [](tf::Ref*) { MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr; }, "",
        "DIAMOND_2");
}

void PurchaseDialog::onVideoViewed() {
    const int n = GameInitManager::getInstance()->getDiamondForAds();
    m_pendingDiamonds = n;
    GameData* data = GameData::getInstance();
    data->setDiamondNum(data->getDiamondNum() + n, "GET_SCENE", "DIAMOND_6");
    MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
    onDelayDiamondUpdate(0);
    trackVideo("ad_reward_given");
}

void PurchaseDialog::onDelayDiamondUpdate(float) {
    playDiamondsCollectAni(m_pendingDiamonds);
    m_pendingDiamonds = 0;
    if (m_counter) m_counter->setString(std::to_string(GameData::getInstance()->getDiamondNum()));
    pulseCounter();
}

void PurchaseDialog::onDelayDeleteUpdate(float) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (tf::Node* progress = scene->getChildByName(VideoAdsHandler::kProgressName))
        progress->removeFromParent();
}

void PurchaseDialog::playDiamondsCollectAni(int count) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    CollectRewardDialog* collect =
        scene ? CollectRewardDialog::create(LOTTERY_REWARD_DIAMOND, count) : nullptr;
    if (!collect) return;
    collect->setName("dialog_lottery");
    collect->setHasBgMarsk(false);
    collect->setNeedSaveRewardResult(false);
    scene->addChild(collect, kZOrder);
}
