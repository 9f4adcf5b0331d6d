// A progress timer: shows part of a sprite, as a bar growing from a midpoint or as a clockwise sweep
// (radial) around it, by a percentage from 0 to 100.
#pragma once

#include "engine/nodes/Sprite.h"

namespace tf {

class ProgressTimer : public Node {
  public:
    enum class Type { RADIAL, BAR };

    // Over the sprite (retained; its own position and transform are not used). Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Clamped to 0-100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Radial: the centre of the sweep. Bar: the point the bar grows from (both in 0-1 of the sprite).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Bar only: how much each axis follows the percentage ((1, 0) grows in x only, (0, 1) in y only).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    // Radial only: counter-clockwise instead.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    ProgressTimer() = default;
    // A point of the sprite's quad at (s, t) in 0-1 (bottom-left origin): position and texture coordinates.
    Vertex pointAt(const Vertex quad[4], float s, float t, const Color4B& color) const;

    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0.0f;
    Vec2 m_midpoint = Vec2(0.5f, 0.5f);
    Vec2 m_barChangeRate = Vec2(1.0f, 1.0f);
    bool m_reverse = false;
    std::vector<Vertex> m_scratch;
};

}  // namespace tf
