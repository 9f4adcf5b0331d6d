// Any text as a song file: loaded through the catalogue, then sequenced to its end.
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongNoteModel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/TempAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tftest::TempAssets* assets = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        auto* made = new tftest::TempAssets();
        made->write("data/song_list.csv",
                    "index,id,file,unlock_type,unlock_val,tiles,score,bpm,icon,hard,mall,new\n"
                    "1,1,fuzz.json,0,0,10,10,120,1,1,0,0\n");
        GameInitManager::getInstance()->reload();
        return made;
    }();
    assets->write("song/fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    SongManager::destroyInstance();
    SongManager* songs = SongManager::getInstance();
    songs->loadSong(1);
    std::vector<SongNoteModel*> accompaniment;
    SongNoteModel merge;
    // Every tile hands out at least one main note, so the song ends within its note count.
    for (int tiles = 0; tiles < 1000000 && songs->nextTile(accompaniment, merge); ++tiles) {
    }
    tf::AutoreleasePool::getInstance()->clear();
    return 0;
}
