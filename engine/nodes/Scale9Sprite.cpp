// Nine-patch sprites.
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tf {

template <typename F>
Scale9Sprite* Scale9Sprite::build(F init) {
    auto* s = new (std::nothrow) Scale9Sprite();
    if (s && init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Scale9Sprite::Scale9Sprite() = default;

Scale9Sprite::~Scale9Sprite() { safeRelease(m_frame); }

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    return build([&](Scale9Sprite* s) { return s->initWithFile(filename, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return build([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return build([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        TF_LOGW("Scale9Sprite: no picture '%s'", filename.c_str());
        return false;
    }
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect::ZERO), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        TF_LOGW("Scale9Sprite: no sprite frame '%s'", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr || !Scale9Sprite::init()) return false;
    m_capInsets = capInsets;
    setSpriteFrame(frame);
    setContentSize(frame->getOriginalSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    bool hadFrame = m_frame != nullptr;
    safeAssign(m_frame, frame);
    if (!hadFrame && m_contentSize.width <= 0 && m_contentSize.height <= 0)
        setContentSize(frame->getOriginalSize());
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }

Size Scale9Sprite::getOriginalSize() const { return m_frame ? m_frame->getRect().size : Size::ZERO; }

Rect Scale9Sprite::effectiveInsets() const {
    Size s = getOriginalSize();
    Rect r = m_capInsets;
    if (r.size.width <= 0 && r.size.height <= 0 && r.origin.x <= 0 && r.origin.y <= 0)
        return Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3);
    // Insets reaching past the picture are held inside it.
    r.origin.x = clampf(r.origin.x, 0, s.width);
    r.origin.y = clampf(r.origin.y, 0, s.height);
    r.size.width = clampf(r.size.width, 0, s.width - r.origin.x);
    r.size.height = clampf(r.size.height, 0, s.height - r.origin.y);
    return r;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (renderer == nullptr || m_frame == nullptr || m_frame->getTexture() == nullptr) return;
    Texture2D* texture = m_frame->getTexture();
    const Rect& fr = m_frame->getRect();
    Rect in = effectiveInsets();
    // Source columns and rows in picture pixels (x left to right, y top to bottom).
    float sx[4] = {0, in.origin.x, in.origin.x + in.size.width, fr.size.width};
    float sy[4] = {0, in.origin.y, in.origin.y + in.size.height, fr.size.height};
    // Destination: caps keep their size; when the node is smaller than both caps, the caps shrink evenly.
    float w = m_contentSize.width, h = m_contentSize.height;
    float capL = sx[1], capR = sx[3] - sx[2], capT = sy[1], capB = sy[3] - sy[2];
    float kx = capL + capR > w && capL + capR > 0 ? w / (capL + capR) : 1.0f;
    float ky = capT + capB > h && capT + capB > 0 ? h / (capT + capB) : 1.0f;
    float dx[4] = {0, capL * kx, w - capR * kx, w};
    float dyTop[4] = {0, capT * ky, h - capB * ky, h};  // measured from the top
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    bool flipV = texture->isFlippedVertically();
    Color4B color(m_displayedColor, m_displayedOpacity);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (dx[col + 1] - dx[col] <= 0 || dyTop[row + 1] - dyTop[row] <= 0) continue;
            if (sx[col + 1] - sx[col] <= 0 || sy[row + 1] - sy[row] <= 0) continue;
            float u0 = (fr.origin.x + sx[col]) / tw, u1 = (fr.origin.x + sx[col + 1]) / tw;
            float vTop = (fr.origin.y + sy[row]) / th, vBottom = (fr.origin.y + sy[row + 1]) / th;
            if (flipV) {
                vTop = 1.0f - vTop;
                vBottom = 1.0f - vBottom;
            }
            float x0 = dx[col], x1 = dx[col + 1];
            float yTop = h - dyTop[row], yBottom = h - dyTop[row + 1];
            Vertex quad[4] = {
                {transform.apply(Vec2(x0, yBottom)), color, u0, vBottom},
                {transform.apply(Vec2(x1, yBottom)), color, u1, vBottom},
                {transform.apply(Vec2(x0, yTop)), color, u0, vTop},
                {transform.apply(Vec2(x1, yTop)), color, u1, vTop},
            };
            renderer->drawQuad(texture, quad, BlendMode::Normal);
        }
    }
}

}  // namespace tf
