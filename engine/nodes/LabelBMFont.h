// A bitmap-font label: text drawn from the glyphs of a .fnt font and its page picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/BMFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

namespace tf {

class LabelBMFont : public Node {
  public:
    // Null with a log line when the font or its picture cannot be read. A width above 0 aligns each line
    // inside that width.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextHAlignment alignment = TextHAlignment::LEFT);
    ~LabelBMFont() override;
    bool initWithString(const std::string& text, const std::string& fntFile, float width,
                        TextHAlignment alignment);

    // Characters the font lacks are skipped.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    LabelBMFont() = default;
    void layout();

    std::string m_text;
    std::shared_ptr<BMFont> m_font;
    Texture2D* m_texture = nullptr;
    float m_width = 0;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    std::vector<Vertex> m_quads;
};

}  // namespace tf
