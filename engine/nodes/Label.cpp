// TTF labels.
#include "engine/nodes/Label.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tf {

// Rasterizes text into a texture and draws that texture as a single quad. The text and its
// definition are the source; setters that change them call refresh, which rebuilds the texture and
// the content size together. Node colour and opacity are applied at draw time instead, so changing
// them needs no new texture.
Label::Label() = default;

Label::~Label() { safeRelease(m_texture); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    if (label == nullptr) return nullptr;
    // The fields are written directly instead of through the setters, so the text is rasterized
    // once, by the refresh at the end.
    label->m_text = text;
    label->m_def.fontFile = fontFile;
    label->m_def.fontSize = fontSize > 0 ? fontSize : 12.0f;
    label->m_def.dimensions = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    label->m_def.hAlign = hAlign;
    label->m_def.vAlign = vAlign;
    label->refresh();
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Label::refresh() {
    Image image;
    // With nothing to show, the old texture is dropped so stale text cannot be drawn, and the
    // content size falls back to the box, which is zero when no box was set.
    if (!TextRasterizer::render(m_text, m_def, image) || image.isEmpty()) {
        safeRelease(m_texture);
        setContentSize(m_def.dimensions);
        return;
    }
    safeAssign(m_texture, Texture2D::createWithImage(image));
    setContentSize(Size(static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())));
}

void Label::setString(const std::string& text) {
    // The same text is still rendered again when it is not empty and there is no texture, so a
    // failed render can be retried.
    if (text == m_text && (m_texture || text.empty())) return;
    m_text = text;
    refresh();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == m_def.fontFile) return;
    m_def.fontFile = fontFile;
    refresh();
}

void Label::setFontSize(float size) {
    // A size of 0 or less is ignored and the current one kept, whereas createWithTTF replaces it
    // with 12.
    if (size <= 0 || size == m_def.fontSize) return;
    m_def.fontSize = size;
    refresh();
}

void Label::setDimensions(float width, float height) {
    // Clamped before comparing, so a width of -5 on a label without a box counts as no change.
    Size d(std::max(0.0f, width), std::max(0.0f, height));
    if (d == m_def.dimensions) return;
    m_def.dimensions = d;
    refresh();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    if (hAlign == m_def.hAlign && vAlign == m_def.vAlign) return;
    m_def.hAlign = hAlign;
    m_def.vAlign = vAlign;
    refresh();
}

void Label::setTextColor(const Color4B& color) {
    if (color == m_def.color) return;
    // This colour is baked into the texture, hence the refresh.
    m_def.color = color;
    refresh();
}

void Label::enableOutline(const Color4B& color, int size) {
    m_def.outlineColor = color;
    m_def.outlineSize = std::max(0, size);
    refresh();
}

void Label::disableOutline() {
    if (m_def.outlineSize == 0) return;
    // The outline colour is kept; a size of 0 alone means no outline.
    m_def.outlineSize = 0;
    refresh();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr || m_texture == nullptr) return;
    float w = static_cast<float>(m_texture->getPixelsWide()),
          h = static_cast<float>(m_texture->getPixelsHigh());
    Color4B color(m_displayedColor, m_displayedOpacity);
    // Corners run bottom-left, bottom-right, top-left, top-right. Node y points up while v grows
    // down the image, so the bottom corners take v = 1.
    Vertex quad[4] = {
        {transform.apply(Vec2(0, 0)), color, 0, 1},
        {transform.apply(Vec2(w, 0)), color, 1, 1},
        {transform.apply(Vec2(0, h)), color, 0, 0},
        {transform.apply(Vec2(w, h)), color, 1, 0},
    };
    renderer->drawQuad(m_texture, quad, BlendMode::Normal);
}

}  // namespace tf
