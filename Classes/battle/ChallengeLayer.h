// Tab 2 of the home scene: the battle card, the start of a battle (the matching overlay, or a toast when
// offline), and the opacity helper the tab pages share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/nodes/Layer.h"

class BattleItem;

// Every descendant of node, in child order, takes the opacity; node itself is left as it is.
void setChildrenOpacity(tf::Node* node, uint8_t opacity);

class ChallengeLayer : public tf::Layer {
  public:
    static constexpr const char* kNetErrorName = "netErrorAlert";
    static constexpr const char* kMatchingName = "battleLoading";

    ChallengeLayer() = default;
    // The layer's own set-up, then the card; false only when the layer fails.
    bool init() override;
    // Refreshes the card and reports "pvp_pageenter"; the home scene calls it whenever the tab is shown.
    virtual void updateView();
    // The page and every node below it take the opacity.
    void setOpacity(uint8_t opacity) override;
    // The card's start button: the network-error toast when offline, else the matching overlay over the
    // running scene and "pvp_battleclick".
    virtual void onBattleStart(tf::Ref* sender);
    // The network-error toast; nothing while one is shown.
    void alertNetError();

    // What a live multiplayer service would report; nothing registers them while the service is inert.
    void onGameServiceConnected(bool connected);
    void onDelayGameServiceConnected(float dt);
    void onBattleLeaderboardSynced(const std::string& leaderboardId, int unused, int syncedPoints);
    void onDelayLeaderboardSynced(float dt);

    BattleItem* getBattleItem() const { return m_item; }

  private:
    BattleItem* m_item = nullptr;
};
