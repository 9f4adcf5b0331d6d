// The lucky draw: eight prize blocks around a centre block under a flashing light frame. The free button
// starts a highlight that runs around the ring, first steadily, then slower and slower, and stops on a
// random block; the prize is lifted to the centre and the receive button flies it into the top bar with
// the collect-reward flight, which credits it, and the draw closes. One draw per opening, no close button.
#pragma once

#include <functional>
#include <memory>

#include "frame/BaseDialog.h"
#include "frame/Property.h"
#include "home/RewardRules.h"
#include "home/RewardTypes.h"

class LotteryDialog : public BaseDialog {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    // The board background "img/lottery/bg.png"; a gold prize of 0 until the run stops.
    LotteryDialog();
    ~LotteryDialog() override;

    // The base's view, then the board and the start block.
    void onEnter() override;
    // Stops the ticks and the light frame.
    void onExit() override;
    // The free button: starts the run.
    void onConfirmClick(tf::Ref* sender) override;

    TF_PROPERTY(int, RewardVal, 0)
    TF_PROPERTY(LOTTERY_REWARD_TYPE, RewardedType, LOTTERY_REWARD_GOLD)
    TF_FLAG(FirstLottery, false)

  public:
    void initView();
    void onLotterying(float dt);
    void onBGFlashing(float dt);
    void onReceiveCallback(tf::Ref* sender);
    // The songs reward dialog was dismissed: the receive button shows again.
    void onLotteryRewardCallback(tf::Ref* sender);
    // Runs with the lottery dialog after a gold or diamond prize has flown in, just before it closes.
    void setLotteryRewardCallback(const Callback& callback) { m_lotteryRewardCallback = callback; }

    int getCurrentIndex() const { return m_currentIndex; }
    int getTickCount() const { return m_ticks; }
    bool isStopped() const { return m_run && m_run->isStopped(); }
    MySprite* getFreeButton() const { return m_freeButton; }
    MySprite* getReceiveButton() const { return m_receiveButton; }
    tf::Sprite* getHighlight() const { return m_highlight; }
    tf::Sprite* getPrizeSprite() const { return m_prizeSprite; }
    tf::Sprite* getFlashSprite() const { return m_flashSprite; }

  protected:
    void stopRun();
    // A block's point in the dialog's space.
    tf::Vec2 boardPoint(const tf::Vec2& inBackground) const;

    int m_flashCount = 0;
    tf::Sprite* m_flashSprite = nullptr;
    tf::Sprite* m_highlight = nullptr;
    int m_currentIndex = 0;
    int m_totalMoves = 0;
    int m_ticks = 0;
    std::unique_ptr<LotteryRun> m_run;
    Callback m_lotteryRewardCallback;
    MySprite* m_freeButton = nullptr;
    MySprite* m_receiveButton = nullptr;
    tf::Sprite* m_prizeSprite = nullptr;
    bool m_built = false;
    bool m_songsGiven = false;
};
