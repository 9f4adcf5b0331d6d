// The daily sign-in cards. The home scene opens SignInCDialog, named "signin", once a day: the seven days
// of the reward cycle with today's cell lit; the receive button ticks today's cell, then today's gold or
// diamonds fly to the top bar (a box day opens its treasure box first), and the card closes through its
// confirm callback, which receives the card with today's reward kind and amount and credits it.
#pragma once

#include <cstdint>
#include <string>

#include "frame/BaseDialog.h"
#include "frame/Property.h"

class qorUIProgressBar;

namespace tf {
class Armature;
enum class MovementEventType;
}  // namespace tf

enum SIGN_IN_REWARD_TYPE : int32_t {
    SIGN_IN_REWARD_GOLD = 0,
    SIGN_IN_REWARD_DIAMOND = 1,
    SIGN_IN_REWARD_BOX = 2,
};

class SignInDialog : public NinePNGBaseDialog {
  public:
    SignInDialog() = default;
    bool init() override;
    TF_PROPERTY(int, SignInDays, 0)
    TF_PROPERTY(int, RewardVal, 0)
    TF_PROPERTY(SIGN_IN_REWARD_TYPE, SignInRewardType, SIGN_IN_REWARD_GOLD)

  protected:
    // Today's index, amount and kind from the sign-in keeper into the three fields.
    void takeToday();
};

class SignInCDialog : public SignInDialog {
  public:
    static constexpr float kWidth = 666.0f;
    static constexpr float kHeight = 818.0f;

    // Today's index, amount and kind from the sign-in keeper; no white panel and no close button.
    SignInCDialog();
    // Shows the banner while the card is open.
    void onEnter() override;
    void onExit() override;
    void initView() override;

    // The receive button: ticks today's cell.
    void onReceivedCallback(tf::Ref* sender);
    // The tick has been stamped: today's reward flies in (a box day opens its box first).
    void onCheckAniCallback(tf::Armature* armature, tf::MovementEventType type, const std::string& movement);
    // The reward has arrived: the confirm callback with the card, then the card leaves.
    void onReceiveFinished(tf::Ref* sender);
    void showCollectAni(tf::Ref*) {}

    tf::Sprite* getTodayCell() const { return m_todayCell; }
    MySprite* getReceiveButton() const { return m_receiveButton; }
    // Cell i (0..6) of the cycle, null before the view is built.
    tf::Sprite* getCell(int day) const { return day >= 0 && day < 7 ? m_cells[day] : nullptr; }

  protected:
    void buildTitle(tf::Node* panel);
    void buildCell(tf::Node* panel, int day, const int kinds[7], const int amounts[7]);

    tf::Sprite* m_todayCell = nullptr;
    MySprite* m_receiveButton = nullptr;
    tf::Sprite* m_cells[7] = {};
    bool m_checkDone = false;
};

// The earlier card of the family: a vertical bar of the seven days with their boxes, today's reward beside
// it under a turning light, and a claim button that closes the card through its confirm callback with
// today's kind and amount (a box day keeps its box kind: the home scene opens the box). Nothing in the game
// opens it.
class SignInBDialog : public SignInDialog {
  public:
    static constexpr float kWidth = 648.0f;
    static constexpr float kHeight = 793.0f;

    // Today's index, amount and kind from the sign-in keeper; no close button.
    SignInBDialog();
    void onExit() override;
    void initView() override;

    // The claim button (works once): today's amount, then the confirm callback with the card, which leaves.
    void onClaimCallback(tf::Ref* sender);
    void onBoxOpenCallback(tf::Ref*) {}

    qorUIProgressBar* getProgressBar() const { return m_bar; }
    MySprite* getClaimButton() const { return m_claimButton; }
    tf::Sprite* getRewardPicture() const { return m_rewardPicture; }
    // Point i (0..6) of the bar, null before the view is built.
    tf::Sprite* getPoint(int day) const { return day >= 0 && day < 7 ? m_points[day] : nullptr; }

  protected:
    void buildBar(tf::Node* panel, const int kinds[7]);
    void buildReward(tf::Node* panel);

    qorUIProgressBar* m_bar = nullptr;
    MySprite* m_claimButton = nullptr;
    tf::Sprite* m_rewardPicture = nullptr;
    tf::Sprite* m_points[7] = {};
};
