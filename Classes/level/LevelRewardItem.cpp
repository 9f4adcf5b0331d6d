// The level gift row.
#include "level/LevelRewardItem.h"

#include <new>
#include <string>

#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Scene.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"
#include "game/DiamondJumpAni.h"
#include "home/HomePageGiftDialog.h"
#include "home/RateUsDialogC.h"
#include "myad/MobileAdsLibrary.h"

namespace {

constexpr int kHopTag = 0x6a70;
constexpr int kDialogZ = 101;
// A level gift holds 5 diamonds (doubled by a video when one is loaded).
constexpr int kGiftDiamonds = 5;

// The reward icons' hop, tagged so that a redraw stops only it.
tf::Action* hopForever(float h) {
    tf::Action* hop = getDiamondJumpAni(h);
    hop->setTag(kHopTag);
    return hop;
}

int collectedStars(const LevelRewardModel* reward) {
    return reward ? LevelInfoManager::getInstance()->getCollectedStarsNum(reward->getLevel()) : 0;
}

}  // namespace

LevelRewardItem* LevelRewardItem::create(const tf::Size& size, LevelRewardModel* reward) {
    auto* item = new (std::nothrow) LevelRewardItem();
    if (!item) return nullptr;
    item->m_itemSize = size;
    item->m_reward = reward;
    if (!item->init() || !item->initView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

LevelRewardItem::~LevelRewardItem() { tf::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LevelRewardItem::isOpenable(const LevelRewardModel* reward, int playerLevel, int collected) {
    return reward && playerLevel >= reward->getLevel() && collected >= reward->getNeedStarNum();
}

bool LevelRewardItem::initView() {
    const float w = m_itemSize.width, h = m_itemSize.height;
    setContentSize(m_itemSize);

    m_bg = qor_CreateSprite("level_rewards/bg.png");
    const tf::Size bgSize = m_bg->getContentSize();
    m_bg->setPosition(w / 2, h / 2);
    if (bgSize.width > 0) m_bg->setScaleX(w / bgSize.width);
    addChild(m_bg);

    tf::DrawNode* stencil = tf::DrawNode::create();
    const tf::Vec2 corners[4] = {tf::Vec2(2, 13), tf::Vec2(w - 4, 13), tf::Vec2(w - 4, h - 15),
                                 tf::Vec2(2, h - 15)};
    stencil->drawPolygon(corners, 4, tf::Color4F::WHITE, 2, tf::Color4F::WHITE);
    tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
    addChild(clip, 1);
    m_sweep = qor_CreateSprite("flash.png");
    m_sweep->setPosition(0, h / 2);
    if (m_sweep->getContentSize().height > 0) m_sweep->setScale(h / m_sweep->getContentSize().height);
    clip->addChild(m_sweep);

    m_bar = qorUIProgressBar::create("level_rewards/progress.png", "");
    if (m_bar) {
        m_bar->setAnchorPoint(tf::Vec2(0, 0.5f));
        m_bar->setPosition(195, bgSize.height / 2 - 3);
        m_bg->addChild(m_bar);
    }
    m_label = tf::Label::createWithTTF("", "fonts/arial.ttf", 33);
    m_label->setColor(tf::Color3B(238, 74, 226));
    m_label->setPosition(140, bgSize.height / 2);
    m_bg->addChild(m_label);

    m_greyGift = qor_CreateSprite("level_rewards/gift_grey.png");
    m_greyGift->setPosition(w - 28, h / 2);
    addChild(m_greyGift, 2);
    m_giftBtn = MySprite::createWithSpriteFrameName(
        "level_rewards/gift.png", [this](tf::Ref* sender) { onOpenClicked(sender); }, CLICK_EFFECT_SCALE);
    if (!m_giftBtn)
        m_giftBtn = MySprite::createEmpty(tf::Size(60, 60), [this](tf::Ref* s) { onOpenClicked(s); });
    m_giftBtn->setPosition(w - 28, h / 2);
    addChild(m_giftBtn, 2);
    m_dot = qor_CreateSprite("notify_dot.png");
    m_dot->setAnchorPoint(tf::Vec2(1, 1));
    m_dot->setPosition(m_giftBtn->getContentSize().width, m_giftBtn->getContentSize().height);
    m_giftBtn->addChild(m_dot);

    // The row follows language changes like every list row; it shows no words of its own.
    tf::NotificationCenter::getInstance()->addObserver(
        this, [](tf::Ref*) {}, "notify_language");
    refreshProgress();
    updateView();
    return true;
}

void LevelRewardItem::refreshProgress() {
    if (!m_reward) return;
    const int collected = collectedStars(m_reward);
    const int need = m_reward->getNeedStarNum();
    m_label->setString(std::to_string(collected) + "/" + std::to_string(need));
    // A gift that needs no stars shows a full bar.
    if (m_bar) m_bar->setPercentage(need > 0 ? static_cast<float>(collected) * 100.0f / need : 100.0f);
}

void LevelRewardItem::updateRecord(LevelRewardModel* reward) {
    if (!reward) return;
    m_reward = reward;
    refreshProgress();
    updateView();
}

void LevelRewardItem::updateView() {
    m_dot->setVisible(false);
    m_giftBtn->setVisible(false);
    m_greyGift->setVisible(false);
    m_giftBtn->stopActionByTag(kHopTag);
    m_giftBtn->setScale(1.0f);
    m_giftBtn->setPosition(m_itemSize.width - 28, m_itemSize.height / 2);
    const bool openable =
        isOpenable(m_reward, LevelInfoManager::getInstance()->getLevelNum(), collectedStars(m_reward));
    if (!openable) {
        m_greyGift->setVisible(true);
    } else {
        m_giftBtn->setVisible(true);
        m_giftBtn->setEnabled(true);
        if (!m_particleAdded) {
            m_particleAdded = true;
            const tf::Size button = m_giftBtn->getContentSize();
            add_particle("particle/liwuhe_go.plist", m_giftBtn, tf::Vec2(button.width / 2, button.height / 2),
                         1.0f);
        }
        m_giftBtn->runAction(hopForever(10));
    }
    m_sweep->stopAllActions();
    m_sweep->setVisible(openable);
    if (!openable) return;
    const float w = m_itemSize.width, h = m_itemSize.height;
    m_sweep->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::MoveTo::create(0.01f, tf::Vec2(0, h / 2)), tf::FadeIn::create(0.01f),
                             tf::MoveTo::create(1.0f, tf::Vec2(w, h / 2)), tf::FadeOut::create(0.01f),
                             tf::DelayTime::create(3.0f))));
}

