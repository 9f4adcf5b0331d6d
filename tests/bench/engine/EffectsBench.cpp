// Effects hot paths, each a whole frame (update and draw on the null renderer): a table view of 300 cells
// scrolled at 3,000 points a second, and 20 particle systems of 200 particles.
#include <benchmark/benchmark.h>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableView.h"

namespace tf {
namespace {

// Rows of 720 x 80: a background strip and two pictures, refilled on reuse.
class Rows : public TableViewDataSource {
  public:
    explicit Rows(Texture2D* texture) : m_texture(texture) {}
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

void BM_TableViewScrollFrame(benchmark::State& state) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    RefPtr<Texture2D> texture = Texture2D::createWithImage(Image(64, 64));
    Rows rows(texture.get());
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
BENCHMARK(BM_TableViewScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_ParticlesFrame(benchmark::State& state) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    RefPtr<Texture2D> texture = Texture2D::createWithImage(Image(32, 32));
    RefPtr<SpriteFrame> frame = SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 32, 32));
    ParticleSystem::Config c;
    c.maxParticles = 200;
    c.life = 1.0f;
    c.lifeVar = 0.2f;
    c.emissionRate = 400.0f;
    c.speed = 120.0f;
    c.angleVar = 180.0f;
    c.gravity = Vec2(0, -100);
    c.startSize = 24.0f;
    c.endSize = 4.0f;
    c.startSpinVar = 90.0f;
    c.endColor = Color4F(1, 1, 1, 0);
    c.blend = BlendMode::Additive;
    for (int i = 0; i < 20; ++i) {
        ParticleSystem* p = ParticleSystem::createWithConfig(c, frame.get());
        p->setPosition(36.0f * i + 20, 640);
        scene->addChild(p);
    }
    h.step(90);  // pools full
    for (auto _ : state) h.step(1);
    state.counters["particles"] = 20 * 200;
}
BENCHMARK(BM_ParticlesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf

BENCHMARK_MAIN();
