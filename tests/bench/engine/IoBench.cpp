// Storage and file-read costs: one committed set in the SQLite store against rewriting a whole settings
// file of 300 keys atomically for each set, and a 2 MB read through the decode hook. Prints the ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "support/ScopedTempDir.h"

using tf::FileUtils;
using tf::SqliteKeyValueStore;
using tf::testing_support::ScopedTempDir;

namespace {

constexpr int kSettingsKeys = 300;

std::string keyName(int i) { return "setting_key_" + std::to_string(i); }

void BM_SqliteSetInt(benchmark::State& state) {
    ScopedTempDir dir;
    auto store = SqliteKeyValueStore::open(dir.file("bench.sqlite"));
    for (int i = 0; i < kSettingsKeys; ++i) store->set(keyName(i), "0");
    int n = 0;
    for (auto _ : state) {
        store->set(keyName(n % kSettingsKeys), std::to_string(n));
        ++n;
    }
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString(benchmark::State& state) {
    ScopedTempDir dir;
    auto store = SqliteKeyValueStore::open(dir.file("bench.sqlite"));
    for (int i = 0; i < kSettingsKeys; ++i) store->set(keyName(i), "");
    // About the size of the stored analytics queue and the Base64 counters.
    std::string value(120, 'Q');
    int n = 0;
    for (auto _ : state) {
        value[n % value.size()] = static_cast<char>('A' + n % 26);
        store->set(keyName(n % kSettingsKeys), value);
        ++n;
    }
}
BENCHMARK(BM_SqliteSetString);

// The alternative: keep every setting in one file and write it out whole (temp file, fsync, rename)
// on each set.
void BM_RewriteWholeSettingsFile(benchmark::State& state) {
    ScopedTempDir dir;
    std::map<std::string, std::string> values;
    for (int i = 0; i < kSettingsKeys; ++i) values[keyName(i)] = std::to_string(i * 7);
    FileUtils* fu = FileUtils::getInstance();
    const std::string path = dir.file("settings.txt");
    int n = 0;
    for (auto _ : state) {
        values[keyName(n % kSettingsKeys)] = std::to_string(n);
        std::string text;
        for (const auto& kv : values) text += kv.first + "=" + kv.second + "\n";
        fu->writeStringToFile(text, path);
        ++n;
    }
}
BENCHMARK(BM_RewriteWholeSettingsFile);

void xorUnscramble(const std::string&, unsigned char* buffer, std::uint64_t& length, int key) {
    static const char kTrailer[] = "dataencrypto";
    if (length < 12 || std::memcmp(buffer + length - 12, kTrailer, 12) != 0) return;
    length -= 12;
    for (std::uint64_t i = 0; i < length; ++i) buffer[i] ^= static_cast<unsigned char>(key);
}

void BM_ReadTwoMegabytesThroughTheDecodeHook(benchmark::State& state) {
    ScopedTempDir dir;
    std::string bytes(2 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) ^ 0x5A);
    dir.write("big.png", bytes + "dataencrypto");
    FileUtils* fu = FileUtils::getInstance();
    fu->setDataDecodeFun(xorUnscramble);
    fu->setEnableDataCrypto("png", 0x5A);
    const std::string path = dir.file("big.png");
    for (auto _ : state) {
        std::vector<unsigned char> data = fu->getDataFromFile(path);
        benchmark::DoNotOptimize(data.data());
        if (data.size() != bytes.size()) state.SkipWithError("decoded size is wrong");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    fu->setDataDecodeFun(nullptr);
}
BENCHMARK(BM_ReadTwoMegabytesThroughTheDecodeHook);

// Prints as the console does and keeps each benchmark's time per iteration for the ratio.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto has = [&](const char* name) { return reporter.times.count(name) > 0; };
    if (has("BM_RewriteWholeSettingsFile")) {
        double rewrite = reporter.times["BM_RewriteWholeSettingsFile"];
        for (const char* name : {"BM_SqliteSetInt", "BM_SqliteSetString"}) {
            if (!has(name)) continue;
            std::printf("whole-file rewrite of %d keys / %s: %.1f x (%.1f us against %.1f us)\n",
                        kSettingsKeys, name, rewrite / reporter.times[name], rewrite / 1000.0,
                        reporter.times[name] / 1000.0);
        }
    }
    return 0;
}
