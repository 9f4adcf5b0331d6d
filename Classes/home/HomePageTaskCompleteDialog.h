// Shown instead of the task dialog while the current task is complete: only the time until the next task.
// When that time comes it gives its place to a new task dialog on the same parent.
#pragma once

#include "engine/nodes/Label.h"
#include "frame/BaseDialog.h"

class HomePageTaskCompleteDialog : public NinePNGBaseDialog {
  public:
    HomePageTaskCompleteDialog();
    ~HomePageTaskCompleteDialog() override;

    void onEnter() override;
    // Builds the view, runs the countdown once and then every second.
    void initView() override;
    // The 1 s countdown: with a new task due and a parent, a task dialog takes this dialog's place; else
    // the time left.
    void checkLoginReward(float dt);

    tf::Label* getCountdownLabel() const { return m_countdownLabel; }

  protected:
    tf::Label* m_countdownLabel = nullptr;
};
