// The gift dialog.
#include "home/HomePageGiftDialog.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "frame/BoxedNotice.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "home/RewardRules.h"
#include "home/StarTwinkle.h"
#include "home/TopBarLayer.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr const char* kGiftFile = "animation/gift/LIBAO.ExportJson";
constexpr const char* kVideoNames = "reward_scenario;reward_item";

void trackGiftVideo(const char* event, int diamonds, int gold) {
    const std::string values = giftVideoValues(diamonds, gold);
    if (values.empty()) return;
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, kVideoNames, values);
}

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

}  // namespace

HomePageGiftDialog::HomePageGiftDialog() {
    setBgSize(tf::Size(10, 10));
    setCancelPNG("");
}

HomePageGiftDialog::~HomePageGiftDialog() {
    m_nextCallback = nullptr;
    m_vibrationCallback = nullptr;
    m_creditedCallback = nullptr;
}

void HomePageGiftDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageGiftDialog::onExit() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (tf::Node* icon : {static_cast<tf::Node*>(m_goldIcon), static_cast<tf::Node*>(m_diamondIcon)})
        if (icon) icon->stopAllActions();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
    NinePNGBaseDialog::onExit();
}

void HomePageGiftDialog::initView() { onGiftRewardDialog(); }

void HomePageGiftDialog::onGiftRewardDialog() {
    if (getWhiteBg()) getWhiteBg()->setVisible(false);
    if (getBg()) getBg()->setVisible(false);
    const tf::Size win = winSize();
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kGiftFile);
    if (tf::Armature* gift = tf::Armature::create("LIBAO")) {
        gift->setPosition(win.width * 0.5f, win.height * 0.25f);
        gift->getAnimation()->setMovementEventCallFunc(
            [this](tf::Armature* armature, tf::MovementEventType type, const std::string& movement) {
                m_callback(armature, type, movement);
            });
        gift->getAnimation()->play("libao");
        addChild(gift, 10, "gift_ani");
    } else {
        // Without the animation the gift still opens: the end of the opening follows on its own.
        TF_LOGW("HomePageGiftDialog: no armature LIBAO in %s", kGiftFile);
        scheduleOnce([this](float) { m_callback(nullptr, tf::MovementEventType::COMPLETE, "libao"); }, 1.6f,
                     "gift_no_armature");
    }
    if (Callback vibrate = std::move(m_vibrationCallback)) vibrate();
    m_vibrationCallback = nullptr;
    scheduleOnce(&HomePageGiftDialog::flyOutForGift, 1.1f);
}

void HomePageGiftDialog::flyOutForGift(float) {
    const tf::Size win = winSize();
    if (getNeedShowTopBar()) {
        auto* bar = new TopBarLayer();
        if (bar->init()) {
            bar->autorelease();
            bar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
            bar->setPosition(win.width * 0.5f, win.height);
            bar->setIsTemplateTopbar(true);
            addChild(bar, 20);
            bar->runAction(tf::MoveTo::create(
                0.5f, tf::Vec2(win.width * 0.5f, win.height - bar->getContentSize().height)));
            m_topBar = bar;
        } else {
            delete bar;
        }
    }
    SongManager::getInstance()->playEffect("audio/gift_open1.mp3");
    if (m_diamond != 0) m_diamondIcon = flyOutIcon(true, m_gold != 0 ? 150.0f : 0.0f);
    if (m_gold != 0) m_goldIcon = flyOutIcon(false, m_diamond != 0 ? -150.0f : 0.0f);
    if (m_isVideoDoubleReward) buildOfferButtons();
}

