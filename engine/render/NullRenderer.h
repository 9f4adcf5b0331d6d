// A renderer that draws nothing: the game runs headless in tests without GL. It counts draw calls with
// the same batching rule as the GL renderer, so batching can be tested without a context.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace tf {

class NullRenderer : public Renderer {
  public:
    void beginFrame(const Size& designSize, const Color4F& clearColor) override;
    void endFrame() override;
    void drawQuad(Texture2D* texture, const Vertex quad[4], BlendMode blend) override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendMode blend) override;
    void beginStencil(float alphaThreshold) override;
    void endStencil(bool inverted) override;
    void popStencil() override;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    int getDrawCallCount() const override { return m_drawCalls; }
    bool pushRenderTarget(Texture2D* target) override;
    void clearRenderTarget(const Color4F& color) override;
    void popRenderTarget() override;
    // A transparent picture of the current target's size, so flows that save pictures go on headless.
    bool readPixels(Image& out) override;
    void flush() override;

    // Quads and triangles (in quads' worth of vertices) handed in since beginFrame.
    int getQuadCount() const { return m_quads; }
    int getTriangleVertexCount() const { return m_triangleVertices; }
    // Frames begun so far.
    int getFrameCount() const { return m_frames; }
    int getStencilDepth() const { return m_stencilDepth; }
    int getScissorDepth() const { return m_scissorDepth; }

  private:
    void batch(Texture2D* texture, BlendMode blend, size_t vertices);

    Size m_designSize;
    std::vector<Size> m_targetSizes;
    bool m_open = false;
    Texture2D* m_texture = nullptr;
    BlendMode m_blend = BlendMode::Normal;
    bool m_alphaTest = false;
    bool m_writingStencil = false;
    float m_threshold = 1.0f;
    size_t m_batchVertices = 0;
    int m_drawCalls = 0;
    int m_frames = 0;
    int m_quads = 0;
    int m_triangleVertices = 0;
    int m_stencilDepth = 0;
    int m_scissorDepth = 0;
};

}  // namespace tf
