// The daily sign-in cards.
#include "home/SignInDialog.h"

bool SignInDialog::init() { return tf::Layer::init(); }

// Gap: the seven-day card, its receive button and its check animation come with the sign-in work.
void SignInCDialog::onEnter() {
    tf::Layer::onEnter();
    scheduleOnce([this](float) { removeFromParent(); }, 0.0f, "signin_stub_leave");
}
