// The reward dialog of an earned medal: the medal with its sparkle, the gold and diamonds it pays, and a
// button that claims them (its confirm) while the medal is uncollected, or a disabled "claimed" button.
#pragma once

#include "frame/BaseDialog.h"

class MedalModel;
class MySprite;

class MedalRecievedDialog : public NinePNGBaseDialog {
  public:
    // An autoreleased dialog for the medal; null without one.
    static MedalRecievedDialog* create(MedalModel* medal);
    void initView() override;

    MedalModel* getMedal() const { return m_medal; }
    MySprite* getButton() const { return m_button; }

  protected:
    MedalRecievedDialog();

    MedalModel* m_medal = nullptr;
    MySprite* m_button = nullptr;
};
