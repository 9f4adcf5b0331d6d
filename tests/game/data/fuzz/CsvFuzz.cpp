// Any text through the CSV reader, every cell read back, also past the ends.
#include <cstdint>
#include <string>

#include "data/GCCsvHelper.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    GCCsvHelper csv;
    csv.resolveText(std::string(reinterpret_cast<const char*>(data), size));
    size_t total = 0;
    for (unsigned int row = 0; row <= csv.getRowCount(); ++row) {
        for (int column = 0; column <= csv.getColumnCount(); ++column) {
            total += csv.getData(row, static_cast<unsigned int>(column)).size();
        }
    }
    return total == static_cast<size_t>(-1) ? 1 : 0;
}
