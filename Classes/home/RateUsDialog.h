// The first of the older rate prompts, on the picture dialog base: a five-star picture, yes and no. No
// screen opens it; it keeps the same bookkeeping as the prompt in use.
#pragma once

#include "frame/BaseDialog.h"
#include "home/RateData.h"

class RateUsDialog : public BaseDialog {
  public:
    // Occasion 1 unless set; background "img/dialog_bg.png" with the rate top band and title.
    RateUsDialog();
    ~RateUsDialog() override;

    bool init() override;
    // The base's view, then the picture and the two buttons.
    void onEnter() override;
    // Counts a dismissal of its occasion, then the base's cancel.
    void onCancelClick(tf::Ref* sender) override;
    // The base's confirm, then the rated flag; it opens no store page itself.
    void onConfirmClick(tf::Ref* sender) override;

    virtual RateUsDialogType getRateType() const { return m_rateType; }
    virtual void setRateType(RateUsDialogType type) { m_rateType = type; }
    static bool shouldShow(RateUsDialogType type) { return RateData::getInstance()->shouldShow(type); }

  protected:
    RateUsDialogType m_rateType = RATE_TYPE_LEVEL_REWARD;
};
