// Any text through the Base64 reader of stored counters and encoded song files; whatever it decodes, the
// writer's text decodes back to the same bytes.
#include <cstdint>
#include <string>

#include "frame/ZarnCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string bytes = zarnParseData(text);
    if (bytes.size() > size) __builtin_trap();
    const std::string again = zarnSaveData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size()));
    if (zarnParseData(again) != bytes) __builtin_trap();
    return 0;
}
