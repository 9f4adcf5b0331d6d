// Draws text into a picture with SDL2_ttf: line breaks, word wrap inside a box, alignment, an outline, and
// fallback fonts for the characters the label's own font lacks (Chinese, Japanese, Korean, Thai, Arabic...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace tf {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextDefinition {
    std::string fontFile;  // found through the file access's search paths
    float fontSize = 12.0f;
    // A zero width means one line per line break with no wrapping; a zero height means as tall as the text.
    Size dimensions;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    Color4B color = Color4B::WHITE;
    int outlineSize = 0;  // pixels; 0 draws no outline
    Color4B outlineColor = Color4B::BLACK;
};

// The characters of UTF-8 text; a broken byte reads as U+FFFD and is stepped over.
std::vector<uint32_t> utf8ToCodepoints(const std::string& utf8);

// One line's characters in the order they stand on screen from left to right, by the Unicode bidirectional
// algorithm: the paragraph runs right to left when its first strong character is right-to-left (Arabic,
// Hebrew), left to right otherwise. Brackets are not mirrored here; the shaper mirrors them in
// right-to-left runs.
std::u32string visualOrder(const std::u32string& line);

class TextRasterizer {
  public:
    // The text drawn into `out` (straight alpha, rows from the top). An empty text gives an empty picture
    // and true. False with a log line when no font at all can be opened; a missing label font falls back
    // to the first fallback font.
    static bool render(const std::string& utf8, const TextDefinition& def, Image& out);
    // Fonts tried, in order, for a character the label's font does not have. Defaults to the system's Noto
    // and DejaVu fonts that exist here.
    static void setFallbackFonts(const std::vector<std::string>& paths);
    static const std::vector<std::string>& getFallbackFonts();
    // `fallbacks` with the first font whose file name holds `face` moved ahead of every other font whose
    // file name holds `family` (say the Japanese CJK face ahead of the other CJK faces, so Han characters
    // take their Japanese forms); the same list when no font holds `face`.
    static std::vector<std::string> preferFace(const std::vector<std::string>& fallbacks,
                                               const std::string& family, const std::string& face);
    // Closes every open font (shutdown, tests).
    static void closeFonts();
};

}  // namespace tf
