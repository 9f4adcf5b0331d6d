// A nine-patch sprite: the picture cut into a 3 x 3 grid by its cap insets; corners keep their size, edges
// stretch along one axis and the centre along both, to fill the preferred size.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace tf {

class Scale9Sprite : public Node {
  public:
    TF_CREATE_FUNC(Scale9Sprite)
    // Cap insets are the stretchable centre rectangle in the picture's pixels (top-left origin): x and y
    // are the left and top caps, width and height the centre's size. A zero rectangle uses the middle third.
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool init() override;
    // Null-safe initialisers; false with a log line when the picture or frame is missing.
    bool initWithFile(const std::string& filename, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Another picture, keeping the preferred size when one was set.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    // The preferred size is the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return m_contentSize; }
    // The picture's own size.
    Size getOriginalSize() const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    Scale9Sprite();
    // Constructs, runs `init` on the new sprite, autoreleases; null when init fails.
    template <typename F>
    static Scale9Sprite* build(F init);
    Rect effectiveInsets() const;

    SpriteFrame* m_frame = nullptr;
    Rect m_capInsets;
};

}  // namespace tf
