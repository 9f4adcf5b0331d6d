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
#include "bench/engine/TableScrollBench.h"

namespace tf {
namespace {

void BM_TableViewScrollFrame(benchmark::State& state) { bench::runTableViewScroll(state); }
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
