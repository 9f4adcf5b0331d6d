// The collect-reward flight and its credit.
#include "home/CollectRewardDialog.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelUpCredit.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ToturialManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Random.h"
#include "frame/BoxedNotice.h"
#include "frame/QorUtils.h"
#include "home/TopBarLayer.h"
#include "level/LevelUpDialog.h"

namespace {

const tf::Vec2 kOffsets[] = {{-140, 100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86},
                             {150, 32},   {116, 138},  {30, 156},    {-40, 136}};

const char* iconFrame(LOTTERY_REWARD_TYPE type) {
    if (type == LOTTERY_REWARD_GOLD) return "top/gold.png";
    if (type == LOTTERY_REWARD_EXP) return "shopstore/share_offer01.png";
    return "top/diamond.png";
}

}  // namespace

CollectBurst planCollectBurst(tf::Random& random) {
    std::vector<tf::Vec2> left(std::begin(kOffsets), std::end(kOffsets));
    CollectBurst burst;
    const int n = 6 + random.nextInt() % 3;
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(random.nextInt()) % left.size();
        burst.offsets.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return burst;
}

float collectArrivalSeconds(int iconCount) { return static_cast<float>(iconCount - 1) * 0.1f + 0.83f; }

CollectRewardDialog* CollectRewardDialog::create(const LOTTERY_REWARD_TYPE& type, int count) {
    auto* dialog = new CollectRewardDialog();
    dialog->setRewardType(type);
    dialog->setRewardCount(count);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CollectRewardDialog::CollectRewardDialog() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_InitPos = tf::Vec2(win.width / 2, win.height / 2);
}

CollectRewardDialog::~CollectRewardDialog() {
    m_finishCallback = nullptr;
    unscheduleAllCallbacks();
}

bool CollectRewardDialog::init() { return tf::Layer::init(); }

tf::Vec2 CollectRewardDialog::targetPosition() const {
    TopBarManager* bars = TopBarManager::getInstance();
    switch (getRewardType()) {
        case LOTTERY_REWARD_DIAMOND:
            return bars->getDiamondIconGlobalPos();
        case LOTTERY_REWARD_GOLD:
            return bars->getGoldIconGlobalPos();
        case LOTTERY_REWARD_EXP:
            return bars->getExpIconGlobalPos();
        default:
            return tf::Vec2::ZERO;
    }
}

void CollectRewardDialog::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (getNeedShowTopBar()) {
        // Its own copy of the bar slides down into view; as a template it leaves the manager pointing at
        // the scene's bar.
        auto* bar = new TopBarLayer();
        if (bar->init()) {
            bar->autorelease();
            bar->setIsTemplateTopbar(true);
            bar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
            bar->setPosition(win.width / 2, win.height);
            addChild(bar, 1);
            bar->runAction(
                tf::MoveTo::create(0.5f, tf::Vec2(win.width / 2, win.height - bar->getContentSize().height)));
            m_topBar = bar;
        } else {
            delete bar;
        }
    }

    const tf::Vec2 target = targetPosition();
    const CollectBurst burst = planCollectBurst(*tf::Random::getInstance());
    m_iconCount = static_cast<int>(burst.offsets.size());
    const tf::Vec2 start = getInitPos();
    for (int i = 0; i < m_iconCount; ++i) {
        tf::Sprite* icon = qor_CreateSprite(iconFrame(getRewardType()));
        icon->setPosition(start);
        icon->setOpacity(0);
        addChild(icon);
        const tf::Vec2 offset = burst.offsets[static_cast<size_t>(i)];
        const tf::Vec2 spread = start + offset * 0.85f;
        const bool last = i == m_iconCount - 1;
        const float appear = last ? 0.2f : 0.3f;
        tf::RefPtr<CollectRewardDialog> self(this);
        tf::FiniteTimeAction* arrive =
            last ? static_cast<tf::FiniteTimeAction*>(tf::CallFunc::create([self] { self->onFinished(); }))
                 : tf::DelayTime::create(0.0f);
        icon->runAction(tf::Sequence::create(
            tf::DelayTime::create(static_cast<float>(i) * 0.1f),
            tf::Spawn::create(tf::FadeIn::create(appear), tf::MoveTo::create(appear, spread)),
            tf::MoveBy::create(0.3f, offset * 0.2f), tf::DelayTime::create(0.03f),
            tf::MoveTo::create(0.3f, target), arrive, tf::FadeOut::create(0.01f)));
    }

    if (!getHasBgMarsk() && m_mask) m_mask->setVisible(false);
    scheduleOnce(&CollectRewardDialog::onDelayPlaySound, 0.6f);
}

