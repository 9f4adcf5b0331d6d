// A quad particle system: an emitter that spawns textured quads which move, turn, shrink and fade over their
// lives, configured from a particle dictionary (assets/PARTICLES.md) and drawn in one batch.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace tf {

class ParticleSystem : public Node {
  public:
    // Where living particles are kept: "free" ones stay where they were born when the emitter moves,
    // "grouped" ones move with the emitter, "relative" ones move with the emitter's parent.
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr int MAX_PARTICLES_LIMIT = 2000;

    // Everything the dictionary can set; see assets/PARTICLES.md for each key.
    struct Config {
        int maxParticles = 1;
        float duration = DURATION_INFINITY;
        float emissionRate = 0.0f;
        float life = 0.0f, lifeVar = 0.0f;
        float angle = 0.0f, angleVar = 0.0f;
        float speed = 0.0f, speedVar = 0.0f;
        Vec2 gravity;
        float radialAccel = 0.0f, radialAccelVar = 0.0f;
        float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
        Vec2 posVar;
        float startSize = 0.0f, startSizeVar = 0.0f;
        float endSize = -1.0f, endSizeVar = 0.0f;
        float startSpin = 0.0f, startSpinVar = 0.0f;
        float endSpin = 0.0f, endSpinVar = 0.0f;
        Color4F startColor = Color4F::WHITE, startColorVar = Color4F(0, 0, 0, 0);
        Color4F endColor = Color4F::WHITE, endColorVar = Color4F(0, 0, 0, 0);
        BlendMode blend = BlendMode::Normal;
        PositionType positionType = PositionType::Free;
        bool autoRemove = false;
        std::string texture;  // as written in the file, relative to its folder
    };

    // Reads a particle plist (its texture relative to the plist's folder); null with a log line when the
    // file is missing or not a particle dictionary. A missing picture still gives a system (it draws
    // nothing).
    static ParticleSystem* create(const std::string& plistFile);
    // From a dictionary already read; the frame (may be null) takes the place of the dictionary's texture.
    // A frame whose rectangle is empty shows its whole texture. Null only when out of memory.
    static ParticleSystem* create(const ValueMap& dictionary, SpriteFrame* frame);
    static ParticleSystem* createWithConfig(const Config& config, SpriteFrame* frame);
    ~ParticleSystem() override;

    // Fills a config from a dictionary; members of the wrong type are logged (naming source) and keep their
    // defaults. Never fails.
    static Config parseConfig(const ValueMap& dictionary, const std::string& source);

    bool initWithConfig(const Config& config, SpriteFrame* frame);
    const Config& getConfig() const { return m_config; }
    // The picture each particle shows; null draws nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }

    void setDuration(float seconds) { m_config.duration = seconds; }
    float getDuration() const { return m_config.duration; }
    void setEmissionRate(float perSecond) { m_config.emissionRate = perSecond; }
    float getEmissionRate() const { return m_config.emissionRate; }
    // Clamped to 1..MAX_PARTICLES_LIMIT; living particles beyond the new limit are dropped.
    void setTotalParticles(int count);
    int getTotalParticles() const { return m_config.maxParticles; }
    void setPositionType(PositionType type) { m_config.positionType = type; }
    PositionType getPositionType() const { return m_config.positionType; }
    void setAutoRemoveOnFinish(bool remove) { m_config.autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_config.autoRemove; }
    void setBlendAdditive(bool additive) {
        m_config.blend = additive ? BlendMode::Additive : BlendMode::Normal;
    }
    bool isBlendAdditive() const { return m_config.blend == BlendMode::Additive; }
    void setPosVar(const Vec2& spread) { m_config.posVar = spread; }
    void setGravity(const Vec2& gravity) { m_config.gravity = gravity; }
    void setStartColor(const Color4F& color) { m_config.startColor = color; }
    void setEndColor(const Color4F& color) { m_config.endColor = color; }

    // Starts emitting again from time 0 and drops the living particles.
    void resetSystem();
    // Stops emitting; living particles finish their lives.
    void stopSystem();
    // Emitting (its duration has not run out and it was not stopped).
    bool isActive() const { return m_active; }
    // Neither emitting nor showing a particle.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Reseeds this system's own random stream (the engine's shared one is never drawn from).
    void seed(std::uint32_t value) { m_random.seed(value); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    ParticleSystem() = default;

  private:
    struct Particle {
        Vec2 pos;     // relative to the emitter's origin at birth, in emitter units
        Vec2 origin;  // where the emitter's origin was at birth (world, parent or node space by type)
        Vec2 velocity;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    float spread();  // uniform in [-1, 1]
    void emitParticle();
    Vec2 birthOrigin() const;

    Config m_config;
    SpriteFrame* m_frame = nullptr;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0.0f;
    float m_emitCounter = 0.0f;
    bool m_active = true;
};

// The name the game's callers know the quad system by.
using ParticleSystemQuad = ParticleSystem;

}  // namespace tf
