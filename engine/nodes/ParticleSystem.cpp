// Quad particle system: dictionary reading, emission, the per-frame simulation and drawing.
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace tf {

namespace {

constexpr float kPi = 3.14159265358979f;

// Each system draws from its own stream; successive systems start from different seeds.
std::uint32_t s_nextSeed = 12345u;

bool readNumber(const ValueMap& dict, const char* key, float& out, const std::string& source) {
    auto it = dict.find(key);
    if (it == dict.end()) return false;
    if (!it->second.isNumber()) {
        TF_LOGW("particles %s: \"%s\" is not a number, ignored", source.c_str(), key);
        return false;
    }
    out = it->second.asFloat();
    if (!std::isfinite(out)) {
        TF_LOGW("particles %s: \"%s\" is not finite, ignored", source.c_str(), key);
        out = 0.0f;
        return false;
    }
    return true;
}

void readColor(const ValueMap& dict, const char* key, Color4F& out, const std::string& source) {
    auto it = dict.find(key);
    if (it == dict.end()) return;
    const Value& v = it->second;
    if (v.getType() != Value::Type::VECTOR || v.asValueVector().size() != 4) {
        TF_LOGW("particles %s: \"%s\" is not a list of four numbers, ignored", source.c_str(), key);
        return;
    }
    float c[4];
    for (int i = 0; i < 4; ++i) {
        const Value& e = v.asValueVector()[static_cast<size_t>(i)];
        if (!e.isNumber() || !std::isfinite(e.asFloat())) {
            TF_LOGW("particles %s: \"%s\" holds a non-number, ignored", source.c_str(), key);
            return;
        }
        c[i] = e.asFloat();
    }
    out = Color4F(c[0], c[1], c[2], c[3]);
}

std::string readString(const ValueMap& dict, const char* key, const std::string& source) {
    auto it = dict.find(key);
    if (it == dict.end()) return std::string();
    if (it->second.getType() != Value::Type::STRING) {
        TF_LOGW("particles %s: \"%s\" is not a string, ignored", source.c_str(), key);
        return std::string();
    }
    return it->second.asString();
}

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

Color4F clampColor(const Color4F& c) {
    return Color4F(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a));
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem::Config ParticleSystem::parseConfig(const ValueMap& dict, const std::string& source) {
    Config c;
    float maxParticles = 1.0f;
    if (readNumber(dict, "maxParticles", maxParticles, source)) {
        if (maxParticles < 1.0f || maxParticles > MAX_PARTICLES_LIMIT)
            TF_LOGW("particles %s: maxParticles %g clamped to 1-%d", source.c_str(), maxParticles,
                    MAX_PARTICLES_LIMIT);
    }
    c.maxParticles = static_cast<int>(std::min<float>(MAX_PARTICLES_LIMIT, std::max(1.0f, maxParticles)));
    readNumber(dict, "duration", c.duration, source);
    readNumber(dict, "life", c.life, source);
    readNumber(dict, "lifeVar", c.lifeVar, source);
    // Without a rate the emitter keeps its pool full: one particle per life time per slot.
    if (!readNumber(dict, "emissionRate", c.emissionRate, source) || c.emissionRate <= 0.0f)
        c.emissionRate = c.life > 0.0f ? c.maxParticles / c.life : 0.0f;
    const std::pair<const char*, float*> numbers[] = {
        {"angle", &c.angle},
        {"angleVar", &c.angleVar},
        {"speed", &c.speed},
        {"speedVar", &c.speedVar},
        {"gravityX", &c.gravity.x},
        {"gravityY", &c.gravity.y},
        {"radialAccel", &c.radialAccel},
        {"radialAccelVar", &c.radialAccelVar},
        {"tangentialAccel", &c.tangentialAccel},
        {"tangentialAccelVar", &c.tangentialAccelVar},
        {"posVarX", &c.posVar.x},
        {"posVarY", &c.posVar.y},
        {"startSize", &c.startSize},
        {"startSizeVar", &c.startSizeVar},
        {"endSize", &c.endSize},
        {"endSizeVar", &c.endSizeVar},
        {"startSpin", &c.startSpin},
        {"startSpinVar", &c.startSpinVar},
        {"endSpin", &c.endSpin},
        {"endSpinVar", &c.endSpinVar},
    };
    for (const auto& [key, slot] : numbers) readNumber(dict, key, *slot, source);
    const std::pair<const char*, Color4F*> colors[] = {{"startColor", &c.startColor},
                                                       {"startColorVar", &c.startColorVar},
                                                       {"endColor", &c.endColor},
                                                       {"endColorVar", &c.endColorVar}};
    for (const auto& [key, slot] : colors) readColor(dict, key, *slot, source);

    std::string blend = readString(dict, "blend", source);
    if (blend == "additive")
        c.blend = BlendMode::Additive;
    else if (!blend.empty() && blend != "normal")
        TF_LOGW("particles %s: unknown blend \"%s\", normal used", source.c_str(), blend.c_str());
    std::string type = readString(dict, "positionType", source);
    if (type == "grouped" || type == "group")
        c.positionType = PositionType::Grouped;
    else if (type == "relative")
        c.positionType = PositionType::Relative;
    else if (!type.empty() && type != "free")
        TF_LOGW("particles %s: unknown positionType \"%s\", free used", source.c_str(), type.c_str());

    auto remove = dict.find("autoRemove");
    if (remove != dict.end()) {
        if (remove->second.getType() == Value::Type::BOOLEAN)
            c.autoRemove = remove->second.asBool();
        else
            TF_LOGW("particles %s: \"autoRemove\" is not a boolean, ignored", source.c_str());
    }
    c.texture = readString(dict, "texture", source);
    return c;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (dict.empty()) {
        TF_LOGE("particles: cannot read \"%s\"", plistFile.c_str());
        return nullptr;
    }
    Config config = parseConfig(dict, plistFile);
    SpriteFrame* frame = nullptr;
    if (!config.texture.empty()) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
        std::string picture = folderOf(full.empty() ? plistFile : full) + config.texture;
        frame = SpriteFrame::create(picture, Rect::ZERO);
        if (frame == nullptr)
            TF_LOGW("particles %s: picture \"%s\" missing", plistFile.c_str(), picture.c_str());
    } else {
        TF_LOGW("particles %s: no texture", plistFile.c_str());
    }
    return createWithConfig(config, frame);
}

ParticleSystem* ParticleSystem::create(const ValueMap& dictionary, SpriteFrame* frame) {
    return createWithConfig(parseConfig(dictionary, "<dictionary>"), frame);
}

ParticleSystem* ParticleSystem::createWithConfig(const Config& config, SpriteFrame* frame) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->init() && p->initWithConfig(config, frame)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem::~ParticleSystem() { safeRelease(m_frame); }

bool ParticleSystem::initWithConfig(const Config& config, SpriteFrame* frame) {
    m_config = config;
    m_config.maxParticles = std::min(MAX_PARTICLES_LIMIT, std::max(1, m_config.maxParticles));
    setSpriteFrame(frame);
    m_particles.reserve(static_cast<size_t>(m_config.maxParticles));
    m_random.seed(s_nextSeed);
    s_nextSeed = s_nextSeed * 1103515245u + 12345u;
    // The emitter is a point: its origin is its position, whatever the anchor.
    setContentSize(Size::ZERO);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    resetSystem();
    return true;
}

void ParticleSystem::setSpriteFrame(SpriteFrame* frame) { safeAssign(m_frame, frame); }

void ParticleSystem::setTotalParticles(int count) {
    m_config.maxParticles = std::min(MAX_PARTICLES_LIMIT, std::max(1, count));
    if (m_particles.size() > static_cast<size_t>(m_config.maxParticles))
        m_particles.resize(static_cast<size_t>(m_config.maxParticles));
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    m_particles.clear();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_config.duration;
    m_emitCounter = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::spread() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(m_random); }

Vec2 ParticleSystem::birthOrigin() const {
    switch (m_config.positionType) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2::ZERO);
        case PositionType::Relative:
            return getNodeToParentTransform().apply(Vec2::ZERO);
        case PositionType::Grouped:
            break;
    }
    return Vec2::ZERO;
}

