// Any bytes as the key-value store's file when the game starts: the store opens on it (a damaged file is
// moved aside and a fresh store begins) and then a write reads back, also after the store is opened again;
// or it is refused as unopenable and the file is left exactly as it was. Nothing crashes or is lost.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/SqliteKeyValueStore.h"

namespace {

const std::string& folder() {
    static const std::string made = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        char name[] = "/tmp/tf-fuzz-store-XXXXXX";
        const char* dir = mkdtemp(name);
        return std::string(dir ? dir : "/tmp");
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = folder() + "/settings.sqlite";
    for (const char* extra : {"", "-wal", "-shm"}) std::remove((path + extra).c_str());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        std::unique_ptr<tf::SqliteKeyValueStore> store = tf::SqliteKeyValueStore::open(path);
        if (!store) {
            // Refused as unopenable (SQLite reads some damage as an I/O error): the file stays as it was.
            std::ifstream in(path, std::ios::binary);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (kept != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
            return 0;
        }
        std::string value;
        store->get("gold", value);
        store->get("song_record_7", value);
        if (!store->set("fuzz", "written")) __builtin_trap();
        if (!store->get("fuzz", value) || value != "written") __builtin_trap();
    }
    std::unique_ptr<tf::SqliteKeyValueStore> again = tf::SqliteKeyValueStore::open(path);
    std::string value;
    if (!again || !again->get("fuzz", value) || value != "written") __builtin_trap();
    again.reset();
    const std::string aside = tf::SqliteKeyValueStore::lastMovedAsidePath();
    if (!aside.empty()) std::remove(aside.c_str());
    return 0;
}
