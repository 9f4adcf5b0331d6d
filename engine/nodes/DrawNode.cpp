// Draw nodes.
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace tf {

namespace {
// Turns shapes into coloured triangles in node space and keeps them until clear, so drawing calls
// add up over time. The public shape methods end in addTriangle, with rectangles going through the
// polygon path and dots through the circle path. At draw time the kept triangles are copied,
// transformed and faded, then sent to the renderer in one call. This constant caps the sides of
// one circle.
constexpr unsigned int kMaxSegments = 4096;
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    m_triangles.push_back({a, color, 0, 0});
    m_triangles.push_back({b, color, 0, 0});
    m_triangles.push_back({c, color, 0, 0});
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (points == nullptr || count < 3) {
        TF_LOGW("DrawNode: a polygon needs 3 points or more");
        return;
    }
    Color4B fillColor(fill);
    if (fill.a > 0)
        for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], fillColor);
    if (borderWidth <= 0 || borderColor.a <= 0) return;
    // Each corner moves out and in by half the width along the mitre of its two edges.
    float signedArea = 0;
    // Sums to twice the signed area; just the sign matters, so that either winding gets its border
    // the right way round.
    for (int i = 0; i < count; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % count];
        signedArea += p.x * q.y - q.x * p.y;
    }
    float outward = signedArea >= 0 ? 1.0f : -1.0f;  // counter-clockwise: the right-hand normal points out
    float half = borderWidth * 0.5f;
    std::vector<Vec2> outer(count), inner(count);
    for (int i = 0; i < count; ++i) {
        const Vec2& prev = points[(i + count - 1) % count];
        const Vec2& cur = points[i];
        const Vec2& next = points[(i + 1) % count];
        auto normal = [outward](const Vec2& a, const Vec2& b) {
            float dx = b.x - a.x, dy = b.y - a.y;
            float len = std::sqrt(dx * dx + dy * dy);
            // Repeated points make an edge without length; a zero normal avoids dividing by zero.
            if (len <= 0) return Vec2(0, 0);
            return Vec2(dy / len * outward, -dx / len * outward);
        };
        Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
        Vec2 m(n1.x + n2.x, n1.y + n2.y);
        float mlen = std::sqrt(m.x * m.x + m.y * m.y);
        Vec2 dir = mlen > 0 ? Vec2(m.x / mlen, m.y / mlen) : n2;
        float cosHalf = dir.x * n2.x + dir.y * n2.y;
        // At the corner (10, 0) of a counter-clockwise square with a border of 2, the normals (0,
        // -1) and (1, 0) give cosHalf 0.707 and len 1.414, so outer is (11, -1) and inner is (9,
        // 1). The floor of 0.25 limits len to 4 times half.
        float len = half / std::max(cosHalf, 0.25f);  // sharp corners get a bounded mitre
        outer[i] = Vec2(cur.x + dir.x * len, cur.y + dir.y * len);
        inner[i] = Vec2(cur.x - dir.x * len, cur.y - dir.y * len);
    }
    Color4B border(borderColor);
    // Each edge becomes a quad of two triangles; j wraps to 0 on the last edge and closes the
    // ring.
    for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        addTriangle(inner[i], outer[i], outer[j], border);
        addTriangle(inner[i], outer[j], inner[j], border);
    }
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
    drawPolygon(points, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (radius <= 0) return;
    segments = std::max(3u, std::min(segments, kMaxSegments));
    Color4B c(color);
    const float step = 2.0f * 3.14159265358979f / static_cast<float>(segments);
    // Scaling is applied after the angle, so an ellipse stays aligned with the node's axes
    // whatever the angle.
    Vec2 prev(center.x + radius * std::cos(angle) * scaleX, center.y + radius * std::sin(angle) * scaleY);
    // Runs up to and including segments, so the last triangle comes back round to the starting
    // angle.
    for (unsigned int i = 1; i <= segments; ++i) {
        float a = angle + step * static_cast<float>(i);
        Vec2 p(center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY);
        addTriangle(center, prev, p, c);
        prev = p;
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0, 32, color);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr || m_triangles.empty()) return;
    // Works on a copy, as m_triangles must stay in node space for the next frame and for
    // getTriangles.
    m_scratch.resize(m_triangles.size());
    float opacity = m_displayedOpacity / 255.0f;
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        Vertex v = m_triangles[i];
        v.pos = transform.apply(v.pos);
        // Rounds to nearest: alpha 200 at opacity 128 gives 100.39, stored as 100. The node's
        // displayed colour is not applied here.
        v.color.a = static_cast<uint8_t>(v.color.a * opacity + 0.5f);
        m_scratch[i] = v;
    }
    renderer->drawTriangles(nullptr, m_scratch.data(), m_scratch.size(), m_blend);
}

}  // namespace tf
