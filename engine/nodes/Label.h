// A TTF label: text drawn with a font file at a size, optionally inside a box with horizontal and vertical
// alignment, in a text colour with an optional outline. The node colour and opacity tint the result.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace tf {

class Label : public Node {
  public:
    TF_CREATE_FUNC(Label)
    // Zero dimensions mean no box: the label is as large as its text. A missing font file draws with the
    // fallback fonts; when no font at all opens, the label draws nothing (log line) but is still made.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    ~Label() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_def.fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return m_def.fontSize; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_def.dimensions; }
    void setWidth(float width) { setDimensions(width, m_def.dimensions.height); }
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, m_def.vAlign); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(m_def.hAlign, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return m_def.hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_def.vAlign; }
    // The colour the glyphs are drawn in (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_def.color; }
    void enableOutline(const Color4B& color, int size = 1);
    void disableOutline();

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    Texture2D* getTexture() const { return m_texture; }

  protected:
    Label();
    // Draws the text again and takes its size as the content size.
    void refresh();

    std::string m_text;
    TextDefinition m_def;
    Texture2D* m_texture = nullptr;
};

}  // namespace tf