void ParticleSystem::emitParticle() {
    const Config& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
    p.pos = Vec2(c.posVar.x * spread(), c.posVar.y * spread());
    p.origin = birthOrigin();
    float a = (c.angle + c.angleVar * spread()) * kPi / 180.0f;
    float speed = c.speed + c.speedVar * spread();
    p.velocity = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
    float life = std::max(p.timeToLive, 1e-6f);
    Color4F start = clampColor(Color4F(
        c.startColor.r + c.startColorVar.r * spread(), c.startColor.g + c.startColorVar.g * spread(),
        c.startColor.b + c.startColorVar.b * spread(), c.startColor.a + c.startColorVar.a * spread()));
    Color4F end = clampColor(
        Color4F(c.endColor.r + c.endColorVar.r * spread(), c.endColor.g + c.endColorVar.g * spread(),
                c.endColor.b + c.endColorVar.b * spread(), c.endColor.a + c.endColorVar.a * spread()));
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    if (c.endSize < 0.0f) {
        p.deltaSize = 0.0f;
    } else {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * spread());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.startSpin + c.startSpinVar * spread();
    float endSpin = c.endSpin + c.endSpinVar * spread();
    p.deltaRotation = (endSpin - p.rotation) / life;
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt < 0.0f) return;
    if (m_active) {
        if (m_config.emissionRate > 0.0f) {
            const float interval = 1.0f / m_config.emissionRate;
            m_emitCounter += dt;
            if (m_emitCounter > interval) {
                // Whole intervals passed give that many particles, as far as the pool has room; a full
                // pool does not bank emissions for later.
                float due = std::floor(m_emitCounter / interval);
                size_t room = static_cast<size_t>(m_config.maxParticles) -
                              std::min(m_particles.size(), static_cast<size_t>(m_config.maxParticles));
                size_t n = due >= static_cast<float>(room) ? room : static_cast<size_t>(due);
                for (size_t i = 0; i < n; ++i) emitParticle();
                m_emitCounter = std::fmod(m_emitCounter, interval);
            }
        }
        m_elapsed += dt;
        if (m_config.duration >= 0.0f && m_elapsed >= m_config.duration) stopSystem();
    }

    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        Vec2 radial;
        float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
        if (len > 1e-6f) radial = Vec2(p.pos.x / len, p.pos.y / len);
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = m_config.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        p.velocity = p.velocity + accel * dt;
        p.pos = p.pos + p.velocity * dt;
        p.color = Color4F(clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                          clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt));
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (m_config.autoRemove && isFinished() && getParent() != nullptr) {
        // Keep ourselves alive to the end of this call: removal may drop the last reference.
        RefPtr<ParticleSystem> self(this);
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr || m_frame == nullptr || m_frame->getTexture() == nullptr || m_particles.empty())
        return;
    Texture2D* texture = m_frame->getTexture();
    Rect r = m_frame->getRect();
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    if (r.size.width <= 0.0f || r.size.height <= 0.0f) r = Rect(0, 0, tw, th);
    if (tw <= 0.0f || th <= 0.0f) return;
    float u0 = r.origin.x / tw, u1 = (r.origin.x + r.size.width) / tw;
    float vTop = r.origin.y / th, vBottom = (r.origin.y + r.size.height) / th;
    if (texture->isFlippedVertically()) {
        vTop = 1.0f - vTop;
        vBottom = 1.0f - vBottom;
    }

    AffineTransform toNode;
    if (m_config.positionType == PositionType::Free)
        toNode = transform.invert();
    else if (m_config.positionType == PositionType::Relative)
        toNode = getParentToNodeTransform();
    const float opacity = m_displayedOpacity / 255.0f;
    const Color3B& tint = m_displayedColor;

    for (const Particle& p : m_particles) {
        Vec2 centre = p.pos;
        if (m_config.positionType != PositionType::Grouped) centre = centre + toNode.apply(p.origin);
        float half = p.size * 0.5f;
        float rad = -p.rotation * kPi / 180.0f;
        float cr = std::cos(rad) * half, sr = std::sin(rad) * half;
        // Corners (-h,-h), (h,-h), (-h,h), (h,h) turned by the spin.
        Vec2 corners[4] = {Vec2(-cr + sr, -sr - cr), Vec2(cr + sr, sr - cr), Vec2(-cr - sr, -sr + cr),
                           Vec2(cr - sr, sr + cr)};
        Color4B color(static_cast<uint8_t>(p.color.r * tint.r), static_cast<uint8_t>(p.color.g * tint.g),
                      static_cast<uint8_t>(p.color.b * tint.b),
                      static_cast<uint8_t>(p.color.a * opacity * 255.0f));
        Vertex quad[4];
        quad[0] = {transform.apply(centre + corners[0]), color, u0, vBottom};
        quad[1] = {transform.apply(centre + corners[1]), color, u1, vBottom};
        quad[2] = {transform.apply(centre + corners[2]), color, u0, vTop};
        quad[3] = {transform.apply(centre + corners[3]), color, u1, vTop};
        renderer->drawQuad(texture, quad, m_config.blend);
    }
}

}  // namespace tf
