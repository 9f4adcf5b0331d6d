// Any text through the string-table reader, then every key looked up.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "frame/CStrinCfg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    CStrinCfg::setStringFile("no/such/file.xml");
    CStrinCfg table;
    int taken = table.loadFromText(reinterpret_cast<const char*>(data), size);
    if (taken > 0 && table.size() == 0) __builtin_trap();
    return table["loading"].empty() ? 1 : 0;
}
