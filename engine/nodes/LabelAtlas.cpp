// Char-map labels.
#include "engine/nodes/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/QuadList.h"
#include "engine/render/TextureCache.h"

namespace tf {

// Builds a label from a grid picture, one cell per byte of text. Initialisation checks the cell
// size and loads the picture, then setString turns the text into quads in node space and sets the
// content size. Drawing just passes these quads on with the current colour and opacity, so layout
// runs again only when the text changes.
LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    auto* label = new (std::nothrow) LabelAtlas();
    if (label && label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

LabelAtlas::~LabelAtlas() { safeRelease(m_texture); }

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    if (itemWidth <= 0 || itemHeight <= 0) {
        TF_LOGW("LabelAtlas: glyph size %d x %d for '%s' refused", itemWidth, itemHeight,
                charMapFile.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (texture == nullptr) {
        TF_LOGW("LabelAtlas: no picture '%s'", charMapFile.c_str());
        return false;
    }
    if (!Node::init()) return false;
    // Texture, cell size and first character must be set before setString, which divides by the
    // cell size and reads the texture.
    safeAssign(m_texture, texture);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startCharMap;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    m_text = "\x01";  // differs from any text, so the first setString lays out
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_quads.clear();
    // Whole cells only: a picture 100 wide with cells of 16 has 6 columns, and the remaining 4
    // pixels are unused.
    const int columns = m_texture->getPixelsWide() / m_itemWidth;
    const int rows = m_texture->getPixelsHigh() / m_itemHeight;
    const float tw = static_cast<float>(m_texture->getPixelsWide()),
                th = static_cast<float>(m_texture->getPixelsHigh());
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes above 127 from turning negative. A character of several UTF-8 bytes
        // is looked up byte by byte and takes one cell for each.
        int index = static_cast<unsigned char>(text[i]) - m_startChar;
        // The columns test guards the division and remainder below when the picture is narrower
        // than one cell.
        if (index < 0 || columns <= 0 || index >= columns * rows) {
            TF_LOGW("LabelAtlas: character '%c' is not in the char map", text[i]);
            continue;
        }
        // With cells of 16 x 32 in an 80 x 64 picture starting at '0', '7' has index 7, so column
        // 2 and row 1: u runs from 0.4 to 0.6 and v from 0.5 to 1.
        float u0 = static_cast<float>((index % columns) * m_itemWidth) / tw;
        float u1 = u0 + m_itemWidth / tw;
        float vTop = static_cast<float>((index / columns) * m_itemHeight) / th;
        float vBottom = vTop + m_itemHeight / th;
        // Placed by i, not by the number of quads, so a skipped character leaves a gap.
        float x0 = static_cast<float>(i * m_itemWidth), x1 = x0 + m_itemWidth,
              y1 = static_cast<float>(m_itemHeight);
        m_quads.push_back({Vec2(x0, 0), Color4B::WHITE, u0, vBottom});
        m_quads.push_back({Vec2(x1, 0), Color4B::WHITE, u1, vBottom});
        m_quads.push_back({Vec2(x0, y1), Color4B::WHITE, u0, vTop});
        m_quads.push_back({Vec2(x1, y1), Color4B::WHITE, u1, vTop});
    }
    // Counts skipped characters too: 3 bytes with 16-wide cells give a width of 48. Empty text has
    // width 0 but keeps the cell height.
    setContentSize(Size(static_cast<float>(text.size() * m_itemWidth), static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& transform) {
    drawQuadList(renderer, m_texture, m_quads, transform, Color4B(m_displayedColor, m_displayedOpacity));
}

}  // namespace tf
