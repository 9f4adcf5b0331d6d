// The daily sign-in cards. The home scene opens SignInCDialog, named "signin", and its confirm callback
// receives the card with today's reward kind and amount. The card's view is not built yet (the sign-in
// work builds it): until then the card leaves again on the frame after it enters, confirming nothing, so
// the home scene is never blocked by it.
#pragma once

#include <cstdint>

#include "frame/BaseDialog.h"
#include "frame/Property.h"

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
};

class SignInCDialog : public SignInDialog {
  public:
    SignInCDialog() = default;
    void onEnter() override;
};
