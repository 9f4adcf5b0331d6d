// A treasure box of one of three kinds opening on a box day of the sign-in card; when it has opened, the
// collect-reward flight carries its diamonds (or, without diamonds, its gold) to the top bar and ends in
// the box's finish callback. It credits nothing: the sign-in flow does.
#pragma once

#include <functional>
#include <string>

#include "frame/BaseDialog.h"
#include "frame/Property.h"

namespace tf {
class Armature;
enum class MovementEventType;
}  // namespace tf

class LotteryBoxRewardDialog : public NinePNGBaseDialog {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    LotteryBoxRewardDialog();
    // Stops its timers and drops the box armature file from the armature cache.
    ~LotteryBoxRewardDialog() override;

    TF_PROPERTY(int, BoxType, 0)
    TF_PROPERTY(int, RewardGoldNum, 0)
    TF_PROPERTY(int, RewardDiamondNum, 0)

  public:
    void setOnFinishCallback(const Callback& callback) { m_finishCallback = callback; }
    void initView() override;
    void box_ani_callback(tf::Armature* armature, tf::MovementEventType type, const std::string& movement);
    // Runs the finish callback with the dialog, once, when one is set.
    void onFinished();
    // Leaving the tree drops the finish callback.
    void cleanup() override;

    // The movement a box type plays: "muxiang", "yinxiang" or "hongxiang" by type mod 3.
    static const char* movementFor(int boxType);

  protected:
    Callback m_finishCallback;
    bool m_opened = false;
};
