// The home screens that open by name (the desktop's --screen NAME): scenes of their own, and the dialogs no
// screen of the game opens, each shown on a DialogScreenScene. installHomeNamedScreens adds them all; a new
// screen adds one line there.
#pragma once

#include <functional>

#include "frame/CSceneEx.h"

// The home backdrop with one dialog on it. Whatever the dialog opens on the running scene (a reward, a
// follow-up card) shows over the same backdrop; once the dialog and all of those have gone, and on the back
// key, the home scene takes over.
class DialogScreenScene : public CSceneEx {
  public:
    // Gives a new autoreleased dialog, or null when it cannot be built.
    using DialogMaker = std::function<tf::Node*()>;

    // A new autoreleased scene showing the dialog made by `maker`; null when the scene or the dialog cannot
    // be built.
    static DialogScreenScene* create(const DialogMaker& maker);
    void onkeyBack() override;
    // Goes home once nothing of the dialog is left on the scene.
    void update(float dt) override;

    tf::Node* getDialog() const { return m_dialog.get(); }

  protected:
    DialogScreenScene() = default;
    bool initWith(const DialogMaker& maker);
    void goHome();

    tf::RefPtr<tf::Node> m_dialog;
    bool m_leaving = false;
};

void installHomeNamedScreens();
