// The video reward card: its look by kind, its video flow and the dialog that shows the reward.
#include "game/GameOverVideoRewardItem.h"

#include <new>

#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/QorUtils.h"
#include "game/DiamondJumpAni.h"
#include "game/GameOverLinks.h"
#include "myad/DeviceManager.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr int kDialogZ = 101;
constexpr const char* kNumberFont = "fonts/arial.ttf";
// The collect dialog's reward kinds.
constexpr int kCollectDiamonds = 1;
constexpr int kCollectGold = 2;

tf::ActionInterval* pulse(float startWait, float endWait) {
    return tf::Sequence::create(tf::DelayTime::create(startWait), tf::ScaleTo::create(0.1f, 0.95f),
                                tf::ScaleTo::create(0.2f, 1.05f), tf::ScaleTo::create(0.2f, 0.95f),
                                tf::ScaleTo::create(0.2f, 1.05f), tf::ScaleTo::create(0.1f, 1.0f),
                                tf::DelayTime::create(endWait));
}

tf::Label* numberLabel(int amount, float size) {
    return tf::Label::createWithTTF("+" + std::to_string(amount), kNumberFont, size);
}

}  // namespace

GameOverVideoRewardItem* GameOverVideoRewardItem::create(GAME_OVER_VIDEO_REWARD_TYPE kind,
                                                         bool hasBreathAni) {
    auto* item = new (std::nothrow) GameOverVideoRewardItem();
    if (!item) return nullptr;
    if (kind == GAME_OVER_VIDEO_REWARD_RANDOM) {
        kind = static_cast<GAME_OVER_VIDEO_REWARD_TYPE>(tf::Random::getInstance()->nextInt() % 3);
    }
    item->setRewardType(kind);
    item->setIsHasBreathAni(hasBreathAni);
    if (!item->init() || !item->buildView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

GameOverVideoRewardItem::~GameOverVideoRewardItem() = default;

bool GameOverVideoRewardItem::buildView() {
    auto click = [this](tf::Ref* sender) { onClick(sender); };
    switch (m_RewardType) {
        case GAME_OVER_VIDEO_REWARD_DIAMOND: {
            m_button =
                MySprite::createWithSpriteFrameName("over/reward/diamond_bg.png", click, CLICK_EFFECT_SCALE);
            if (!m_button) break;
            const tf::Size size = m_button->getContentSize();
            if (tf::Sprite* icon = qor_CreateSprite("over/reward/diamond.png")) {
                icon->setPosition(size.width / 2, size.height / 2);
                m_button->addChild(icon);
                icon->runAction(getDiamondJumpAni(15));
            }
            tf::Label* label = numberLabel(kDiamondReward, 48);
            label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            label->setPosition(425, 156);
            m_button->addChild(label);
            break;
        }
        case GAME_OVER_VIDEO_REWARD_GOLD: {
            m_button =
                MySprite::createWithSpriteFrameName("over/reward/gold_bg.png", click, CLICK_EFFECT_SCALE);
            if (!m_button) break;
            tf::Label* label = numberLabel(kGoldReward, 88);
            label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            label->setPosition(388, 115);
            m_button->addChild(label);
            break;
        }
        case GAME_OVER_VIDEO_REWARD_LOTTERY: {
            m_button =
                MySprite::createWithSpriteFrameName("over/reward/lottery_bg.png", click, CLICK_EFFECT_SCALE);
            if (!m_button) break;
            tf::Sprite* icon = qor_CreateSprite("over/reward/lottery.png");
            icon->setPosition(m_button->getContentSize().width / 2, m_button->getContentSize().height / 2);
            m_button->addChild(icon);
            break;
        }
        case GAME_OVER_VIDEO_REWARD_GIFT: {
            m_button =
                MySprite::createWithSpriteFrameName("over/reward/gift_bg.png", click, CLICK_EFFECT_SCALE);
            if (!m_button) break;
            tf::Sprite* icon = qor_CreateSprite("over/reward/gift.png");
            icon->setPosition(m_button->getContentSize().width / 2, m_button->getContentSize().height / 2);
            m_button->addChild(icon);
            if (m_isHasBreathAni) m_button->runAction(tf::RepeatForever::create(pulse(1.3f, 1.0f)));
            GameInitManager* economy = GameInitManager::getInstance();
            m_giftIsGold = tf::Random::getInstance()->nextInt() % 2 == 1;
            m_giftAmount = 2 * (m_giftIsGold ? economy->getGoldForAds() : economy->getDiamondForAds());
            tf::Node* holder = tf::Node::create();
            holder->setContentSize(tf::Size(147, 50));
            holder->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            holder->setPosition(405, 155);
            m_button->addChild(holder);
            tf::Sprite* prize = qor_CreateSprite(m_giftIsGold ? "over/gold.png" : "over/diamond.png");
            prize->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
            tf::Label* label = numberLabel(m_giftAmount, 45);
            label->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            // The pair meets at one x, chosen so that icon and label together sit centred in the holder.
            const float x = (147 + prize->getContentSize().width - label->getContentSize().width) / 2;
            prize->setPosition(x, 25);
            label->setPosition(x, 25);
            holder->addChild(prize);
            holder->addChild(label);
            break;
        }
        default:
            TF_LOGW("GameOverVideoRewardItem: no card of kind %d", static_cast<int>(m_RewardType));
            return false;
    }
    if (!m_button) {
        TF_LOGW("GameOverVideoRewardItem: the card picture of kind %d is missing",
                static_cast<int>(m_RewardType));
        return false;
    }
    const tf::Size size = m_button->getContentSize();
    setContentSize(size);
    setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_button->setPosition(size.width / 2, size.height / 2);
    m_button->setIsOnlyOnceClick(true);
    addChild(m_button);
    return true;
}

const char* GameOverVideoRewardItem::kindName() const {
    switch (m_RewardType) {
        case GAME_OVER_VIDEO_REWARD_GOLD:
            return "gold";
        case GAME_OVER_VIDEO_REWARD_DIAMOND:
            return "diamond";
        case GAME_OVER_VIDEO_REWARD_LOTTERY:
            return "lottery";
        default:
            return "gift";
    }
}

void GameOverVideoRewardItem::onEnter() {
    tf::Node::onEnter();
    FirebaseAnalyticsService::getInstance()->trackEvent(std::string("yom_over_") + kindName() + "_show");
}

void GameOverVideoRewardItem::startSplashAni(float delay, float sweepTime) {
    if (!m_button) return;
    tf::Sprite* stencil = qor_CreateSprite("over/reward/diamond_bg.png");
    tf::Sprite* sweep = qor_CreateSprite("flash.png");
    tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
    if (!clip || !stencil->getSpriteFrame() || !sweep->getSpriteFrame()) return;
    const tf::Size size = m_button->getContentSize();
    clip->setAlphaThreshold(0.05f);
    stencil->setPosition(size.width / 2, size.height / 2);
    const tf::Vec2 from(-sweep->getContentSize().width, size.height / 2);
    sweep->setPosition(from);
    sweep->setOpacity(0);
    clip->addChild(sweep);
    m_button->addChild(clip, 10);
    sweep->runAction(tf::Sequence::create(
        tf::DelayTime::create(delay),
        tf::RepeatForever::create(tf::Sequence::create(
            tf::FadeIn::create(0.01f),
            tf::MoveTo::create(sweepTime,
                               tf::Vec2(size.width + sweep->getContentSize().width, size.height / 2)),
            tf::FadeOut::create(0.01f), tf::MoveTo::create(0.0f, from), tf::DelayTime::create(2.0f)))));
}

void GameOverVideoRewardItem::startBreathAni(float delay) {
    if (!m_button) return;
    m_button->stopAllActions();
    if (m_RewardType != GAME_OVER_VIDEO_REWARD_GOLD && m_RewardType != GAME_OVER_VIDEO_REWARD_LOTTERY) return;
    m_button->runAction(tf::RepeatForever::create(pulse(delay, 0.8f)));
}

void GameOverVideoRewardItem::onClick(tf::Ref*) {
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        SongManager* songs = SongManager::getInstance();
        if (songs->getIsInListen()) songs->stopPlaySong();
        if (m_onRewardStart) {
            Listener listener = m_onRewardStart;
            listener(this);
        }
        tf::RefPtr<GameOverVideoRewardItem> self(this);
        VideoAdsHandler::getInstance()->showVideo([self](tf::Ref*) { self->onVideoViewed(); },
                                                  [self](tf::Ref*) {
                                                      // Cancelled: the card can be tapped again.
                                                      if (self->m_button)
                                                          self->m_button->setCallbackActiveTimes(0);
                                                  },
                                                  "END_REWARD_FAIL", "END_REWARD");
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
        MobileAdsLibrary::getInstance()->requestRewardedAds();
    }
    FirebaseAnalyticsService* firebase = FirebaseAnalyticsService::getInstance();
    firebase->trackEvent(std::string("yom_over_") + kindName() + "_click");
    firebase->trackEvent("yom_over_click");
}

void GameOverVideoRewardItem::onVideoViewed() {
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    if (m_button) {
        m_button->removeFromParent();
        m_button = nullptr;
    }
    GameOverLinks& links = GameOverLinks::get();
    tf::Node* dialog = nullptr;
    switch (m_RewardType) {
        case GAME_OVER_VIDEO_REWARD_GOLD:
            if (links.createCollectRewardDialog)
                dialog = links.createCollectRewardDialog(kCollectGold, kGoldReward, m_isNeedShowTopBar);
            break;
        case GAME_OVER_VIDEO_REWARD_DIAMOND:
            if (links.createCollectRewardDialog)
                dialog =
                    links.createCollectRewardDialog(kCollectDiamonds, kDiamondReward, m_isNeedShowTopBar);
            break;
        case GAME_OVER_VIDEO_REWARD_LOTTERY:
            if (links.createLotteryDialog) dialog = links.createLotteryDialog();
            break;
        case GAME_OVER_VIDEO_REWARD_GIFT:
            if (links.createGiftDialog)
                dialog = links.createGiftDialog(m_giftIsGold, m_giftAmount, m_isNeedShowTopBar);
            break;
        default:
            break;
    }
    if (!dialog) {
        TF_LOGE("GameOverVideoRewardItem: no dialog to grant the %s reward", kindName());
        return;
    }
    if (tf::Scene* running = tf::Director::getInstance()->getRunningScene())
        running->addChild(dialog, kDialogZ);
}
