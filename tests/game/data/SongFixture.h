// A small catalogue and song files for the song pipeline tests; rebuilds SongManager over them.
#pragma once

#include <string>

#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "support/TempAssets.h"

namespace tftest {

constexpr const char* kCatalogueHeader =
    "index,id,file,unlock_type,unlock_val,tiles,score,bpm,icon,hard,mall,new\n";

// One catalogue row: id, file name and tempo, the rest fixed.
inline std::string catalogueRow(int index, int id, const std::string& file, const std::string& bpm) {
    return std::to_string(index) + "," + std::to_string(id) + "," + file + ",0,0,100,120," + bpm +
           ",1,1,0,0\n";
}

// A song file with one chapter of the given base beats and one period.
inline std::string songJson(int baseBeats, const std::string& main, const std::string& second) {
    return "{\"chapters\":[{\"bpm\":90,\"baseBeats\":" + std::to_string(baseBeats) +
           ",\"periods\":[{\"main\":\"" + main + "\",\"second\":\"" + second + "\"}]}]}";
}

class SongAssets : public TempAssets {
  public:
    SongAssets() { SongManager::destroyInstance(); }
    ~SongAssets() { SongManager::destroyInstance(); }
    // Rebuilds the manager (and the economy constants) from what has been written.
    SongManager* manager() {
        SongManager::destroyInstance();
        GameInitManager::getInstance()->reload();
        return SongManager::getInstance();
    }
};

}  // namespace tftest
