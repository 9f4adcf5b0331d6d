// The reward dialog of one gold or diamond reward.
#include "home/LotteryRewardDialog.h"

#include <new>

#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/BaseDialog.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/TouchBlocking.h"
#include "home/StarTwinkle.h"
#include "home/TopBarLayer.h"

namespace {

constexpr const char* kRewardFile = "animation/reward/NewAnimation3.ExportJson";
const tf::Vec2 kStars[4] = {{33, 209}, {48, 60}, {250, 185}, {186, 63}};

}  // namespace

LotteryRewardDialog* LotteryRewardDialog::create(const LOTTERY_REWARD_TYPE& type, int count,
                                                 const tf::Vec2& aniPos, bool isPaused) {
    auto* dialog = new (std::nothrow) LotteryRewardDialog();
    if (!dialog) return nullptr;
    dialog->setRewardType(type);
    dialog->setRewardCount(count);
    dialog->setAniPos(aniPos);
    dialog->setIsPaused(isPaused);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->initView();
    dialog->autorelease();
    return dialog;
}

LotteryRewardDialog::~LotteryRewardDialog() {
    unscheduleAllCallbacks();
    m_finishCallback = nullptr;
    removeSwallowingListener(m_listener);
}

void LotteryRewardDialog::cleanup() {
    m_finishCallback = nullptr;
    tf::Layer::cleanup();
}

void LotteryRewardDialog::initView() {
    m_listener = addSwallowingListener(this);
    create_9scale_mask(this);
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kRewardFile);
    const char* movement = getRewardType() == LOTTERY_REWARD_DIAMOND ? "Animation2_zuanshi"
                           : getRewardType() == LOTTERY_REWARD_GOLD  ? "Animation1"
                                                                     : nullptr;
    tf::Armature* armature = tf::Armature::create("NewAnimation3");
    if (armature) {
        armature->setPosition(getAniPos());
        armature->getAnimation()->setMovementEventCallFunc(
            [this](tf::Armature* a, tf::MovementEventType type, const std::string& name) {
                movement_callback(a, type, name);
            });
        if (movement) armature->getAnimation()->play(movement);
        addChild(armature, 1);
    }
    if (!armature || !movement) {
        // Nothing to wait for: the reward shows at once.
        if (!armature) TF_LOGW("LotteryRewardDialog: no armature NewAnimation3 in %s", kRewardFile);
        scheduleOnce(&LotteryRewardDialog::showRecieveBtn, 0.0f);
    }
    SongManager::getInstance()->playEffect("audio/gift_open.mp3");
}

void LotteryRewardDialog::movement_callback(tf::Armature* armature, tf::MovementEventType type,
                                            const std::string&) {
    if (type != tf::MovementEventType::COMPLETE) return;
    if (armature) armature->removeFromParent();
    showRecieveBtn(0.0f);
}

void LotteryRewardDialog::showRecieveBtn(float) {
    if (m_shown) return;
    m_shown = true;
    const tf::Vec2 at = getAniPos();
    const bool diamond = getRewardType() == LOTTERY_REWARD_DIAMOND;
    if (getRewardType() == LOTTERY_REWARD_GOLD) {
        m_rewardSprite = qor_CreateSprite("lottery/gold_reward.png");
        m_rewardSprite->setPosition(at + tf::Vec2(2, 2));
    } else if (diamond) {
        m_rewardSprite = qor_CreateSprite("lottery/diamond_reward.png");
        m_rewardSprite->setPosition(at + tf::Vec2(0, 2));
        if (getIsPaused()) {
            for (int i = 0; i < 4; ++i) {
                tf::Sprite* star = qor_CreateSprite("lottery/star.png");
                star->setTag(i % 2);
                star->setPosition(kStars[i]);
                star->setOpacity(0);
                m_rewardSprite->addChild(star, 2);
                runStarTwinkleAfter(star, static_cast<float>(i % 2));
            }
        }
    } else {
        m_rewardSprite = tf::Sprite::create();
        m_rewardSprite->setPosition(at);
    }
    addChild(m_rewardSprite, 2);
    tf::Label* label =
        tf::Label::createWithTTF("x " + std::to_string(getRewardCount()), "fonts/arial.ttf", 50);
    label->setPosition(m_rewardSprite->getContentSize().width / 2, diamond ? -30.0f : -40.0f);
    m_rewardSprite->addChild(label, 1);

    if (!getIsPaused()) {
        rewardDiamondFly();
        return;
    }
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_receiveButton = MySprite::createWithSpriteFrameName(
        "lottery/btn.png", [this](tf::Ref* sender) { onReceiveCallback(sender); }, CLICK_EFFECT_SCALE);
    if (!m_receiveButton)
        m_receiveButton =
            MySprite::createEmpty(tf::Size(320, 100), [this](tf::Ref* sender) { onReceiveCallback(sender); });
    m_receiveButton->setIsOnlyOnceClick(true);
    m_receiveButton->setPosition(win.width / 2, win.height * 0.23f);
    addChild(m_receiveButton, 101);
    MultiLangLabelTTF* text = MultiLangLabelTTF::create("btn_recieve", 42, tf::Color3B(254, 102, 56));
    text->setPosition(m_receiveButton->getContentSize().width / 2,
                      m_receiveButton->getContentSize().height / 2);
    m_receiveButton->addChild(text);
}

void LotteryRewardDialog::onReceiveCallback(tf::Ref*) {
    SongManager::getInstance()->playClickEffect();
    if (m_receiveButton) m_receiveButton->setVisible(false);
    rewardDiamondFly();
}

void LotteryRewardDialog::rewardDiamondFly() {
    if (m_flying || !m_rewardSprite) return;
    m_flying = true;
    TopBarManager* bars = TopBarManager::getInstance();
    const tf::Vec2 target = getRewardType() == LOTTERY_REWARD_GOLD      ? bars->getGoldIconGlobalPos()
                            : getRewardType() == LOTTERY_REWARD_DIAMOND ? bars->getDiamondIconGlobalPos()
                                                                        : tf::Vec2::ZERO;
    tf::RefPtr<LotteryRewardDialog> self(this);
    m_rewardSprite->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.5f),
        tf::Spawn::create(tf::ScaleTo::create(0.3f, 0.1f), tf::MoveTo::create(0.3f, target)),
        tf::CallFunc::create([self] { self->onAniFinishCallback(self.get()); })));
    m_particle = tf::ParticleSystem::create("particle/particle_zuanshi.plist");
    if (m_particle) {
        m_particle->setPosition(m_rewardSprite->getPosition());
        addChild(m_particle, -1);
        m_particle->runAction(
            tf::Sequence::create(tf::DelayTime::create(0.5f), tf::MoveTo::create(0.3f, target)));
    }
}

void LotteryRewardDialog::onAniFinishCallback(tf::Ref*) {
    if (m_finished) return;
    m_finished = true;
    tf::RefPtr<LotteryRewardDialog> self(this);
    Callback callback = std::move(m_finishCallback);
    m_finishCallback = nullptr;
    if (callback) callback(this);
    removeFromParent();
}
