// The second of the older rate prompts, on the nine-patch dialog base: a picture, the question, yes and no,
// and a sparkle. No screen opens it; it keeps the same bookkeeping as the prompt in use.
#pragma once

#include "frame/BaseDialog.h"
#include "home/RateData.h"

class RateUsDialogB : public NinePNGBaseDialog {
  public:
    // 612 x 556, occasion 0 unless set.
    RateUsDialogB();
    ~RateUsDialogB() override;

    bool init() override;
    void initView() override;
    // Counts a dismissal of its occasion, then the base's cancel.
    void onCancelClick(tf::Ref* sender) override;
    // The base's confirm, then the rated flag.
    void onConfirmClick(tf::Ref* sender) override;

    virtual RateUsDialogType getRateType() const { return m_rateType; }
    virtual void setRateType(RateUsDialogType type) { m_rateType = type; }
    static bool shouldShow(RateUsDialogType type) { return RateData::getInstance()->shouldShow(type); }

  protected:
    RateUsDialogType m_rateType = RATE_TYPE_GAME_OVER;
};
