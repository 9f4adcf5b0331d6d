// A sprite: a texture rectangle (often a sprite frame of an atlas) drawn as one quad, with flips, a colour
// tint and a blend mode. An empty sprite has no texture and draws nothing (touch areas, containers).
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace tf {

class Sprite : public Node {
  public:
    TF_CREATE_FUNC(Sprite)
    // From a picture file (through the texture cache); null with a log line when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // From a frame of the sprite-frame cache; null with a log line when no frame has the name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithSpriteFrameName(const std::string& frameName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Shows another frame; the content size becomes the frame's untrimmed size. Null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame shown (for a sprite from a file, a frame of its whole picture); null for an empty sprite.
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // Shows the whole of another texture (or picture file); the content size follows it.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    // Shows another rectangle (texture pixels, top-left origin) of the current texture, untrimmed.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

    // The quad in content space (positions before the node transform) with its texture coordinates, in
    // the renderer's corner order; the colour is left white. False for an empty sprite.
    bool getLocalQuad(Vertex quad[4]) const;

  protected:
    Sprite();
    // Constructs, runs `init` on the new sprite, autoreleases; null when init fails.
    template <typename F>
    static Sprite* build(F init);

    SpriteFrame* m_frame = nullptr;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace tf
