// The engine's table view alone, scrolled at 3,000 points a second: 300 rows of 720 x 80 (a background strip
// and two pictures, refilled on reuse), one whole frame (update and draw on the null renderer) an iteration.
// The effects benchmark runs it, and the song list's benchmark measures itself against it.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableView.h"

namespace tf {
namespace bench {

// Rows of 720 x 80: a background strip and two pictures, refilled on reuse.
class TableRows : public TableViewDataSource {
  public:
    explicit TableRows(Texture2D* texture) : m_texture(texture) {}
    Size cellSizeForTable(TableView*) override { return Size(720, 80); }
    ssize_t numberOfCellsInTableView(TableView*) override { return 300; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            cell->addChild(LayerColor::create(Color4B(40, 40, 60, 255), 720, 76), 0, "strip");
            for (int i = 0; i < 2; ++i) {
                Sprite* s = Sprite::createWithTexture(m_texture);
                s->setPosition(60 + i * 600, 40);
                cell->addChild(s, 1);
            }
        }
        cell->getChildByName("strip")->setOpacity(static_cast<uint8_t>(120 + idx % 100));
        return cell;
    }

  private:
    Texture2D* m_texture;
};

inline void runTableViewScroll(benchmark::State& state) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    RefPtr<Texture2D> texture = Texture2D::createWithImage(Image(64, 64));
    TableRows rows(texture.get());
    TableView* table = TableView::create(&rows, Size(720, 1280));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setBounceable(false);
    scene->addChild(table);
    table->reloadData();
    const float top = table->minContainerOffset().y;
    float y = top, step = 3000.0f / 60.0f;
    for (auto _ : state) {
        y += step;
        if (y > 0.0f || y < top) {  // back and forth between the ends
            step = -step;
            y += 2 * step;
        }
        table->setContentOffset(Vec2(0, y));
        h.step(1);
    }
    state.counters["cells_live"] = static_cast<double>(table->getVisibleCells().size());
}
}  // namespace bench
}  // namespace tf
