// Reads a sound file's bytes for the backends, so every sound goes through one place.
#pragma once

#include <string>
#include <vector>

namespace tf {

// Reads the whole file, found through the search paths (absolute paths as they are); false with a log
// line when it is missing or empty.
bool readAudioFile(const std::string& path, std::vector<unsigned char>& out);

}  // namespace tf
