// Whole-file reads of sound files, through the engine's file access.
#include "engine/audio/AudioFile.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace tf {

bool readAudioFile(const std::string& path, std::vector<unsigned char>& out) {
    // Asset paths such as "audio/error_piano.mp3" are found through the search paths, and the bytes
    // pass the decode hook like every other asset read; a missing file is logged there.
    out = FileUtils::getInstance()->getDataFromFile(path);
    if (out.empty()) {
        if (!FileUtils::getInstance()->fullPathForFilename(path).empty())
            TF_LOGW("audio: \"%s\" is empty or unreadable", path.c_str());
        return false;
    }
    return true;
}

}  // namespace tf
