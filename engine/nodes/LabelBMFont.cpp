// Bitmap-font labels.
#include "engine/nodes/LabelBMFont.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/QuadList.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace tf {

// Lays out text from a bitmap font's glyphs and draws them from the font's page picture.
// Initialisation reads and parses the font, loads the picture and runs the first layout; later
// text changes run layout again. Layout first walks the text to find pen positions and line
// widths, then builds the quads and the content size. Drawing reuses those quads with the current
// colour and opacity.
LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    auto* label = new (std::nothrow) LabelBMFont();
    if (label && label->initWithString(text, fntFile, width, alignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

LabelBMFont::~LabelBMFont() { safeRelease(m_texture); }

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    std::string source = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (source.empty()) {
        TF_LOGW("LabelBMFont: cannot read font '%s'", fntFile.c_str());
        return false;
    }
    auto font = std::make_shared<BMFont>();
    if (!font->parse(source, fntFile)) return false;
    size_t slash = fntFile.find_last_of('/');
    // The page file is taken relative to the font's folder: "fonts/a.fnt" with page "a.png" loads
    // "fonts/a.png".
    std::string picture =
        (slash == std::string::npos ? "" : fntFile.substr(0, slash + 1)) + font->getPageFile();
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (texture == nullptr) {
        TF_LOGW("LabelBMFont: font '%s' has no picture '%s'", fntFile.c_str(), picture.c_str());
        return false;
    }
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_font = font;
    safeAssign(m_texture, texture);
    m_width = std::max(0.0f, width);
    m_alignment = alignment;
    m_text = text;
    // Called directly rather than through setString, which would return early for empty text and
    // leave the content size unset. Font and texture must already be in place.
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void LabelBMFont::layout() {
    m_quads.clear();
    const float tw = static_cast<float>(m_texture->getPixelsWide()),
                th = static_cast<float>(m_texture->getPixelsHigh());
    const float lineHeight = static_cast<float>(m_font->getLineHeight());
    // Lines first (pen positions from the top-left), then placed once the widest line is known.
    struct Placed {
        const BMFontGlyph* glyph;
        float x;
        int line;
    };
    std::vector<Placed> placed;
    // Starts with one line, so empty text is one line high and max_element below always has an
    // element.
    std::vector<float> lineWidths(1, 0.0f);
    float pen = 0;
    uint32_t previous = 0;
    for (uint32_t cp : utf8ToCodepoints(m_text)) {
        if (cp == '\n') {
            lineWidths.push_back(0.0f);
            pen = 0;
            previous = 0;
            continue;
        }
        const BMFontGlyph* g = m_font->glyph(cp);
        // A skipped character neither moves the pen nor becomes previous, so kerning pairs the
        // glyphs on either side of it.
        if (g == nullptr) continue;
        if (g->rect.getMaxX() > tw || g->rect.getMaxY() > th) continue;  // outside the picture
        // Kerning shifts the pen before the glyph is placed: with advances of 10 and a kerning of
        // -1, the second glyph starts at 9 and the line ends at 19.
        pen += static_cast<float>(m_font->kerning(previous, cp));
        placed.push_back({g, pen, static_cast<int>(lineWidths.size()) - 1});
        pen += static_cast<float>(g->xAdvance);
        lineWidths.back() = std::max(lineWidths.back(), pen);
        previous = cp;
    }
    // The given width is a minimum, not a wrapping limit: a longer line widens the label.
    float width = std::max(m_width, *std::max_element(lineWidths.begin(), lineWidths.end()));
    float height = lineHeight * static_cast<float>(lineWidths.size());
    for (const Placed& p : placed) {
        // In a label 100 wide, a line of 60 leaves room 40, so it shifts by 20 when centred and by
        // 40 when right-aligned.
        float room = width - lineWidths[p.line];
        float shift = m_alignment == TextHAlignment::CENTER  ? room * 0.5f
                      : m_alignment == TextHAlignment::RIGHT ? room
                                                             : 0;
        const Rect& r = p.glyph->rect;
        float x0 = p.x + shift + p.glyph->xOffset, x1 = x0 + r.size.width;
        // Turns the font's downward offsets into upward node y. With two lines of height 20, a
        // glyph 12 high with yOffset 3 on the second line has yTop 40 - 20 - 3 = 17 and yBottom 5.
        float yTop = height - lineHeight * p.line - p.glyph->yOffset, yBottom = yTop - r.size.height;
        float u0 = r.origin.x / tw, u1 = r.getMaxX() / tw, vTop = r.origin.y / th, vBottom = r.getMaxY() / th;
        m_quads.push_back({Vec2(x0, yBottom), Color4B::WHITE, u0, vBottom});
        m_quads.push_back({Vec2(x1, yBottom), Color4B::WHITE, u1, vBottom});
        m_quads.push_back({Vec2(x0, yTop), Color4B::WHITE, u0, vTop});
        m_quads.push_back({Vec2(x1, yTop), Color4B::WHITE, u1, vTop});
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& transform) {
    // Vertices are stored white, so the displayed colour can change without a new layout.
    drawQuadList(renderer, m_texture, m_quads, transform, Color4B(m_displayedColor, m_displayedOpacity));
}

}  // namespace tf
