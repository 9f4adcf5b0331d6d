// Armature: bone poses from the playing movement, bone transforms through the tree, and drawing by z.
#include "engine/nodes/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace tf {

namespace {
constexpr float kPi = 3.14159265358979f;
// Frame times are sums of float steps; this much short of the end still counts as reaching it.
constexpr float kTimeSlack = 1e-4f;
// A frame step far longer than a looping movement reports at most this many loops.
constexpr int kMaxLoopEventsPerStep = 100;
const std::string kNoMovement;
}  // namespace

// ---- animation ----

bool ArmatureAnimation::play(const std::string& movementName, float, int loop) {
    const MovementData* movement = m_owner->m_data->findMovement(movementName);
    if (movement == nullptr) {
        TF_LOGW("armature %s: no movement \"%s\"", m_owner->m_data->name.c_str(), movementName.c_str());
        return false;
    }
    m_movement = movement;
    m_loop = loop < 0 ? movement->loop : loop > 0;
    m_time = 0.0f;
    m_complete = false;
    m_paused = false;
    m_startPending = true;
    ++m_generation;
    m_owner->applyPose();
    return true;
}

bool ArmatureAnimation::playWithIndex(int index, float blendTime, int loop) {
    const auto& movements = m_owner->m_data->movements;
    if (index < 0 || index >= static_cast<int>(movements.size())) {
        TF_LOGW("armature %s: no movement number %d", m_owner->m_data->name.c_str(), index);
        return false;
    }
    return play(movements[static_cast<size_t>(index)].name, blendTime, loop);
}

void ArmatureAnimation::stop() {
    m_movement = nullptr;
    m_startPending = false;
    m_complete = false;
    ++m_generation;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return m_movement ? m_movement->name : kNoMovement;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(m_owner->m_data->movements.size());
}

void ArmatureAnimation::emit(MovementEventType type, const std::string& name) {
    if (!m_callback) return;
    // A copy, so the callback may replace itself; the armature outlives its own callback.
    MovementEventCallback callback = m_callback;
    RefPtr<Armature> keep(m_owner);
    const std::string movement = name;
    callback(m_owner, type, movement);
}

void ArmatureAnimation::update(float dt) {
    if (m_movement == nullptr || m_paused || dt < 0.0f) return;
    const unsigned generation = m_generation;
    const std::string name = m_movement->name;
    if (m_startPending) {
        m_startPending = false;
        emit(MovementEventType::START, name);
        if (generation != m_generation) return;
    }
    if (m_complete) return;
    const float duration = m_movement->duration;
    m_time += dt;
    if (duration <= 0.0f) {
        // Nothing to loop over: it ends at once, looping or not.
        m_time = 0.0f;
        m_complete = true;
        emit(MovementEventType::COMPLETE, name);
        return;
    }
    if (m_time + kTimeSlack < duration) return;
    if (!m_loop) {
        m_time = duration;
        m_complete = true;
        emit(MovementEventType::COMPLETE, name);
        return;
    }
    float wraps = std::floor((m_time + kTimeSlack) / duration);
    m_time = std::max(0.0f, m_time - wraps * duration);
    if (m_time + kTimeSlack >= duration) m_time = 0.0f;
    int events = wraps > kMaxLoopEventsPerStep ? kMaxLoopEventsPerStep : static_cast<int>(wraps);
    for (int i = 0; i < events; ++i) {
        emit(MovementEventType::LOOP_COMPLETE, name);
        if (generation != m_generation) return;
    }
}

// ---- armature ----

Armature::Armature() : m_animation(new ArmatureAnimation(this)) {}

Armature::~Armature() {
    for (Sprite* s : m_pictures)
        if (s) s->release();
}

Armature* Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        TF_LOGW("armature: no armature named \"%s\" (is its file added?)", name.c_str());
        return nullptr;
    }
    auto* armature = new (std::nothrow) Armature();
    if (armature && armature->init() && armature->initWithData(data)) {
        armature->autorelease();
        return armature;
    }
    delete armature;
    return nullptr;
}

