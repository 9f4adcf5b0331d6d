// Tab 2 of the home scene, the battle card, and the opacity helper the tab pages share. The card is still
// empty: the battle work builds it (the battle card, matching and the battle scenes).
#pragma once

#include <cstdint>

#include "engine/nodes/Layer.h"

// Every descendant of node, in child order, takes the opacity; node itself is left as it is.
void setChildrenOpacity(tf::Node* node, uint8_t opacity);

class ChallengeLayer : public tf::Layer {
  public:
    ChallengeLayer() = default;
    // The layer's own set-up, then the view; false only when the layer fails.
    bool init() override;
    // Refreshes the card and reports "pvp_pageenter"; the home scene calls it whenever the tab is shown.
    virtual void updateView();
    // The page and every node below it take the opacity.
    void setOpacity(uint8_t opacity) override;
    // The card's start button.
    virtual void onBattleStart(tf::Ref* sender);
};
