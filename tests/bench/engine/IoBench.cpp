// Storage and file-read costs: one committed set in the key-value store against rewriting a whole settings
// file of 300 keys atomically for each set, compared at equal durability, and a 2 MB read through the
// decode hook. Each figure is the median of repetitions; the ratios printed at the end say which pair
// they compare:
//   survives a crash or a kill:  the store as configured (WAL, synchronous NORMAL: no fsync per set)
//                                against a rewrite to a temporary file renamed into place (no fsync);
//   survives a power cut too:    SQLite in WAL with synchronous FULL (fsync per commit) against the
//                                rewrite with fsync of the file and of its folder (what FileUtils does).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>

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
BENCHMARK(BM_SqliteSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_SqliteSetString)->Repetitions(5)->ReportAggregatesOnly(true);

// SQLite itself at power-cut durability: WAL with an fsync at every commit, one autocommitted upsert a set.
void BM_SqliteFullSyncSet(benchmark::State& state) {
    ScopedTempDir dir;
    sqlite3* db = nullptr;
    if (sqlite3_open(dir.file("full.sqlite").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("sqlite3_open failed");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE kv (k TEXT PRIMARY KEY, v TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (k, v) VALUES (?1, ?2)", -1, &upsert, nullptr);
    int n = 0;
    for (auto _ : state) {
        const std::string key = keyName(n % kSettingsKeys), value = std::to_string(n);
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(upsert);
        ++n;
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteFullSyncSet)->Repetitions(5)->ReportAggregatesOnly(true);

// The alternative: keep every setting in one file and write it out whole on each set, to a temporary file
// renamed into place; with `fsync` the file and its folder are synced as well (power-cut durable).
void rewriteSettings(benchmark::State& state, bool fsync) {
    ScopedTempDir dir;
    std::map<std::string, std::string> values;
    for (int i = 0; i < kSettingsKeys; ++i) values[keyName(i)] = std::to_string(i * 7);
    const std::string path = dir.file("settings.txt"), temp = path + ".tmp";
    int n = 0;
    for (auto _ : state) {
        values[keyName(n % kSettingsKeys)] = std::to_string(n);
        std::string text;
        for (const auto& kv : values) text += kv.first + "=" + kv.second + "\n";
        if (fsync) {
            if (!FileUtils::getInstance()->writeStringToFile(text, path)) state.SkipWithError("write failed");
        } else {
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) state.SkipWithError("write failed");
        }
        ++n;
    }
}
void BM_RewriteWholeSettingsFile(benchmark::State& state) { rewriteSettings(state, false); }
BENCHMARK(BM_RewriteWholeSettingsFile)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_RewriteWholeSettingsFileSynced(benchmark::State& state) { rewriteSettings(state, true); }
BENCHMARK(BM_RewriteWholeSettingsFileSynced)->Repetitions(5)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_ReadTwoMegabytesThroughTheDecodeHook)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints as the console does and keeps each benchmark's median time per iteration for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ratio = [&](const char* what, const char* slow, const char* fast) {
        if (!reporter.medians.count(slow) || !reporter.medians.count(fast)) return;
        double a = reporter.medians[slow], b = reporter.medians[fast];
        std::printf("%s: %s / %s = %.1f x (median %.1f us against %.1f us)\n", what, slow, fast, a / b,
                    a / 1000.0, b / 1000.0);
    };
    std::printf("\nEqual durability, %d keys, medians of the repetitions:\n", kSettingsKeys);
    ratio("survives a crash or a kill", "BM_RewriteWholeSettingsFile", "BM_SqliteSetInt");
    ratio("survives a crash or a kill", "BM_RewriteWholeSettingsFile", "BM_SqliteSetString");
    ratio("survives a power cut", "BM_RewriteWholeSettingsFileSynced", "BM_SqliteFullSyncSet");
    return 0;
}
