// The stage the game-data fuzz targets run on: logs silenced, a memory store, a throw-away asset root with
// a two-song catalogue, and for each input the player data dropped so it is read again from what the
// input wrote, as a restart of the game reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/GameInitManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "support/PlayerDataReset.h"
#include "support/TempAssets.h"

namespace tftest {

class FuzzStage {
  public:
    // Made on the first call and kept for the process (libFuzzer never returns from its loop).
    static FuzzStage& get() {
        static FuzzStage* stage = new FuzzStage();
        return *stage;
    }

    void write(const std::string& relative, const std::uint8_t* data, std::size_t size) const {
        m_assets.write(relative, std::string(reinterpret_cast<const char*>(data), size));
    }
    void write(const std::string& relative, const std::string& text) const { m_assets.write(relative, text); }

    // A fresh empty store and player data that will be read again on its next use.
    void restart() const {
        dropPlayerData();
        tf::UserDefault::destroyInstance();
        GameInitManager::getInstance()->reload();
    }
    // What every input leaves behind goes: autoreleased objects and the player data.
    void finish() const {
        dropPlayerData();
        tf::AutoreleasePool::getInstance()->clear();
    }

  private:
    FuzzStage() {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        // The shipped data tables stand behind what an input writes.
        tf::FileUtils::getInstance()->addSearchPath(TF_SOURCE_DIR "/assets");
        m_assets.write("data/song_list.csv",
                       "index,id,file,unlock_type,unlock_val,tiles,score,bpm,icon,hard,mall,new\n"
                       "0,1,trial.json,0,0,100,100,120,1,1,0,0\n"
                       "1,2,two.json,1,200,30,40,120,1,1,0,0\n");
        m_assets.write("data/song_name.csv", "id,en\n1,Trial\n2,Two\n");
        m_assets.write("data/init.json", "{\"revive_max_times\":3,\"revive_diamond_cost\":[5,10,20]}");
    }
    TempAssets m_assets;
};

}  // namespace tftest
