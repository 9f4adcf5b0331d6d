// The song list's songs tab of 300 songs scrolled at 3,000 points a second, a whole frame (update and draw
// on the null renderer) an iteration, next to the engine's table view alone scrolled the same way; the
// program ends by printing the list's frame time as a multiple of the table's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/engine/TableScrollBench.h"
#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/DataDecode.h"
#include "frame/MultiLanguageManager.h"
#include "frame/qorUITableView.h"
#include "level/LevelLayer.h"
#include "support/TempAssets.h"

namespace {

void BM_EngineTableScrollFrame(benchmark::State& state) { tf::bench::runTableViewScroll(state); }
BENCHMARK(BM_EngineTableScrollFrame)->Unit(benchmark::kMicrosecond);

// A catalogue of the trial song and 299 songs for gold, diamonds or a video over the shipped pictures.
std::unique_ptr<tftest::TempAssets> longCatalogue() {
    auto assets = std::make_unique<tftest::TempAssets>();
    std::string csv = "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n";
    csv += "0,1,tiny.json,0,0,12,12,120,0,0,0,0\n";
    for (int i = 1; i < 300; ++i)
        csv += std::to_string(i) + "," + std::to_string(1000 + i) + ",tiny.json," +
               std::to_string(1 + i % 3) + "," + std::to_string(50 + i) + ",12,12,120," +
               std::to_string(i % 6) + "," + std::to_string(i % 4) + ",0,0\n";
    assets->write("data/song_list.csv", csv);
    tf::FileUtils::getInstance()->addSearchPath(TF_ASSETS_DIR);
    return assets;
}

void BM_SongListScrollFrame(benchmark::State& state) {
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    std::unique_ptr<tftest::TempAssets> assets = longCatalogue();
    qor_InstallDataDecode();
    GameInitManager::getInstance()->reload();
    {
        tf::TestHarness h;
        MultiLanguageManager::getInstance()->init("data/language_support.json");
        for (const char* atlas : {"img/home.plist", "img/home_2.plist", "img/home_3.plist", "img/game.plist"})
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        tf::Scene* scene = tf::Scene::create();
        h.runScene(scene);
        auto* page = new LevelLayer();
        if (!page->init()) {
            delete page;
            state.SkipWithError("the page could not be built");
            return;
        }
        page->autorelease();
        scene->addChild(page);
        h.step(1);
        tf::TableView* table = page->getTable()->getTableView();
        const float top = table->minContainerOffset().y;
        float y = top, step = 3000.0f / 60.0f;
        for (auto _ : state) {
            y += step;
            if (y > 0.0f || y < top) {  // back and forth between the ends
                step = -step;
                y += 2 * step;
            }
            table->setContentOffset(tf::Vec2(0, y));
            h.step(1);
        }
        state.counters["rows"] = static_cast<double>(page->getRows().size());
        state.counters["cells_live"] = static_cast<double>(table->getVisibleCells().size());
    }
    tf::SpriteFrameCache::destroyInstance();
    SongRecordManager::destroyInstance();
    SongManager::destroyInstance();
    GameData::destroyInstance();
}
BENCHMARK(BM_SongListScrollFrame)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time an iteration (real time, microseconds) besides the usual output.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto list = reporter.times.find("BM_SongListScrollFrame");
    const auto table = reporter.times.find("BM_EngineTableScrollFrame");
    if (list != reporter.times.end() && table != reporter.times.end() && table->second > 0)
        std::printf("song list frame / engine table frame: %.2f us / %.2f us = %.1fx\n", list->second,
                    table->second, list->second / table->second);
    benchmark::Shutdown();
    return 0;
}
