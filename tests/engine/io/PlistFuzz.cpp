// Fuzz target for the property-list reader: any bytes must parse without crashing, and whatever is read
// must survive the writer and a second read.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const char* text = reinterpret_cast<const char*>(data);
    tf::ValueMap map = tf::Plist::parseValueMap(text, size, "fuzz");
    tf::Plist::parseValueVector(text, size, "fuzz");
    if (!map.empty()) {
        std::string xml = tf::Plist::toXml(map);
        tf::ValueMap again = tf::Plist::parseValueMap(xml.data(), xml.size(), "fuzz-again");
        if (again.size() != map.size()) __builtin_trap();
    }
    return 0;
}
