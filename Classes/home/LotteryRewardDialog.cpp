// The box reward dialog.
#include "home/LotteryRewardDialog.h"

#include <new>

#include "engine/base/Ref.h"

LotteryRewardDialog* LotteryRewardDialog::create(const LOTTERY_REWARD_TYPE& type, int count,
                                                 const tf::Vec2& aniPos, bool isPaused) {
    auto* dialog = new (std::nothrow) LotteryRewardDialog();
    if (!dialog) return nullptr;
    dialog->m_rewardType = type;
    dialog->m_rewardCount = count;
    dialog->m_aniPos = aniPos;
    dialog->m_isPaused = isPaused;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->initView();
    dialog->autorelease();
    return dialog;
}

// Gap: the reward picture, its animation and the flying icons come with the reward-dialog work.
void LotteryRewardDialog::initView() {}

void LotteryRewardDialog::onEnter() {
    tf::Layer::onEnter();
    scheduleOnce([this](float) { onAniFinishCallback(this); }, 0.0f, "lottery_reward_stub_finish");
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
