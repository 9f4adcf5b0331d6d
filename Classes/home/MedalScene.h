// The medals scene, pushed by the settings tab: the home backdrop, the banner ad while it is shown, and the
// medals grid. Only the grid's back button leaves (the device's back key does nothing here).
#pragma once

#include "frame/CSceneEx.h"

class MedalListLayer;

class MedalScene : public BaseScene {
  public:
    MedalScene() = default;
    // Shows the banner; builds the view on the first enter.
    void onEnter() override;
    // Hides the banner.
    void onExit() override;

    MedalListLayer* getListLayer() const { return m_list; }

  protected:
    MedalListLayer* m_list = nullptr;
};
