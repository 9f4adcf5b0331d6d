// Sprites.
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tf {

template <typename F>
Sprite* Sprite::build(F init) {
    auto* s = new (std::nothrow) Sprite();
    if (s && init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite::Sprite() = default;

Sprite::~Sprite() { safeRelease(m_frame); }

Sprite* Sprite::create(const std::string& filename) {
    return build([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return build([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return build([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return build([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return build([&](Sprite* s) { return s->initWithTexture(texture, Rect::ZERO); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return build([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) { return initWithFile(filename, Rect::ZERO); }

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        TF_LOGW("Sprite: no picture '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        TF_LOGW("Sprite: no sprite frame '%s'", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !Sprite::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr || !Sprite::init()) return false;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect);
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        TF_LOGW("Sprite: null sprite frame ignored");
        return;
    }
    safeAssign(m_frame, frame);
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        TF_LOGW("Sprite: no sprite frame '%s'", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (frame == nullptr || m_frame == nullptr) return false;
    return frame == m_frame ||
           (frame->getTexture() == m_frame->getTexture() && frame->getRect() == m_frame->getRect());
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr) {
        TF_LOGW("Sprite: null texture ignored");
        return;
    }
    setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect::ZERO));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        TF_LOGW("Sprite: no picture '%s'", filename.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    if (m_frame == nullptr) return;
    setSpriteFrame(SpriteFrame::createWithTexture(m_frame->getTexture(), rect));
}

const Rect& Sprite::getTextureRect() const { return m_frame ? m_frame->getRect() : Rect::ZERO; }

bool Sprite::getLocalQuad(Vertex quad[4]) const {
    if (m_frame == nullptr || m_frame->getTexture() == nullptr) return false;
    Texture2D* texture = m_frame->getTexture();
    const Rect& r = m_frame->getRect();
    const Size& original = m_frame->getOriginalSize();
    const Vec2& offset = m_frame->getOffset();
    // The trimmed rect sits inside the untrimmed content by its offset (a flip mirrors the offset too).
    float ox = m_flippedX ? -offset.x : offset.x;
    float oy = m_flippedY ? -offset.y : offset.y;
    float x0 = (original.width - r.size.width) * 0.5f + ox;
    float y0 = (original.height - r.size.height) * 0.5f + oy;
    float x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // Scale from content size to the frame's size, so a sprite given another content size stretches.
    float sx = original.width > 0 ? m_contentSize.width / original.width : 1.0f;
    float sy = original.height > 0 ? m_contentSize.height / original.height : 1.0f;
    x0 *= sx;
    x1 *= sx;
    y0 *= sy;
    y1 *= sy;
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    float u0 = r.origin.x / tw, u1 = (r.origin.x + r.size.width) / tw;
    float vTop = r.origin.y / th, vBottom = (r.origin.y + r.size.height) / th;
    if (texture->isFlippedVertically()) {
        vTop = 1.0f - vTop;
        vBottom = 1.0f - vBottom;
    }
    if (m_flippedX) std::swap(u0, u1);
    if (m_flippedY) std::swap(vTop, vBottom);
    quad[0] = {Vec2(x0, y0), Color4B::WHITE, u0, vBottom};
    quad[1] = {Vec2(x1, y0), Color4B::WHITE, u1, vBottom};
    quad[2] = {Vec2(x0, y1), Color4B::WHITE, u0, vTop};
    quad[3] = {Vec2(x1, y1), Color4B::WHITE, u1, vTop};
    return true;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr) return;
    Vertex quad[4];
    if (!getLocalQuad(quad)) return;
    Color4B color(m_displayedColor, m_displayedOpacity);
    for (Vertex& v : quad) {
        v.pos = transform.apply(v.pos);
        v.color = color;
    }
    renderer->drawQuad(m_frame->getTexture(), quad, m_blend);
}

}  // namespace tf
