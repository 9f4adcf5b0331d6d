// Sprite frames.
#include "engine/render/SpriteFrame.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace tf {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        TF_LOGW("SpriteFrame: no picture '%s'", filename.c_str());
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    Rect r = rect;
    if (texture && r.size.width <= 0 && r.size.height <= 0) r = Rect(Vec2::ZERO, texture->getContentSize());
    return createWithTexture(texture, r, false, Vec2::ZERO, r.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (texture == nullptr) {
        TF_LOGW("SpriteFrame: no texture");
        return false;
    }
    safeAssign(m_texture, texture);
    // A zero rectangle stands for the whole picture: particle and theme frames are made that way.
    m_rect =
        (rect.size.width <= 0 && rect.size.height <= 0) ? Rect(Vec2::ZERO, texture->getContentSize()) : rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = (originalSize.width <= 0 || originalSize.height <= 0) ? m_rect.size : originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
}

}  // namespace tf
