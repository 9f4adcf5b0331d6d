// The renderer interface nodes draw through; the GLES 2 renderer and the null renderer implement it.
#pragma once

#include <cstddef>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace tf {

class Image;
class Texture2D;

enum class BlendMode {
    Normal,    // source-over with straight alpha
    Additive,  // source alpha, one
};

// One vertex in design points (world space after the node transform), a colour and texture coordinates.
struct Vertex {
    Vec2 pos;
    Color4B color;
    float u = 0.0f;
    float v = 0.0f;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Starts a frame: design size of the scene and the clear colour.
    virtual void beginFrame(const Size& designSize, const Color4F& clearColor) = 0;
    // Flushes batched draws and finishes the frame.
    virtual void endFrame() = 0;

    // Four vertices in the order bottom-left, bottom-right, top-left, top-right. A null texture draws
    // solid colour. Consecutive quads with the same texture and blend mode are batched.
    virtual void drawQuad(Texture2D* texture, const Vertex quad[4], BlendMode blend) = 0;
    // Triangle list (count is a multiple of 3); a null texture draws solid colour.
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendMode blend) = 0;

    // Stencil clipping: draws between beginStencil and endStencil write the mask (pixels whose alpha is
    // above alphaThreshold count; a threshold of 1 or more tests no alpha, so every drawn pixel counts);
    // content drawn until popStencil shows inside the mask, or outside it when inverted. Stencils nest.
    virtual void beginStencil(float alphaThreshold) = 0;
    virtual void endStencil(bool inverted) = 0;
    virtual void popStencil() = 0;

    // Rectangular clipping in world design points; nested rectangles intersect.
    virtual void pushScissor(const Rect& worldRect) = 0;
    virtual void popScissor() = 0;

    // Draw calls issued since beginFrame (a batch counts once).
    virtual int getDrawCallCount() const = 0;

    // Render to texture: until the matching popRenderTarget, draws go into `target` (made with
    // Texture2D::createRenderTarget), whose pixels map one to one onto design points (0, 0) to (w, h).
    // What the target held stays. Targets nest. False when the target cannot be drawn into.
    virtual bool pushRenderTarget(Texture2D* target) { return false; }
    virtual void popRenderTarget() {}
    // Clears the current target (colour, depth and stencil) to the colour.
    virtual void clearRenderTarget(const Color4F& color) {}
    // Reads back what has been drawn into the current target (the design area of the screen, or the
    // render target), rows from the top. False when nothing can be read.
    virtual bool readPixels(Image& out) { return false; }
    // Sends batched draws out now (before reading pixels, or before drawing with something else).
    virtual void flush() {}
};

}  // namespace tf
