// Tab 1 of the home scene, the song list. The page is still empty: the song-list work builds its view
// (level groups, song cells, the tab controls, level rewards) and its play requests.
#pragma once

#include "engine/nodes/Layer.h"

class LevelLayer : public tf::Layer {
  public:
    LevelLayer() = default;
    // The layer's own set-up, then the view; false only when the layer fails.
    bool init() override;
    // Refreshes the visible cells when the home scene comes back with this tab active.
    virtual void updateView();
    // The page and every node below it take the opacity, so the tab bar's fades cover the whole page.
    void setOpacity(uint8_t opacity) override;

  protected:
    virtual void initView();
};
