// A bitmap font read from the text .fnt format: line height, base line, the page picture, and for each
// character its rectangle in the picture, drawing offset and advance; kerning pairs.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"

namespace tf {

struct BMFontGlyph {
    Rect rect;  // in the page picture, top-left origin
    int xOffset = 0;
    int yOffset = 0;  // from the line's top down to the glyph's top
    int xAdvance = 0;
};

class BMFont {
  public:
    // Parses .fnt text. Lines that are not understood, and characters with bad numbers, are skipped with a
    // log line; false when there is no "common" line, no page 0 or no character at all.
    bool parse(const std::string& text, const std::string& nameForLog);

    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    // The page picture's file name as written in the file (relative to the .fnt's folder).
    const std::string& getPageFile() const { return m_pageFile; }
    // Null when the font has no such character.
    const BMFontGlyph* glyph(uint32_t codepoint) const;
    int kerning(uint32_t first, uint32_t second) const;

  private:
    int m_lineHeight = 0;
    int m_base = 0;
    std::string m_pageFile;
    std::unordered_map<uint32_t, BMFontGlyph> m_glyphs;
    std::unordered_map<uint64_t, int> m_kerning;
};

}  // namespace tf
