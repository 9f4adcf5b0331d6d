// Draws the host's toasts and the shown ad's placeholder over the director's running scene, as the phone
// draws its toasts and full-screen ads over the game.
#pragma once

#include "desktop/host/HostOverlay.h"

namespace tf {

class HostScenePresenter {
  public:
    static constexpr const char* kAdName = "host_advertisement";
    static constexpr const char* kToastName = "host_toast";
    // Above anything a scene puts on itself.
    static constexpr int kZOrder = 100000;

    // Fills the overlay's presenters; they act on whatever scene is running when called.
    static void install(HostOverlay& overlay);
};

}  // namespace tf
