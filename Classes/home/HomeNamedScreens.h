// The home screens that open by name (the desktop's --screen NAME): scenes of their own, and the dialogs no
// screen of the game opens, each shown on a DialogScreenScene. installHomeNamedScreens adds them all; a new
// screen adds one line there.
#pragma once

#include <functional>

#include "frame/CSceneEx.h"

// The home backdrop with one dialog on it; the back key goes to the home scene. Whatever the dialog opens on
// the running scene (a reward, a follow-up card) shows over the same backdrop.
class DialogScreenScene : public CSceneEx {
  public:
    // Gives a new autoreleased dialog, or null when it cannot be built.
    using DialogMaker = std::function<tf::Node*()>;

    // A new autoreleased scene showing the dialog made by `maker`; null when the scene or the dialog cannot
    // be built.
    static DialogScreenScene* create(const DialogMaker& maker);
    void onkeyBack() override;

    tf::Node* getDialog() const { return m_dialog; }

  protected:
    DialogScreenScene() = default;
    bool initWith(const DialogMaker& maker);

    tf::Node* m_dialog = nullptr;
};

void installHomeNamedScreens();