tf::Sprite* HomePageGiftDialog::flyOutIcon(bool diamond, float dx) {
    const tf::Size win = winSize();
    tf::Sprite* icon = qor_CreateSprite(diamond ? "homepage/rw_ic_1.png" : "homepage/rw_ic_2.png");
    icon->setPosition(win.width * 0.5f, win.height * 0.25f);
    icon->setScale(0.0f);
    addChild(icon, 30);
    std::vector<tf::FiniteTimeAction*> steps = {
        tf::Spawn::create(tf::JumpBy::create(0.5f, tf::Vec2(dx, 500), 400, 1),
                          tf::ScaleTo::create(0.3f, 1.0f)),
        tf::MoveBy::create(0.15f, tf::Vec2(0, 20)), tf::MoveBy::create(0.15f, tf::Vec2(0, -20)),
        tf::MoveBy::create(0.15f, tf::Vec2(0, 10)), tf::MoveBy::create(0.15f, tf::Vec2(0, -10))};
    if (!m_isVideoDoubleReward) {
        TopBarManager* bars = TopBarManager::getInstance();
        const tf::Vec2 target = diamond ? bars->getDiamondIconGlobalPos() : bars->getGoldIconGlobalPos();
        steps.push_back(tf::DelayTime::create(0.2f));
        steps.push_back(tf::Spawn::create(tf::MoveTo::create(0.5f, target), tf::ScaleTo::create(0.5f, 0.0f)));
        steps.push_back(tf::CallFunc::create([this, diamond] { diamond ? creditDiamonds() : creditGold(); }));
    }
    icon->runAction(tf::Sequence::create(steps));

    const tf::Size size = icon->getContentSize();
    tf::Label* label =
        tf::Label::createWithTTF("+" + std::to_string(diamond ? m_diamond : m_gold), "fonts/arial.ttf", 42);
    label->setColor(tf::Color3B::WHITE);
    label->setPosition(size.width / 2, size.height / 2);
    label->setOpacity(0);
    icon->addChild(label, 1);
    label->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.55f),
        tf::Spawn::create(tf::FadeTo::create(0.5f, 255), tf::MoveBy::create(0.5f, tf::Vec2(100, 0)))));
    (diamond ? m_diamondLabel : m_goldLabel) = label;

    tf::Sprite* star = qor_CreateSprite("lottery/star.png");
    star->setTag(diamond ? 1 : 0);
    star->setPosition(diamond ? tf::Vec2(size.width / 2 - 40, size.height / 2 + 40)
                              : tf::Vec2(size.width / 2 + 40, size.height / 2 - 40));
    star->setOpacity(0);
    icon->addChild(star, 2);
    runStarTwinkleAfter(star, diamond ? 1.0f : 0.0f, 0.3f);
    return icon;
}

void HomePageGiftDialog::buildOfferButtons() {
    const tf::Size win = winSize();
    m_closeButton = MySprite::createWithSpriteFrameName(
        "dialog_cancel.png", [this](tf::Ref* sender) { onClose(sender); }, CLICK_EFFECT_TINT);
    if (!m_closeButton)
        m_closeButton = MySprite::createEmpty(tf::Size(60, 60), [this](tf::Ref* sender) { onClose(sender); });
    m_closeButton->setIsOnlyOnceClick(true);
    m_closeButton->setPosition(win.width * 0.8f, win.height * 0.8f);
    m_closeButton->setVisible(false);
    addChild(m_closeButton, 40);

    MultiLangLabelTTF* label = MultiLangLabelTTF::create("btn_double_reward", 32, tf::Color3B(254, 102, 56));
    tf::Sprite* video = qor_CreateSprite("homepage/gift_video.png");
    const float l = label->getContentSize().width * label->getScaleX();
    const float i = video->getContentSize().width * video->getScaleX();
    const float b = std::max(l + i + 100.0f, 350.0f);
    const tf::Size size(b, 82);
    m_doubleButton = MySprite::createEmpty(
        size, [this](tf::Ref* sender) { onVideoDouble(sender); }, CLICK_EFFECT_SCALE);
    m_doubleButton->setIsOnlyOnceClick(true);
    m_doubleButton->setPosition(win.width * 0.5f, win.height * 0.4f);
    if (tf::Scale9Sprite* back =
            tf::Scale9Sprite::createWithSpriteFrameName("lottery/btn.png", tf::Rect(50, 40, 248, 2))) {
        back->setContentSize(size);
        back->setPosition(size.width / 2, size.height / 2);
        m_doubleButton->addChild(back, 0);
    }
    label->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
    label->setPosition((l - i + b - 5) / 2, size.height / 2);
    m_doubleButton->addChild(label, 1);
    video->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    video->setPosition((l - i + b + 5) / 2, size.height / 2);
    m_doubleButton->addChild(video, 1);
    m_doubleButton->setVisible(false);
    addChild(m_doubleButton, 40);
}

void HomePageGiftDialog::m_callback(tf::Armature* armature, tf::MovementEventType type, const std::string&) {
    if (type != tf::MovementEventType::COMPLETE) return;
    if (m_isVideoDoubleReward) {
        if (armature) armature->removeFromParent();
        scheduleOnce(&HomePageGiftDialog::onDelayShowButtons, 0.7f);
    } else if (armature) {
        armature->runAction(tf::Sequence::create(tf::DelayTime::create(1.5f), tf::RemoveSelf::create()));
    }
    showRecieveObtain();
}

void HomePageGiftDialog::onDelayShowButtons(float) {
    if (m_closing) return;
    if (m_closeButton) m_closeButton->setVisible(true);
    if (m_doubleButton) m_doubleButton->setVisible(true);
}

void HomePageGiftDialog::showRecieveObtain() {
    if (m_isVideoDoubleReward) return;
    scheduleLeave();
}

