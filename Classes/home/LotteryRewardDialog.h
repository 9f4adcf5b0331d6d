// One reward of gold or diamonds: an opening animation plays at the given point, the reward picture with
// its amount takes its place and (at once, or after a receive press) shrinks and flies into the top bar's
// counter trailed by sparkles; then the finish callback runs with the dialog and the dialog leaves. It
// credits nothing: its opener credits in the finish callback.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "frame/Property.h"
#include "home/RewardTypes.h"

namespace tf {
class Armature;
class ParticleSystem;
enum class MovementEventType;
}  // namespace tf
class MySprite;

class LotteryRewardDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    // The dialog for count of that reward kind, its animation at aniPos, its view built at once; null when
    // the layer fails.
    static LotteryRewardDialog* create(const LOTTERY_REWARD_TYPE& type, int count, const tf::Vec2& aniPos,
                                       bool isPaused);
    ~LotteryRewardDialog() override;

    TF_PROPERTY(LOTTERY_REWARD_TYPE, RewardType, LOTTERY_REWARD_DIAMOND)
    TF_PROPERTY(int, RewardCount, 0)
    TF_PROPERTY(tf::Vec2, AniPos, tf::Vec2::ZERO)
    TF_PROPERTY(bool, IsPaused, false)

  public:
    void setOnFinishCallback(const Callback& callback) { m_finishCallback = callback; }
    // Leaving the tree before the reward has flown drops the finish callback, which may hold the scene the
    // dialog sits on.
    void cleanup() override;

    virtual void initView();
    void movement_callback(tf::Armature* armature, tf::MovementEventType type, const std::string& movement);
    void showRecieveBtn(float dt);
    void onReceiveCallback(tf::Ref* sender);
    void rewardDiamondFly();
    // Runs the finish callback once with the dialog, then the dialog leaves.
    void onAniFinishCallback(tf::Ref* sender);

    tf::Sprite* getRewardSprite() const { return m_rewardSprite; }
    MySprite* getReceiveButton() const { return m_receiveButton; }

  protected:
    LotteryRewardDialog() = default;

    Callback m_finishCallback;
    tf::Sprite* m_rewardSprite = nullptr;
    tf::ParticleSystem* m_particle = nullptr;
    MySprite* m_receiveButton = nullptr;
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    bool m_shown = false;
    bool m_flying = false;
    bool m_finished = false;
};
