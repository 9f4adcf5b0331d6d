// The sign-in box dialog.
#include "home/LotteryBoxRewardDialog.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scene.h"
#include "home/CollectRewardDialog.h"

namespace {

constexpr const char* kBoxFile = "animation/box_open/baoxiang.ExportJson";

}  // namespace

LotteryBoxRewardDialog::LotteryBoxRewardDialog() { setCancelPNG(""); }

LotteryBoxRewardDialog::~LotteryBoxRewardDialog() {
    unscheduleAllCallbacks();
    tf::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kBoxFile);
    m_finishCallback = nullptr;
}

const char* LotteryBoxRewardDialog::movementFor(int boxType) {
    static const char* const kMovements[3] = {"muxiang", "yinxiang", "hongxiang"};
    const int k = ((boxType % 3) + 3) % 3;
    return kMovements[k];
}

void LotteryBoxRewardDialog::initView() {
    if (getMask()) getMask()->setVisible(false);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBoxFile);
    tf::Armature* box = tf::Armature::create("baoxiang");
    if (!box) {
        // Without the box the reward still comes.
        TF_LOGW("LotteryBoxRewardDialog: no armature baoxiang in %s", kBoxFile);
        scheduleOnce([this](float) { box_ani_callback(nullptr, tf::MovementEventType::COMPLETE, ""); }, 0.0f,
                     "box_missing");
        return;
    }
    box->setPosition(win.width / 2, win.height / 2);
    box->getAnimation()->setMovementEventCallFunc(
        [this](tf::Armature* armature, tf::MovementEventType type, const std::string& movement) {
            box_ani_callback(armature, type, movement);
        });
    addChild(box, 1);
    box->getAnimation()->play(movementFor(getBoxType()));
}

void LotteryBoxRewardDialog::box_ani_callback(tf::Armature*, tf::MovementEventType type, const std::string&) {
    if (type != tf::MovementEventType::COMPLETE || m_opened) return;
    m_opened = true;
    const bool diamonds = getRewardDiamondNum() >= 1;
    CollectRewardDialog* collect =
        CollectRewardDialog::create(diamonds ? LOTTERY_REWARD_DIAMOND : LOTTERY_REWARD_GOLD,
                                    diamonds ? getRewardDiamondNum() : getRewardGoldNum());
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!collect || !scene) return;
    collect->setHasBgMarsk(false);
    collect->setNeedSaveRewardResult(false);
    // The flight takes the finish over: the box keeps no callback, which may hold the card it sits on.
    collect->setFinishCallback(m_finishCallback);
    m_finishCallback = nullptr;
    scene->addChild(collect, 101, "dialog_lottery");
}

void LotteryBoxRewardDialog::onFinished() {
    Callback callback = std::move(m_finishCallback);
    m_finishCallback = nullptr;
    if (callback) callback(this);
}

void LotteryBoxRewardDialog::cleanup() {
    // A box that leaves before it opens drops its finish too, or the card holding it and the callback
    // holding the card keep each other alive.
    m_finishCallback = nullptr;
    NinePNGBaseDialog::cleanup();
}
