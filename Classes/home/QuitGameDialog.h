// The dialog that asks whether to leave the game; the home scene opens it on the back key, named "quit".
// Still a bare dialog base: the dialogs work builds its content (title, yes and no buttons).
#pragma once

#include "frame/BaseDialog.h"

class QuitGameDialog : public BaseDialog {
  public:
    QuitGameDialog() = default;
    bool init() override;
    // The dialog base's enter, then the banner ad is shown and the content built.
    void onEnter() override;
    // Leaves as a node, then the banner ad is hidden.
    void onExit() override;

  protected:
    virtual void initView();
};
