// A char-map label: each character is a cell of a picture of equal-sized glyphs laid out left to right,
// then top to bottom, starting at a given first character (digit labels of scores and ranks).
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace tf {

class LabelAtlas : public Node {
  public:
    // Null with a log line when the picture cannot be loaded or the glyph size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharMap);
    ~LabelAtlas() override;
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startCharMap);

    // Characters outside the picture's glyphs leave their cell empty (with a log line).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    LabelAtlas() = default;

    std::string m_text;
    Texture2D* m_texture = nullptr;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;
    std::vector<Vertex> m_quads;  // four vertices per drawn glyph, in node space
};

}  // namespace tf
