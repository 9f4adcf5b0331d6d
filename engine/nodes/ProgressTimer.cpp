// Progress timers.
#include "engine/nodes/ProgressTimer.h"

#include <cmath>

#include "engine/base/Log.h"

namespace tf {

// Cuts a bar or a radial fan out of a sprite's quad and hands the vertices straight to the
// renderer. The setters store clamped values, and draw() rebuilds the geometry from them on each
// call. Shapes are worked out in a unit square, then pointAt() maps their corners onto the
// transformed quad. The sprite is not visited here: it lends its quad, texture, tint and blend
// mode.
ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new (std::nothrow) ProgressTimer();
    if (p && p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ProgressTimer::~ProgressTimer() { safeRelease(m_sprite); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (sprite == nullptr) {
        TF_LOGW("ProgressTimer: no sprite");
        return false;
    }
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

// Null keeps the current sprite. The content size is copied once, so draw() rescales the quad if
// either size changes later.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == nullptr) return;
    safeAssign(m_sprite, sprite);
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Comes before the clamp because NaN compares false with both bounds; infinity becomes 0 too,
    // not 100.
    if (!std::isfinite(percentage)) percentage = 0;
    m_percentage = clampf(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(clampf(midpoint.x, 0, 1), clampf(midpoint.y, 0, 1));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clampf(rate.x, 0, 1), clampf(rate.y, 0, 1));
}

// Position and u, v share the same weights, so a cut shows the matching part of the picture
// instead of squeezing the whole of it into a smaller shape.
Vertex ProgressTimer::pointAt(const Vertex quad[4], float s, float t, const Color4B& color) const {
    // Bilinear across the quad: bottom edge 0-1, top edge 2-3.
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    Vertex v;
    float bx = lerp(quad[0].pos.x, quad[1].pos.x, s), by = lerp(quad[0].pos.y, quad[1].pos.y, s);
    float tx = lerp(quad[2].pos.x, quad[3].pos.x, s), ty = lerp(quad[2].pos.y, quad[3].pos.y, s);
    v.pos = Vec2(lerp(bx, tx, t), lerp(by, ty, t));
    float bu = lerp(quad[0].u, quad[1].u, s), bv = lerp(quad[0].v, quad[1].v, s);
    float tu = lerp(quad[2].u, quad[3].u, s), tv = lerp(quad[2].v, quad[3].v, s);
    v.u = lerp(bu, tu, t);
    v.v = lerp(bv, tv, t);
    v.color = color;
    return v;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr || m_sprite == nullptr || m_percentage <= 0) return;
    Vertex quad[4];
    if (!m_sprite->getLocalQuad(quad)) return;
    // The sprite's quad is laid out for its own content size; ours may differ.
    const Size& spriteSize = m_sprite->getContentSize();
    // A 100 wide sprite under a 200 wide node gives 2; a zero side gives 1 instead of a division
    // by zero.
    float kx = spriteSize.width > 0 ? m_contentSize.width / spriteSize.width : 1.0f;
    float ky = spriteSize.height > 0 ? m_contentSize.height / spriteSize.height : 1.0f;
    for (Vertex& v : quad) v.pos = transform.apply(Vec2(v.pos.x * kx, v.pos.y * ky));
    // The two tints multiply: 128 with 128 gives 128 * 128 / 255, about 64.
    Color4B color(m_sprite->getDisplayedColor().r * m_displayedColor.r / 255,
                  m_sprite->getDisplayedColor().g * m_displayedColor.g / 255,
                  m_sprite->getDisplayedColor().b * m_displayedColor.b / 255,
                  m_sprite->getDisplayedOpacity() * m_displayedOpacity / 255);
    Texture2D* texture = m_sprite->getTexture();
    float p = m_percentage / 100.0f;
    m_scratch.clear();
    if (m_type == Type::BAR) {
        // Rate 1 makes a side follow p and rate 0 keeps it full; rate 0.5 at 40% gives 0.2 + 0.5 =
        // 0.7.
        float ax = m_barChangeRate.x * p + (1.0f - m_barChangeRate.x);
        float ay = m_barChangeRate.y * p + (1.0f - m_barChangeRate.y);
        // The midpoint splits the uncovered part, which keeps the bar within 0-1: for ax = 0.4,
        // midpoint 0.5 spans 0.3 to 0.7 and midpoint 0 spans 0 to 0.4.
        float s0 = m_midpoint.x * (1.0f - ax), s1 = s0 + ax;
        float t0 = m_midpoint.y * (1.0f - ay), t1 = t0 + ay;
        Vertex bar[4] = {pointAt(quad, s0, t0, color), pointAt(quad, s1, t0, color),
                         pointAt(quad, s0, t1, color), pointAt(quad, s1, t1, color)};
        renderer->drawQuad(texture, bar, m_sprite->getBlendMode());
        return;
    }
    // Radial: a fan around the midpoint, from twelve o'clock along the square's edge, clockwise.
    const Vec2 c = m_midpoint;
    const float twoPi = 6.28318530718f;
    float sweep = p * twoPi;
    auto angleOf = [&](const Vec2& q) {
        float a = std::atan2(q.x - c.x, q.y - c.y);  // clockwise from up
        if (m_reverse) a = -a;
        while (a < 0) a += twoPi;
        return a;
    };
    // The square's corners in sweep order.
    Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    if (m_reverse) {
        corners[0] = Vec2(0, 1);
        corners[1] = Vec2(0, 0);
        corners[2] = Vec2(1, 0);
        corners[3] = Vec2(1, 1);
    }
    std::vector<Vec2> rim;
    rim.push_back(Vec2(c.x, 1));
    for (const Vec2& k : corners) {
        float a = angleOf(k);
        // A corner at angle 0 is directly above the midpoint, where the rim already starts, or is
        // the midpoint itself, so it is left out.
        if (a > 0 && a < sweep) rim.push_back(k);
    }
    // Where the ray at the sweep's end leaves the square.
    float dirX = std::sin(sweep) * (m_reverse ? -1.0f : 1.0f), dirY = std::cos(sweep);
    // The smallest distance to an edge the ray heads for is the exit point; the 1e-6 limits skip
    // edges it runs parallel to, avoiding a near-zero divisor.
    float t = 1e9f;
    if (dirX > 1e-6f) t = std::min(t, (1 - c.x) / dirX);
    if (dirX < -1e-6f) t = std::min(t, -c.x / dirX);
    if (dirY > 1e-6f) t = std::min(t, (1 - c.y) / dirY);
    if (dirY < -1e-6f) t = std::min(t, -c.y / dirY);
    if (t < 1e9f) rim.push_back(Vec2(clampf(c.x + dirX * t, 0, 1), clampf(c.y + dirY * t, 0, 1)));
    Vertex centre = pointAt(quad, c.x, c.y, color);
    // Neighbouring rim points form one triangle with the centre. At 25% from the middle the rim is
    // (0.5, 1), (1, 1), (1, 0.5), which makes two.
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        m_scratch.push_back(centre);
        m_scratch.push_back(pointAt(quad, rim[i].x, rim[i].y, color));
        m_scratch.push_back(pointAt(quad, rim[i + 1].x, rim[i + 1].y, color));
    }
    if (!m_scratch.empty())
        renderer->drawTriangles(texture, m_scratch.data(), m_scratch.size(), m_sprite->getBlendMode());
}

}  // namespace tf
