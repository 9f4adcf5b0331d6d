// The OpenGL ES 2.0 renderer: batched textured and solid triangles, stencil and scissor clipping,
// render targets and read-back. Needs a current GL context (see GLContext).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace tf {

class GLRenderer : public Renderer {
  public:
    GLRenderer();
    ~GLRenderer() override;

    // Compiles the shaders and makes the buffers in the current context; false with a log line on failure.
    bool init();
    // Size of the window's framebuffer in pixels, and the part of it the design area fills (the
    // resolution policy's viewport, origin at the bottom-left). Without a viewport the design fills it all.
    void setFramebufferSize(int width, int height);
    void setViewport(int x, int y, int width, int height);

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
    bool readPixels(Image& out) override;
    void flush() override;

  private:
    enum Program { kTextured = 0, kSolid, kTexturedAlphaTest, kSolidAlphaTest, kProgramCount };

    struct StencilLayer {
        bool inverted = false;
        bool ignored = false;  // deeper than the stencil bits allow: draws unclipped
    };
    // What is being drawn into: the window (texture null) or a render target, with its own clip state.
    struct Target {
        Texture2D* texture = nullptr;
        unsigned int framebuffer = 0;
        int vpX = 0, vpY = 0, vpW = 0, vpH = 0;  // design area in the target's pixels
        Size designSize;
        std::vector<StencilLayer> stencils;
        bool writingStencil = false;
        float alphaThreshold = 1.0f;
        std::vector<Rect> scissors;  // in target pixels, already intersected
    };

    void addVertices(Texture2D* texture, const Vertex* vertices, size_t count, const uint16_t* indices,
                     size_t indexCount, BlendMode blend);
    void applyTarget();
    void applyStencilTest();
    void applyScissor();
    Target& current() { return m_targets.back(); }

    bool m_ready = false;
    unsigned int m_programs[kProgramCount] = {};
    int m_projLocation[kProgramCount] = {};
    int m_thresholdLocation[kProgramCount] = {};
    unsigned int m_vertexBuffer = 0;
    unsigned int m_indexBuffer = 0;
    int m_framebufferWidth = 0;
    int m_framebufferHeight = 0;
    int m_viewport[4] = {0, 0, 0, 0};
    bool m_hasViewport = false;

    std::vector<Target> m_targets;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    int m_batchProgram = -1;
    unsigned int m_batchTexture = 0;
    BlendMode m_batchBlend = BlendMode::Normal;
    int m_boundProgram = -1;
    int m_drawCalls = 0;
};

}  // namespace tf
