// Tab 3 of the home scene, the profile and settings. The page is still empty: the profile work builds it
// (counters, statistics, the settings rows, medals).
#pragma once

#include "engine/nodes/Layer.h"

class PersonLayer : public tf::Layer {
  public:
    PersonLayer() = default;
    // The layer's own set-up, then the view; false only when the layer fails.
    bool init() override;
    // Rewrites the counters and statistics (the scheduler's delay is ignored); the home scene calls it
    // whenever the tab is shown.
    virtual void updatePersonInfo(float delay);
    // The page and every node below it take the opacity.
    void setOpacity(uint8_t opacity) override;
};
