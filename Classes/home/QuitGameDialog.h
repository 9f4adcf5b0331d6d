// The dialog that asks whether to leave the game; the home scene opens it on the back key, named "quit",
// with a confirm callback that ends the program. Yes runs that callback, no closes the dialog.
#pragma once

#include "frame/BaseDialog.h"

class QuitGameDialog : public BaseDialog {
  public:
    // The short dialog background under the sign-in top band.
    QuitGameDialog();
    bool init() override;
    // The dialog base's enter, then the banner ad is shown and the content built.
    void onEnter() override;
    // Leaves as a node, then the banner ad is hidden.
    void onExit() override;

    MySprite* getYesButton() const { return m_yes; }
    MySprite* getNoButton() const { return m_no; }

  protected:
    virtual void initView();

    MySprite* m_yes = nullptr;
    MySprite* m_no = nullptr;
};