void CollectRewardDialog::onDelayPlaySound(float) {
    if (getRewardType() == LOTTERY_REWARD_DIAMOND) {
        SongManager::getInstance()->playEffect("audio/collect_diamonds.mp3");
    } else if (getRewardType() == LOTTERY_REWARD_GOLD || getRewardType() == LOTTERY_REWARD_EXP) {
        SongManager::getInstance()->playEffect("audio/collect_golds.mp3");
    }
}

void CollectRewardDialog::onFinished() {
    if (m_finished) return;
    m_finished = true;
    if (getNeedShowTopBar()) {
        if (m_topBar)
            m_topBar->runAction(tf::MoveBy::create(0.2f, tf::Vec2(0, m_topBar->getContentSize().height)));
        scheduleOnce(&CollectRewardDialog::onDelayFinished, 0.2f);
        return;
    }
    credit(true);
    finish();
}

void CollectRewardDialog::onDelayFinished(float) {
    credit(false);
    finish();
}

void CollectRewardDialog::credit(bool withLevelUpDialog) {
    GameData* data = GameData::getInstance();
    const int count = getRewardCount();
    switch (getRewardType()) {
        case LOTTERY_REWARD_GOLD:
            if (getNeedSaveRewardResult())
                data->setGoldNum(data->getGoldNum() + count, "GET_SCENE", "LOTTERY_GOLD");
            postBoxedInteger("gold_up", count);
            break;
        case LOTTERY_REWARD_DIAMOND:
            if (getNeedSaveRewardResult())
                data->setDiamondNum(data->getDiamondNum() + count, "GET_SCENE", "LOTTERY_DIAMOND");
            postBoxedInteger("diamond_up", count);
            break;
        case LOTTERY_REWARD_EXP: {
            tf::RefPtr<CollectRewardDialog> self(this);
            payExperience(count, withLevelUpDialog, [self](tf::Ref* sender, SongRecordModel* record) {
                self->onSongItemSelect(sender, record);
            });
            break;
        }
        default:
            break;
    }
}

void CollectRewardDialog::payExperience(int amount, bool withLevelUpDialog, const SongPick& songPick) {
    // Every level the experience reaches is paid here, once; the level-up dialog only shows it.
    const LevelUpCredit levels = creditExperience(amount);
    postBoxedInteger("level_up", amount);
    if (!levels.rose()) return;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    LevelUpDialog* dialog = withLevelUpDialog && scene ? new LevelUpDialog() : nullptr;
    if (!dialog || !dialog->init()) {
        delete dialog;
        // No dialog will announce the bonus: the counters are told now.
        postBoxedInteger("diamond_up", levels.diamonds);
        postBoxedInteger("gold_up", levels.gold);
        return;
    }
    dialog->autorelease();
    dialog->setRewardGold(levels.gold);
    dialog->setRewardDiamond(levels.diamonds);
    dialog->setName("level");
    dialog->setSongSelectCallback(songPick);
    dialog->setDismissCallback(&CollectRewardDialog::onLevelUpDialogClosed);
    scene->addChild(dialog, 101);
}

void CollectRewardDialog::finish() {
    tf::RefPtr<CollectRewardDialog> keep(this);
    FinishCallback callback = std::move(m_finishCallback);
    m_finishCallback = nullptr;
    if (callback) callback(this);
    removeFromParent();
}

void CollectRewardDialog::onSongItemSelect(tf::Ref*, SongRecordModel* record) {
    if (record) SongRecordManager::getInstance()->startGamePlay(record->getID(), false);
}

void CollectRewardDialog::onLevelUpDialogClosed(tf::Ref* sender) {
    auto* dialog = dynamic_cast<LevelUpDialog*>(sender);
    if (!dialog) return;
    postBoxedInteger("diamond_up", dialog->getRewardDiamond());
    postBoxedInteger("gold_up", dialog->getRewardGold());
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    if (LevelInfoManager::getInstance()->getLevelNum() >= 3 &&
        GameData::getInstance()->getIsOpenAppFirstTime() != 0 &&
        !ToturialManager::getInstance()->isToturial(6)) {
        postBoxedInteger("toturial_show", 6);
    }
}
