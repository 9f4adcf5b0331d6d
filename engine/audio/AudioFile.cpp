// Whole-file reads of sound files.
#include "engine/audio/AudioFile.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace tf {

bool readAudioFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        TF_LOGW("audio: cannot open \"%s\"", path.c_str());
        return false;
    }
    unsigned char buffer[16384];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    std::fclose(file);
    if (out.empty()) {
        TF_LOGW("audio: \"%s\" is empty", path.c_str());
        return false;
    }
    return true;
}

}  // namespace tf
