// A large upgrade button with three arrows climbing inside it and a title above; a press runs the upgrade
// callback and the dialog leaves.
#pragma once

#include <functional>

#include "frame/BaseDialog.h"

class HomePageUpgradeBtnDialog : public NinePNGBaseDialog {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    HomePageUpgradeBtnDialog();
    ~HomePageUpgradeBtnDialog() override;

    void setUpgradeCallBack(const Callback& callback) { m_upgradeCallback = callback; }
    void onEnter() override;
    void initView() override;
    // Runs the upgrade callback with the sender, then the dialog leaves.
    void onUpgrade(tf::Ref* sender);
    // Every 0.33 s: one step on, each arrow to its next start position.
    void upArrowMove(float dt);

    MySprite* getButton() const { return m_button; }
    tf::Sprite* getArrow(int k) const { return k >= 0 && k < 3 ? m_arrows[k] : nullptr; }
    const tf::Vec2& getStartPosition(int k) const { return m_starts[k < 0 || k > 2 ? 0 : k]; }
    int getStep() const { return m_step; }

  protected:
    MySprite* m_button = nullptr;
    tf::Sprite* m_arrows[3] = {nullptr, nullptr, nullptr};
    tf::Vec2 m_starts[3];
    int m_step = 0;
    Callback m_upgradeCallback;
};
