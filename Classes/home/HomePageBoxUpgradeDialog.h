// The home-page box flies from its corner to the middle of the screen, bursts and shows its next level on
// its badge; then the upgrade callback runs and the dialog leaves.
#pragma once

#include <functional>

#include "frame/BaseDialog.h"

class HomePageBoxUpgradeDialog : public NinePNGBaseDialog {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    HomePageBoxUpgradeDialog();
    ~HomePageBoxUpgradeDialog() override;

    void setUpgradeCallBack(const Callback& callback) { m_upgradeCallback = callback; }
    void onEnter() override;
    void initView() override;
    // Runs the upgrade callback with the sender; the dialog leaves 0.5 s later.
    void onUpgrade(tf::Ref* sender);

    tf::Sprite* getBox() const { return m_box; }

  protected:
    tf::Sprite* m_box = nullptr;
    Callback m_upgradeCallback;
    bool m_upgraded = false;
};