void LevelRewardItem::onOpenClicked(tf::Ref*) {
    SongManager::getInstance()->playClickEffect();
    if (!m_reward) return;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    auto* dialog = scene ? new (std::nothrow) HomePageGiftDialog() : nullptr;
    if (!dialog) return;
    if (!dialog->init()) {
        delete dialog;
        return;
    }
    dialog->autorelease();
    dialog->setDiamond(kGiftDiamonds);
    dialog->setIsVideoDoubleReward(MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    // The row may be rebuilt while the gift is open: the steps after it hold the gift's id and level only.
    const int id = m_reward->getID();
    const int level = m_reward->getLevel();
    // The gift is stored as opened in the step that credits it, so a credited gift is never offered again.
    dialog->setCreditedCallBack([id] { LevelRewardManager::getInstance()->saveRewardOpened(id, true); });
    dialog->setNextCallBack([id, level] { finishGiftOpening(id, level); });
    scene->addChild(dialog, kDialogZ, "dialog_lottery");
}

void LevelRewardItem::onGiftOpened() {
    if (m_reward) finishGiftOpening(m_reward->getID(), m_reward->getLevel());
}

void LevelRewardItem::finishGiftOpening(int id, int level) {
    if (RateUsDialogC::shouldShow(RATE_TYPE_LEVEL_REWARD)) {
        tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
        if (RateUsDialogC* rate = scene ? create_rate_dialog(RATE_TYPE_LEVEL_REWARD) : nullptr)
            scene->addChild(rate, kDialogZ);
    }
    LevelRewardManager::getInstance()->saveRewardOpened(id, true);
    if (LevelSongGroupModel* group = SongRecordManager::getInstance()->getLevelSongGroupByLevel(level))
        group->setHasLevelReward(false);
    tf::RefPtr<tf::Integer> payload(tf::Integer::create(level));
    tf::NotificationCenter::getInstance()->postNotification("lottery_finish", payload.get());
}

void LevelRewardItem::onExit() {
    m_sweep->stopAllActions();
    tf::Node::onExit();
}