bool Armature::initWithData(std::shared_ptr<const ArmatureData> data) {
    m_data = std::move(data);
    setContentSize(Size(m_data->width, m_data->height));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    const size_t n = m_data->bones.size();
    m_poses.resize(n);
    m_pictures.assign(n, nullptr);
    m_shown.assign(n, std::string());
    m_drawOrder.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m_poses[i] = m_data->bones[i].setup;
        m_drawOrder[i] = static_cast<int>(i);
    }
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [this](int l, int r) {
        const BoneData& a = m_data->bones[static_cast<size_t>(l)];
        const BoneData& b = m_data->bones[static_cast<size_t>(r)];
        return a.z != b.z ? a.z < b.z : a.fileIndex < b.fileIndex;
    });
    applyPose();
    return true;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    RefPtr<Armature> keep(this);  // a movement callback may remove us
    m_animation->update(dt);
    applyPose();
}

void Armature::applyPose() {
    const MovementData* movement = m_animation->m_movement;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (size_t i = 0; i < m_poses.size(); ++i) {
        const BoneData& bone = m_data->bones[i];
        // Without a movement (before the first play, after stop) the bones hold their poses.
        if (movement) {
            auto track = movement->tracks.find(static_cast<int>(i));
            m_poses[i] = track != movement->tracks.end() ? sampleTrack(track->second, m_animation->m_time)
                                                         : bone.setup;
        }
        const std::string& frame = m_poses[i].frame;
        if (frame == m_shown[i] && (m_pictures[i] != nullptr || frame.empty())) continue;
        m_shown[i] = frame;
        if (m_pictures[i]) {
            m_pictures[i]->release();
            m_pictures[i] = nullptr;
        }
        if (frame.empty()) continue;
        SpriteFrame* sf = cache->getSpriteFrameByName(frame);
        if (sf == nullptr) continue;  // draws nothing until the frame is in the cache
        Sprite* picture = Sprite::createWithSpriteFrame(sf);
        if (picture == nullptr) continue;
        picture->retain();
        m_pictures[i] = picture;
    }
}

std::vector<AffineTransform> Armature::boneTransforms() const {
    std::vector<AffineTransform> out(m_poses.size());
    for (size_t i = 0; i < m_poses.size(); ++i) {
        const BonePose& p = m_poses[i];
        float rad = -p.rotation * kPi / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        AffineTransform local;
        local.a = cs * p.scaleX;
        local.b = sn * p.scaleX;
        local.c = -sn * p.scaleY;
        local.d = cs * p.scaleY;
        local.tx = p.x;
        local.ty = p.y;
        int parent = m_data->bones[i].parent;
        // Parents come before their children, so theirs is ready.
        out[i] = parent >= 0 ? local.concat(out[static_cast<size_t>(parent)]) : local;
    }
    return out;
}

const BonePose* Armature::getBonePose(const std::string& boneName) const {
    for (size_t i = 0; i < m_data->bones.size(); ++i)
        if (m_data->bones[i].name == boneName) return &m_poses[i];
    return nullptr;
}

Vec2 Armature::getBonePositionInArmature(const std::string& boneName) const {
    std::vector<AffineTransform> t = boneTransforms();
    for (size_t i = 0; i < m_data->bones.size(); ++i)
        if (m_data->bones[i].name == boneName) return t[i].apply(Vec2::ZERO);
    return Vec2::ZERO;
}

void Armature::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr) return;
    std::vector<AffineTransform> bones = boneTransforms();
    for (int i : m_drawOrder) {
        Sprite* picture = m_pictures[static_cast<size_t>(i)];
        const BonePose& pose = m_poses[static_cast<size_t>(i)];
        if (picture == nullptr || pose.opacity <= 0.0f) continue;
        Vertex quad[4];
        if (!picture->getLocalQuad(quad)) continue;
        const BoneData& bone = m_data->bones[static_cast<size_t>(i)];
        const Size& size = picture->getContentSize();
        Vec2 shift(-bone.anchorX * size.width, -bone.anchorY * size.height);
        AffineTransform full = bones[static_cast<size_t>(i)].concat(transform);
        auto alpha = static_cast<uint8_t>(pose.opacity / 255.0f * m_displayedOpacity);
        Color4B color(m_displayedColor, alpha);
        for (Vertex& v : quad) {
            v.pos = full.apply(v.pos + shift);
            v.color = color;
        }
        renderer->drawQuad(picture->getTexture(), quad, bone.blend);
    }
}

}  // namespace tf
