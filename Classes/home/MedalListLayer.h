// The medals grid: a title bar with the back button, then every medal of the table in three columns,
// earned ones first, and the claim of a medal's reward.
#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/nodes/Layer.h"

class MedalItem;
class MedalModel;

class MedalListLayer : public tf::Layer {
  public:
    static constexpr int kSlots = 9;

    MedalListLayer() = default;
    bool init() override;

    // Pops the scene.
    void onBackCallback(tf::Ref* sender);
    // Credits the medal's gold and diamonds once and marks it collected; nothing without a cell or a medal,
    // or for a medal not earned or already collected.
    void onMedalRecievedCallback(MedalItem* cell, MedalModel* medal);
    // Sorts the medals again and gives cell i medal i.
    void updateView();
    void onMedalNotified(tf::Ref* object);

    MedalItem* getCell(int slot) const;

    // The centre of grid cell index for cells of cellSize on a window of win; the grid sits 30 lower on a
    // tall screen.
    static tf::Vec2 cellPosition(int index, const tf::Size& win, const tf::Size& cellSize, bool tall);
    // The background picture of the row that cell index is in.
    static std::string cellBackground(int index);

  protected:
    void initView();

    std::array<MedalItem*, kSlots> m_cells{};
};
