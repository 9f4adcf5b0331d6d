// Any text as the host stand-ins' settings file: read through the file reader over the defaults, then the
// note path it gives formatted as the note player formats it. Values stay within their ranges and the
// note path format never holds a conversion other than its one %s.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "desktop/host/HostSettings.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        char name[] = "/tmp/tf-fuzz-host-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    tf::HostSettings settings;
    tf::HostSettings::loadFile(path, settings);
    if (settings.totalMemoryMB < -1 || settings.freeMemoryMB < -1) __builtin_trap();
    const size_t at = settings.notePathFormat.find('%');
    if (at != std::string::npos && (settings.notePathFormat.compare(at, 2, "%s") != 0 ||
                                    settings.notePathFormat.find('%', at + 2) != std::string::npos))
        __builtin_trap();
    const std::string note = tf::formatString(settings.notePathFormat.c_str(), "c1");
    return note.empty() && !settings.notePathFormat.empty() ? 1 : 0;
}
