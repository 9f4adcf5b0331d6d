// Animate: frame index from progress, restoring the original frame on stop when
// asked.
#include "engine/actions/Animate.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"

namespace tf {

// Plays an animation on a sprite by turning progress into a frame index. Starting records the
// sprite's current frame and checks the target's type, update swaps frames, and stopping can put
// the recorded frame back. The animation is retained here and released in the destructor.
Animate* Animate::create(Animation* animation) {
    if (!animation) {
        TF_LOGW("Animate::create: null animation");
        return nullptr;
    }
    auto* a = new (std::nothrow) Animate();
    if (!a) return nullptr;
    animation->retain();
    a->m_animation = animation;
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    a->autorelease();
    return a;
}

Animate::~Animate() {
    safeRelease(m_originalFrame);
    safeRelease(m_animation);
}

Animate* Animate::clone() const { return withTag(create(m_animation), m_tag); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets its frame.
    m_shownIndex = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_isSprite = sprite != nullptr;
    if (!sprite) {
        TF_LOGW("Animate: the target \"%s\" is not a sprite", target ? target->getName().c_str() : "");
        return;
    }
    safeAssign(m_originalFrame, sprite->getSpriteFrame());
}

void Animate::stop() {
    if (m_isSprite && m_target && m_animation->getRestoreOriginalFrame() && m_originalFrame)
        static_cast<Sprite*>(m_target)->setSpriteFrame(m_originalFrame);
    safeRelease(m_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!m_isSprite || !m_target) return;
    const auto& frames = m_animation->getFrames();
    // Also keeps the modulo below from dividing by zero.
    if (frames.empty()) return;
    const unsigned int loops = m_animation->getLoops();
    // Counts frames over all loops. With 4 frames and 2 loops it is 8: t = 0.6 gives 4, which
    // wraps to frame 0 of the second loop, while t = 1 gives 7, so frame 3 stays.
    const double total = static_cast<double>(frames.size()) * loops;
    // The last frame stays once the animation is through.
    int index = t >= 1.0f ? static_cast<int>(total) - 1 : static_cast<int>(std::floor(t * total));
    // Reached when t is below 0, or when loops is 0 and t is 1.
    if (index < 0) index = 0;
    index %= static_cast<int>(frames.size());
    if (index == m_shownIndex) return;
    m_shownIndex = index;
    static_cast<Sprite*>(m_target)->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace tf
