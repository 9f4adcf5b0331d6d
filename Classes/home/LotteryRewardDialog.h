// The reward dialog of a box (a sign-in box day): it shows the reward, lets it fly to the top bar and
// then runs its finish callback, named "dialog_lottery" by its openers. Its view is not built yet (the
// reward-dialog work builds it): until then it runs the finish callback and leaves on the frame after
// it enters, so the reward is still credited by its opener.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/nodes/Layer.h"
#include "home/RewardTypes.h"

class LotteryRewardDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    // The dialog for count of that reward kind, its animation at aniPos; null when the layer fails.
    static LotteryRewardDialog* create(const LOTTERY_REWARD_TYPE& type, int count, const tf::Vec2& aniPos,
                                       bool isPaused);
    void onEnter() override;
    void setOnFinishCallback(const Callback& callback) { m_finishCallback = callback; }
    LOTTERY_REWARD_TYPE getRewardType() const { return m_rewardType; }
    int getRewardCount() const { return m_rewardCount; }
    const tf::Vec2& getAniPos() const { return m_aniPos; }
    bool getIsPaused() const { return m_isPaused; }

  protected:
    LotteryRewardDialog() = default;
    virtual void initView();
    // Runs the finish callback once with the dialog, then the dialog leaves.
    void onAniFinishCallback(tf::Ref* sender);

    LOTTERY_REWARD_TYPE m_rewardType = LOTTERY_REWARD_DIAMOND;
    int m_rewardCount = 0;
    tf::Vec2 m_aniPos;
    bool m_isPaused = false;
    bool m_finished = false;
    Callback m_finishCallback;
};
