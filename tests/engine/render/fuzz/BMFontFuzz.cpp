// Any text through the .fnt reader, then every character and a kerning pair looked up.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/BMFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    tf::BMFont font;
    if (!font.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.fnt")) return 0;
    if (font.getLineHeight() <= 0 || font.getPageFile().empty()) __builtin_trap();
    for (uint32_t c = 0; c < 256; ++c) {
        const tf::BMFontGlyph* g = font.glyph(c);
        if (g && (g->rect.size.width < 0 || g->rect.size.height < 0)) __builtin_trap();
        font.kerning(c, 'A');
    }
    return 0;
}
