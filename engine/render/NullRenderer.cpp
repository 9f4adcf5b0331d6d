// The renderer that draws nothing but counts.
#include "engine/render/NullRenderer.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace tf {

namespace {
constexpr size_t kMaxBatchVertices = 65535;  // same limit as the GL renderer's 16-bit indices
}

void NullRenderer::beginFrame(const Size& designSize, const Color4F& clearColor) {
    ++m_frames;
    m_designSize = designSize;
    m_targetSizes.clear();
    m_open = false;
    m_drawCalls = m_quads = m_triangleVertices = 0;
    m_stencilDepth = m_scissorDepth = 0;
    m_writingStencil = false;
}

void NullRenderer::endFrame() { flush(); }

void NullRenderer::flush() {
    if (m_open) ++m_drawCalls;
    m_open = false;
    m_batchVertices = 0;
}

void NullRenderer::batch(Texture2D* texture, BlendMode blend, size_t vertices) {
    bool alphaTest = m_writingStencil && m_threshold < 1.0f;
    if (!m_open || texture != m_texture || blend != m_blend || alphaTest != m_alphaTest ||
        m_batchVertices + vertices > kMaxBatchVertices) {
        flush();
        m_open = true;
        m_texture = texture;
        m_blend = blend;
        m_alphaTest = alphaTest;
    }
    m_batchVertices += vertices;
}

void NullRenderer::drawQuad(Texture2D* texture, const Vertex quad[4], BlendMode blend) {
    ++m_quads;
    batch(texture, blend, 4);
}

void NullRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendMode blend) {
    count -= count % 3;
    if (vertices == nullptr || count == 0) return;
    m_triangleVertices += static_cast<int>(count);
    batch(texture, blend, count);
}

void NullRenderer::beginStencil(float alphaThreshold) {
    flush();
    m_writingStencil = true;
    m_threshold = alphaThreshold;
}

void NullRenderer::endStencil(bool inverted) {
    flush();
    if (!m_writingStencil) return;
    m_writingStencil = false;
    m_threshold = 1.0f;
    ++m_stencilDepth;
}

void NullRenderer::popStencil() {
    flush();
    if (m_stencilDepth > 0) --m_stencilDepth;
}

void NullRenderer::pushScissor(const Rect& worldRect) {
    flush();
    ++m_scissorDepth;
}

void NullRenderer::popScissor() {
    flush();
    if (m_scissorDepth > 0) --m_scissorDepth;
}

bool NullRenderer::pushRenderTarget(Texture2D* target) {
    if (target == nullptr || !target->isRenderTarget()) return false;
    flush();
    m_targetSizes.push_back(target->getContentSize());
    return true;
}

void NullRenderer::clearRenderTarget(const Color4F& color) { flush(); }

void NullRenderer::popRenderTarget() {
    flush();
    if (!m_targetSizes.empty()) m_targetSizes.pop_back();
}

bool NullRenderer::readPixels(Image& out) {
    flush();
    Size size = m_targetSizes.empty() ? m_designSize : m_targetSizes.back();
    int w = static_cast<int>(size.width + 0.5f), h = static_cast<int>(size.height + 0.5f);
    if (w <= 0 || h <= 0) return false;
    out = Image(w, h);
    return true;
}

}  // namespace tf
