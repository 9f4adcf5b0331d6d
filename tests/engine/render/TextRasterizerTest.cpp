// Text drawing: boxes that grow with the text, wrapping and alignment inside dimensions, outlines, and
// fallback fonts that give real glyphs for scripts the label's font lacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/TextRasterizer.h"

using namespace tf;

namespace {

const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TextDefinition def(float size = 24) {
    TextDefinition d;
    d.fontFile = kLatinFont;
    d.fontSize = size;
    return d;
}

// The smallest rectangle (x0, y0, x1, y1 exclusive) holding pixels with some alpha; all -1 when none.
struct Ink {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    bool empty() const { return x0 < 0; }
};
Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if ((image.getPixel(x, y) & 0xFF) > 40) {
                if (ink.empty()) {
                    ink.x0 = ink.x1 = x;
                    ink.y0 = ink.y1 = y;
                }
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x + 1);
                ink.y1 = std::max(ink.y1, y + 1);
            }
    return ink;
}

bool hasFont(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

}  // namespace

TEST(TextRasterizer, BoxIsNonEmptyAndGrowsWithTheText) {
    Image shortText, longText, twoLines;
    ASSERT_TRUE(TextRasterizer::render("Tap", def(), shortText));
    ASSERT_TRUE(TextRasterizer::render("Tap the tiles", def(), longText));
    ASSERT_TRUE(TextRasterizer::render("Tap\nthe tiles", def(), twoLines));
    EXPECT_FALSE(inkOf(shortText).empty());
    EXPECT_GT(longText.getWidth(), shortText.getWidth());
    EXPECT_EQ(longText.getHeight(), shortText.getHeight());
    EXPECT_GT(twoLines.getHeight(), shortText.getHeight() * 3 / 2);
    EXPECT_LT(twoLines.getWidth(), longText.getWidth());

    Image empty;
    EXPECT_TRUE(TextRasterizer::render("", def(), empty));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(TextRasterizer, TextIsPlacedByTheAlignmentInsideItsDimensions) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        int expectX;  // where the ink should start or end: -1 left edge, 0 centred, 1 right edge
        int expectY;
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, -1, -1},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0, 0},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 1, 1},
    };
    for (const Case& c : cases) {
        TextDefinition d = def(20);
        d.dimensions = Size(300, 120);
        d.hAlign = c.h;
        d.vAlign = c.v;
        Image image;
        ASSERT_TRUE(TextRasterizer::render("Score", d, image));
        ASSERT_EQ(image.getWidth(), 300);
        ASSERT_EQ(image.getHeight(), 120);
        Ink ink = inkOf(image);
        ASSERT_FALSE(ink.empty());
        int cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
        if (c.expectX < 0) {
            EXPECT_LT(ink.x0, 8);
        }
        if (c.expectX == 0) {
            EXPECT_NEAR(cx, 150, 6);
        }
        if (c.expectX > 0) {
            EXPECT_GT(ink.x1, 292);
        }
        if (c.expectY < 0) {
            EXPECT_LT(ink.y0, 12);
        }
        if (c.expectY == 0) {
            EXPECT_NEAR(cy, 60, 8);
        }
        if (c.expectY > 0) {
            EXPECT_GT(ink.y1, 100);
        }
    }
}

TEST(TextRasterizer, WrapsWordsToTheBoxWidth) {
    TextDefinition d = def(20);
    d.dimensions = Size(120, 0);
    Image wrapped;
    ASSERT_TRUE(TextRasterizer::render("one two three four five", d, wrapped));
    EXPECT_EQ(wrapped.getWidth(), 120);
    Image oneLine;
    ASSERT_TRUE(TextRasterizer::render("one", def(20), oneLine));
    EXPECT_GE(wrapped.getHeight(), oneLine.getHeight() * 3);
    // A word longer than the box is broken rather than drawn past the edge.
    Image longWord;
    ASSERT_TRUE(TextRasterizer::render("abcdefghijklmnopqrstuvwxyz", d, longWord));
    EXPECT_GE(longWord.getHeight(), oneLine.getHeight() * 2);
}

