// A sprite frame: a rectangle of a texture, with the untrimmed size and offset of the picture it came from.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace tf {

class SpriteFrame : public Ref {
  public:
    // The frame of `rect` (texture pixels, origin top-left, y down) of the picture file, loaded through
    // the texture cache. A zero rect means the whole picture. Null with a log line when the file is missing.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A trimmed frame: `offset` is the centre of the trimmed rect minus the centre of the untrimmed
    // picture (pixels, y up), `originalSize` the untrimmed size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setRect(const Rect& rect) { m_rect = rect; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

  private:
    SpriteFrame() = default;

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace tf
