// A layer of the demo scene showing the engine's effects: a table view of rows with buttons that glides
// up and down by itself (and scrolls by hand), tile-press particle bursts, and two armatures playing.
#pragma once

#include "engine/nodes/Layer.h"
#include "engine/ui/TableView.h"

namespace tf {

class EffectsShowcase : public Layer, public TableViewDataSource, public TableViewDelegate {
  public:
    TF_CREATE_FUNC(EffectsShowcase)
    bool init() override;
    void update(float dt) override;

    Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

  private:
    void burst(float dt);

    TableView* m_table = nullptr;
    float m_glide = 160.0f;  // points a second, up or down
    float m_idle = 3.0f;     // seconds since a finger last moved the list
    int m_bursts = 0;
};

}  // namespace tf
