// A node of solid shapes kept as triangles in its own space: polygons with a border, solid circles and
// rectangles. Clipping nodes use it as a geometric stencil.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace tf {

class DrawNode : public Node {
  public:
    TF_CREATE_FUNC(DrawNode)

    // A convex polygon filled with `fill` and, when borderWidth > 0, a border of that width centred on
    // its edges. Fewer than 3 points draw nothing.
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
    // A disc of `segments` sides (at least 3) starting at `angle` radians.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    // The rectangle between two opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void clear() { m_triangles.clear(); }
    void setBlendMode(BlendMode mode) { m_blend = mode; }

    // The kept triangles, in node space.
    const std::vector<Vertex>& getTriangles() const { return m_triangles; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    DrawNode() = default;
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);

    std::vector<Vertex> m_triangles;
    std::vector<Vertex> m_scratch;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace tf