void HomePageGiftDialog::scheduleLeave() {
    if (m_leaving) return;
    m_leaving = true;
    scheduleOnce(
        [this](float) {
            tf::RefPtr<HomePageGiftDialog> keep(this);
            Callback next = std::move(m_nextCallback);
            m_nextCallback = nullptr;
            if (next) next();
            removeFromParent();
        },
        1.5f, "gift_leave");
}

void HomePageGiftDialog::onClose(tf::Ref*) {
    // The close button and the doubling's own timer both lead here: the gift closes once.
    if (m_closing) return;
    m_closing = true;
    m_isVideoDoubleReward = false;
    if (m_gold >= 1 && m_goldIcon) flyIn(m_goldIcon, false);
    if (m_diamond >= 1 && m_diamondIcon) flyIn(m_diamondIcon, true);
    scheduleLeave();
    if (m_closeButton) m_closeButton->setVisible(false);
    if (m_doubleButton) m_doubleButton->setVisible(false);
}

void HomePageGiftDialog::flyIn(tf::Sprite* icon, bool diamond) {
    TopBarManager* bars = TopBarManager::getInstance();
    const tf::Vec2 target = diamond ? bars->getDiamondIconGlobalPos() : bars->getGoldIconGlobalPos();
    icon->stopAllActions();
    icon->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::MoveTo::create(0.5f, target), tf::ScaleTo::create(0.5f, 0.0f)),
        tf::CallFunc::create([this, diamond] { diamond ? creditDiamonds() : creditGold(); })));
}

void HomePageGiftDialog::creditDiamonds() {
    if (m_diamondCredited || m_diamond == 0) return;
    m_diamondCredited = true;
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    GameData* data = GameData::getInstance();
    data->setDiamondNum(data->getDiamondNum() + m_diamond, "GET_SCENE", "GIFT_BOX");
    postBoxedInteger("diamond_up", m_diamond);
    afterCredit();
}

void HomePageGiftDialog::creditGold() {
    if (m_goldCredited || m_gold == 0) return;
    m_goldCredited = true;
    // One sound for a gift of both: the diamonds' credit plays it.
    if (m_diamond == 0) SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    GameData* data = GameData::getInstance();
    data->setGoldNum(data->getGoldNum() + m_gold, "GET_SCENE", "GIFT_BOX");
    postBoxedInteger("gold_up", m_gold);
    afterCredit();
}

void HomePageGiftDialog::afterCredit() {
    Callback credited = std::move(m_creditedCallback);
    m_creditedCallback = nullptr;
    if (credited) credited();
}

void HomePageGiftDialog::onVideoDouble(tf::Ref*) {
    trackGiftVideo("ad_reward_click", m_diamond * 2, m_gold * 2);
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        trackGiftVideo("ad_reward_show", m_diamond * 2, m_gold * 2);
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    }
    // Both buttons go while the video flow runs, loaded or not, so the close button cannot close the gift
    // a second time while the doubled amounts are on their way.
    if (m_doubleButton) m_doubleButton->setVisible(false);
    if (m_closeButton) m_closeButton->setVisible(false);
    tf::RefPtr<HomePageGiftDialog> self(this);
    VideoAdsHandler::getInstance()->showVideo([self](tf::Ref*) { self->onVideoRewarded(); },
                                              [self](tf::Ref*) { self->onVideoCancelled(); }, "GIFT_FAIL",
                                              "GIFT");
}

void HomePageGiftDialog::onVideoRewarded() {
    MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
    afterVideoAdsShowed(0.0f);
    trackGiftVideo("ad_reward_given", m_diamond, m_gold);
}

void HomePageGiftDialog::onVideoCancelled() {
    if (m_closing) return;
    if (m_doubleButton) m_doubleButton->setCallbackActiveTimes(0);
    if (m_closeButton) m_closeButton->setVisible(true);
}

void HomePageGiftDialog::afterVideoAdsShowed(float) {
    auto pulse = [](tf::Label* label, int amount) {
        if (!label) return;
        label->setString("+" + std::to_string(amount));
        label->runAction(
            tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.3f), tf::ScaleTo::create(0.1f, 1.0f)));
    };
    if (m_diamond >= 1) {
        m_diamond *= 2;
        pulse(m_diamondLabel, m_diamond);
    }
    if (m_gold >= 1) {
        m_gold *= 2;
        pulse(m_goldLabel, m_gold);
    }
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    scheduleOnce([this](float) { onClose(this); }, 0.5f, "gift_close_after_video");
}

void HomePageGiftDialog::onVideoAdsShow() {
    scheduleOnce([this](float) { onVideoRewarded(); }, 0.5f, "gift_video_shown");
}

void HomePageGiftDialog::onVideoAdsCanceled() { onVideoCancelled(); }
