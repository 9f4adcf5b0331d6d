// Any text as a score of the older song format, through the converter: a malformed input writes nothing;
// whatever it does write is a song file the game itself reads.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "data/CMSongConverter.h"
#include "data/SongManager.h"
#include "engine/io/FileUtils.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tftest::FuzzStage& stage = tftest::FuzzStage::get();
    stage.write("legacy/fuzz.json", data, size);
    const std::string output = tf::FileUtils::getInstance()->getWritablePath() + "converted.json";
    std::remove(output.c_str());
    CMSongConverter::getInstance()->convert("legacy/fuzz.json", output);
    std::ifstream in(output, std::ios::binary);
    if (in) {
        // The converted song goes through the game's own reader as the catalogue's first song.
        stage.write("song/trial.json", std::string(std::istreambuf_iterator<char>(in), {}));
        stage.restart();
        SongManager::getInstance()->loadSong(1);
    }
    stage.finish();
    return 0;
}
