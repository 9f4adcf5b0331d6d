// Frame animations.
#include "engine/render/Animation.h"

#include <new>

namespace tf {

Animation* Animation::create() {
    auto* a = new (std::nothrow) Animation();
    if (a) a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    if (a == nullptr) return nullptr;
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation::~Animation() {
    for (SpriteFrame* f : m_frames) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    frame->retain();
    m_frames.push_back(frame);
}

Animation* Animation::clone() const {
    Animation* a = createWithSpriteFrames(m_frames, m_delayPerUnit, m_loops);
    if (a) a->setRestoreOriginalFrame(m_restoreOriginalFrame);
    return a;
}

}  // namespace tf