TEST(TextRasterizer, OutlineDrawsAroundTheLettersInItsColour) {
    TextDefinition d = def(32);
    d.color = Color4B(255, 255, 255, 255);
    d.outlineSize = 3;
    d.outlineColor = Color4B(255, 0, 0, 255);
    Image outlined, plain;
    ASSERT_TRUE(TextRasterizer::render("O", d, outlined));
    ASSERT_TRUE(TextRasterizer::render("O", def(32), plain));
    EXPECT_EQ(outlined.getWidth(), plain.getWidth() + 6);
    int red = 0, white = 0;
    for (int y = 0; y < outlined.getHeight(); ++y)
        for (int x = 0; x < outlined.getWidth(); ++x) {
            uint32_t p = outlined.getPixel(x, y);
            if (p == 0xFF0000FFu) ++red;
            if (p == 0xFFFFFFFFu) ++white;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST(TextRasterizer, FallbackFontsDrawRealGlyphsForOtherScripts) {
    // A font that lacks a character draws the same empty box for every such character; real glyphs differ.
    struct Case {
        const char* script;
        const char* a;
        const char* b;
        const char* needs;
    };
    const Case cases[] = {
        {"Chinese", "中", "文", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"Japanese", "あ", "カ", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"Korean", "한", "국", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"Thai", "ก", "ข", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"},
        {"Arabic", "ب", "ج", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"},
        {"Cyrillic", "Ж", "Щ", kLatinFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        if (!hasFont(c.needs)) {
            ADD_FAILURE() << "font " << c.needs << " is not installed (packages.txt lists it)";
            continue;
        }
        Image a, b;
        ASSERT_TRUE(TextRasterizer::render(c.a, def(32), a));
        ASSERT_TRUE(TextRasterizer::render(c.b, def(32), b));
        ASSERT_FALSE(inkOf(a).empty());
        EXPECT_NE(a.getData(), b.getData());
    }
}

TEST(TextRasterizer, WithoutFallbacksMissingGlyphsAllLookAlike) {
    // The check above relies on this: the label's own font draws one and the same box for both.
    const std::vector<std::string> saved = TextRasterizer::getFallbackFonts();
    TextRasterizer::setFallbackFonts({});
    Image a, b;
    ASSERT_TRUE(TextRasterizer::render("中", def(32), a));
    ASSERT_TRUE(TextRasterizer::render("文", def(32), b));
    TextRasterizer::setFallbackFonts(saved);
    EXPECT_EQ(a.getData(), b.getData());
}

TEST(TextRasterizer, MissingFontFallsBackAndBrokenUtf8IsDrawn) {
    TextDefinition d = def();
    d.fontFile = "fonts/does-not-exist.ttf";
    Image image;
    ASSERT_TRUE(TextRasterizer::render("still drawn \xC3(\xFF", d, image));
    EXPECT_FALSE(inkOf(image).empty());
}

TEST(TextRasterizer, LinesAreReorderedIntoScreenOrder) {
    // Arabic letters: U+0628 beh, U+062C jeem, U+062D hah, U+0631 reh, U+0645 meem, U+0627 alef.
    struct Case {
        const char* name;
        std::u32string logical;
        std::u32string visual;
    };
    const Case cases[] = {
        {"Arabic sentence ending with !", U"\u0645\u0631\u062D\u0628\u0627!",
         U"!\u0627\u0628\u062D\u0631\u0645"},
        {"Arabic with a number inside", U"\u0628 123 \u062C", U"\u062C 123 \u0628"},
        {"Arabic with a Latin word and !", U"\u0628 Tap!", U"!Tap \u0628"},
        {"Latin sentence", U"Tap the tiles (fast)!", U"Tap the tiles (fast)!"},
        {"Latin first, then Arabic", U"Go \u0628\u062C!", U"Go \u062C\u0628!"},
        {"no strong character", U"123 !", U"123 !"},
        {"empty", U"", U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visualOrder(c.logical), c.visual);
    }
}

TEST(TextRasterizer, ArabicExclamationMarkIsDrawnOnTheLeft) {
    // The same word with and without a closing "!": the word keeps its place at the right and the mark
    // takes the extra room on the left.
    const char* word = "\u0645\u0631\u062D\u0628";
    Image with, without;
    ASSERT_TRUE(TextRasterizer::render(std::string(word) + "!", def(32), with));
    ASSERT_TRUE(TextRasterizer::render(word, def(32), without));
    ASSERT_EQ(with.getHeight(), without.getHeight());
    ASSERT_GT(with.getWidth(), without.getWidth());
    const int extra = with.getWidth() - without.getWidth();
    auto alphaDiff = [&](int offset) {
        long sum = 0;
        for (int y = 0; y < without.getHeight(); ++y)
            for (int x = 0; x < without.getWidth(); ++x)
                sum += std::abs(static_cast<int>(with.getPixel(x + offset, y) & 0xFF) -
                                static_cast<int>(without.getPixel(x, y) & 0xFF));
        return sum;
    };
    EXPECT_LT(alphaDiff(extra) * 4, alphaDiff(0));
    bool leftInk = false;
    for (int y = 0; y < with.getHeight(); ++y)
        for (int x = 0; x < extra; ++x) leftInk = leftInk || (with.getPixel(x, y) & 0xFF) > 40;
    EXPECT_TRUE(leftInk);
}

TEST(TextRasterizer, PreferFaceMovesTheLanguagesCjkFaceAheadOfTheOthers) {
    const std::vector<std::string> list = {"/f/NotoSansCJKsc-Regular.otf", "/f/NotoSansCJKtc-Regular.otf",
                                           "/f/NotoSansCJKjp-Regular.otf", "/f/NotoSansArabic-Regular.ttf"};
    const struct {
        std::vector<std::string> fallbacks;
        std::string face;
        std::vector<std::string> expected;
    } cases[] = {
        {list, "CJKtc", {list[1], list[0], list[2], list[3]}},
        {list, "CJKjp", {list[2], list[0], list[1], list[3]}},
        {list, "CJKsc", list},
        {list, "CJKkr", list},  // no such face: the order stays
        {list, "", list},
        {{"/f/DejaVuSans.ttf", list[0], list[1]}, "CJKtc", {"/f/DejaVuSans.ttf", list[1], list[0]}},
        {{}, "CJKtc", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tf::TextRasterizer::preferFace(c.fallbacks, "NotoSansCJK", c.face), c.expected) << c.face;
}
