// The OpenGL ES 2.0 renderer.
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace tf {

namespace {

constexpr size_t kMaxBatchVertices = 65535;  // 16-bit indices
constexpr int kStencilBits = 8;

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

const char* kSolidFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// Stencil shapes: pixels at or under the threshold are dropped, so they write no mask.
const char* kTexturedAlphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c;
}
)";

const char* kSolidAlphaTestFragment = R"(
precision mediump float;
uniform float u_alphaThreshold;
varying vec4 v_color;
void main() {
    if (v_color.a <= u_alphaThreshold) discard;
    gl_FragColor = v_color;
}
)";

GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    GL_CHECK(glShaderSource(shader, 1, &source, nullptr));
    GL_CHECK(glCompileShader(shader));
    GLint ok = 0;
    GL_CHECK(glGetShaderiv(shader, GL_COMPILE_STATUS, &ok));
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        TF_LOGE("GLRenderer: shader does not compile: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint linkProgram(const char* fragmentSource) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0) return 0;
    GLuint program = glCreateProgram();
    GL_CHECK(glAttachShader(program, vs));
    GL_CHECK(glAttachShader(program, fs));
    GL_CHECK(glBindAttribLocation(program, 0, "a_position"));
    GL_CHECK(glBindAttribLocation(program, 1, "a_color"));
    GL_CHECK(glBindAttribLocation(program, 2, "a_texCoord"));
    GL_CHECK(glLinkProgram(program));
    GL_CHECK(glDeleteShader(vs));
    GL_CHECK(glDeleteShader(fs));
    GLint ok = 0;
    GL_CHECK(glGetProgramiv(program, GL_LINK_STATUS, &ok));
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        TF_LOGE("GLRenderer: program does not link: %s", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

}  // namespace

GLRenderer::GLRenderer() {
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

GLRenderer::~GLRenderer() {
    if (!m_ready || !Texture2D::isGLContextAlive()) return;
    for (unsigned int p : m_programs)
        if (p) glDeleteProgram(p);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

bool GLRenderer::init() {
    const char* sources[kProgramCount] = {kTexturedFragment, kSolidFragment, kTexturedAlphaTestFragment,
                                          kSolidAlphaTestFragment};
    for (int i = 0; i < kProgramCount; ++i) {
        m_programs[i] = linkProgram(sources[i]);
        if (m_programs[i] == 0) return false;
        m_projLocation[i] = glGetUniformLocation(m_programs[i], "u_projection");
        m_thresholdLocation[i] = glGetUniformLocation(m_programs[i], "u_alphaThreshold");
        GLint sampler = glGetUniformLocation(m_programs[i], "u_texture");
        GL_CHECK(glUseProgram(m_programs[i]));
        if (sampler >= 0) GL_CHECK(glUniform1i(sampler, 0));
    }
    GL_CHECK(glGenBuffers(1, &m_vertexBuffer));
    GL_CHECK(glGenBuffers(1, &m_indexBuffer));
    GL_CHECK(glDisable(GL_DEPTH_TEST));
    GL_CHECK(glDisable(GL_CULL_FACE));
    GL_CHECK(glEnable(GL_BLEND));
    GL_CHECK(glActiveTexture(GL_TEXTURE0));
    GLint fb[4] = {0, 0, 0, 0};
    GL_CHECK(glGetIntegerv(GL_VIEWPORT, fb));
    if (m_framebufferWidth == 0) setFramebufferSize(fb[2], fb[3]);
    m_ready = true;
    m_targets.clear();
    m_targets.push_back(Target());
    current().designSize =
        Size(static_cast<float>(m_framebufferWidth), static_cast<float>(m_framebufferHeight));
    return true;
}

void GLRenderer::setFramebufferSize(int width, int height) {
    m_framebufferWidth = std::max(width, 1);
    m_framebufferHeight = std::max(height, 1);
}

void GLRenderer::setViewport(int x, int y, int width, int height) {
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = std::max(width, 1);
    m_viewport[3] = std::max(height, 1);
    m_hasViewport = true;
}

void GLRenderer::beginFrame(const Size& designSize, const Color4F& clearColor) {
    if (!m_ready) return;
    flush();
    if (m_targets.size() != 1)
        TF_LOGW("GLRenderer: %zu render targets left open at frame start", m_targets.size() - 1);
    m_targets.clear();
    Target window;
    if (m_hasViewport) {
        window.vpX = m_viewport[0];
        window.vpY = m_viewport[1];
        window.vpW = m_viewport[2];
        window.vpH = m_viewport[3];
    } else {
        window.vpW = m_framebufferWidth;
        window.vpH = m_framebufferHeight;
    }
    window.designSize = designSize.width > 0 && designSize.height > 0
                            ? designSize
                            : Size(static_cast<float>(window.vpW), static_cast<float>(window.vpH));
    m_targets.push_back(window);
    m_drawCalls = 0;

    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, 0));
    GL_CHECK(glDisable(GL_SCISSOR_TEST));
    GL_CHECK(glDisable(GL_STENCIL_TEST));
    GL_CHECK(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    GL_CHECK(glStencilMask(0xFF));
    GL_CHECK(glClearStencil(0));
    bool letterbox = window.vpX != 0 || window.vpY != 0 || window.vpW != m_framebufferWidth ||
                     window.vpH != m_framebufferHeight;
    if (letterbox) {
        // Bars outside the design area stay black; the design area gets the scene's clear colour.
        GL_CHECK(glClearColor(0, 0, 0, 1));
        GL_CHECK(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
        GL_CHECK(glEnable(GL_SCISSOR_TEST));
        GL_CHECK(glScissor(window.vpX, window.vpY, window.vpW, window.vpH));
    }
    GL_CHECK(glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a));
    GL_CHECK(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
    applyTarget();
}

void GLRenderer::endFrame() {
    if (!m_ready) return;
    flush();
    if (m_targets.size() > 1)
        TF_LOGW("GLRenderer: frame ended with %zu render targets open", m_targets.size() - 1);
}

void GLRenderer::applyTarget() {
    Target& t = current();
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer));
    GL_CHECK(glViewport(t.vpX, t.vpY, t.vpW, t.vpH));
    applyScissor();
    applyStencilTest();
}

void GLRenderer::applyScissor() {
    Target& t = current();
    if (t.scissors.empty()) {
        // The window's design area is a clip of its own when the policy leaves bars around it.
        if (t.texture == nullptr &&
            (t.vpX != 0 || t.vpY != 0 || t.vpW != m_framebufferWidth || t.vpH != m_framebufferHeight)) {
            GL_CHECK(glEnable(GL_SCISSOR_TEST));
            GL_CHECK(glScissor(t.vpX, t.vpY, t.vpW, t.vpH));
        } else {
            GL_CHECK(glDisable(GL_SCISSOR_TEST));
        }
        return;
    }
    const Rect& r = t.scissors.back();
    GL_CHECK(glEnable(GL_SCISSOR_TEST));
    GL_CHECK(glScissor(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
                       static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height)));
}

void GLRenderer::applyStencilTest() {
    Target& t = current();
    if (t.writingStencil) {
        size_t layer = t.stencils.size();
        GL_CHECK(glEnable(GL_STENCIL_TEST));
        GL_CHECK(glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE));
        if (layer >= static_cast<size_t>(kStencilBits)) {
            GL_CHECK(glStencilMask(0));
            GL_CHECK(glStencilFunc(GL_NEVER, 0, 0));
        } else {
            GLuint bit = 1u << layer;
            GL_CHECK(glStencilMask(bit));
            // Every fragment that survives the alpha test fails the stencil test and writes its bit.
            GL_CHECK(glStencilFunc(GL_NEVER, bit, bit));
            GL_CHECK(glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP));
        }
        return;
    }
    GL_CHECK(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    GLuint mask = 0, ref = 0;
    for (size_t i = 0; i < t.stencils.size() && i < static_cast<size_t>(kStencilBits); ++i) {
        if (t.stencils[i].ignored) continue;
        mask |= 1u << i;
        if (!t.stencils[i].inverted) ref |= 1u << i;
    }
    GL_CHECK(glStencilMask(0));
    if (mask == 0) {
        GL_CHECK(glDisable(GL_STENCIL_TEST));
        return;
    }
    GL_CHECK(glEnable(GL_STENCIL_TEST));
    GL_CHECK(glStencilFunc(GL_EQUAL, ref, mask));
    GL_CHECK(glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP));
}

void GLRenderer::drawQuad(Texture2D* texture, const Vertex quad[4], BlendMode blend) {
    addVertices(texture, quad, 4, kQuadIndices, 6, blend);
}

void GLRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count, BlendMode blend) {
    if (vertices == nullptr) return;
    count -= count % 3;
    // Long lists go out in slices that fit the 16-bit indices.
    const size_t slice = (kMaxBatchVertices / 3) * 3;
    static thread_local std::vector<uint16_t> indices;
    for (size_t start = 0; start < count; start += slice) {
        size_t n = std::min(slice, count - start);
        indices.resize(n);
        for (size_t i = 0; i < n; ++i) indices[i] = static_cast<uint16_t>(i);
        addVertices(texture, vertices + start, n, indices.data(), n, blend);
    }
}

void GLRenderer::addVertices(Texture2D* texture, const Vertex* vertices, size_t count,
                             const uint16_t* indices, size_t indexCount, BlendMode blend) {
    if (!m_ready || count == 0) return;
    Target& t = current();
    bool alphaTest = t.writingStencil && t.alphaThreshold < 1.0f;
    unsigned int name = texture ? texture->getGLName() : 0;
    int program =
        name ? (alphaTest ? kTexturedAlphaTest : kTextured) : (alphaTest ? kSolidAlphaTest : kSolid);
    if (program != m_batchProgram || name != m_batchTexture || blend != m_batchBlend ||
        m_vertices.size() + count > kMaxBatchVertices) {
        flush();
        m_batchProgram = program;
        m_batchTexture = name;
        m_batchBlend = blend;
    }
    uint16_t base = static_cast<uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    size_t at = m_indices.size();
    m_indices.resize(at + indexCount);
    for (size_t i = 0; i < indexCount; ++i) m_indices[at + i] = static_cast<uint16_t>(base + indices[i]);
}

void GLRenderer::flush() {
    if (m_indices.empty() || m_batchProgram < 0) {
        m_vertices.clear();
        m_indices.clear();
        return;
    }
    Target& t = current();
    GLuint program = m_programs[m_batchProgram];
    if (m_boundProgram != m_batchProgram) {
        GL_CHECK(glUseProgram(program));
        m_boundProgram = m_batchProgram;
    }
    // Design points (0, 0)-(w, h) onto clip space -1..1.
    GL_CHECK(glUniform4f(m_projLocation[m_batchProgram], 2.0f / t.designSize.width,
                         2.0f / t.designSize.height, -1.0f, -1.0f));
    if (m_thresholdLocation[m_batchProgram] >= 0)
        GL_CHECK(glUniform1f(m_thresholdLocation[m_batchProgram], t.alphaThreshold));
    if (m_batchTexture) GL_CHECK(glBindTexture(GL_TEXTURE_2D, m_batchTexture));
    if (m_batchBlend == BlendMode::Additive) {
        GL_CHECK(glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
    } else {
        // Straight alpha throughout; the separate alpha factors keep render targets' alpha right.
        GL_CHECK(glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
    }
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer));
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                          m_vertices.data(), GL_STREAM_DRAW));
    GL_CHECK(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer));
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                          static_cast<GLsizeiptr>(m_indices.size() * sizeof(uint16_t)), m_indices.data(),
                          GL_STREAM_DRAW));
    GL_CHECK(glEnableVertexAttribArray(0));
    GL_CHECK(glEnableVertexAttribArray(1));
    GL_CHECK(glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                   reinterpret_cast<const void*>(offsetof(Vertex, pos))));
    GL_CHECK(glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                   reinterpret_cast<const void*>(offsetof(Vertex, color))));
    if (m_batchTexture) {
        GL_CHECK(glEnableVertexAttribArray(2));
        GL_CHECK(glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                       reinterpret_cast<const void*>(offsetof(Vertex, u))));
    } else {
        GL_CHECK(glDisableVertexAttribArray(2));
    }
    GL_CHECK(
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, nullptr));
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

void GLRenderer::beginStencil(float alphaThreshold) {
    if (!m_ready) return;
    flush();
    Target& t = current();
    if (t.writingStencil) {
        TF_LOGW("GLRenderer: beginStencil while a stencil is being written; ignored");
        return;
    }
    t.writingStencil = true;
    t.alphaThreshold = alphaThreshold;
    size_t layer = t.stencils.size();
    if (layer < static_cast<size_t>(kStencilBits)) {
        // Start the layer's bit from nothing; only the shapes drawn next set it.
        GL_CHECK(glStencilMask(1u << layer));
        GL_CHECK(glClearStencil(0));
        GL_CHECK(glClear(GL_STENCIL_BUFFER_BIT));
    } else {
        TF_LOGW("GLRenderer: stencils nested deeper than %d; the innermost draw unclipped", kStencilBits);
    }
    applyStencilTest();
}

void GLRenderer::endStencil(bool inverted) {
    if (!m_ready) return;
    flush();
    Target& t = current();
    if (!t.writingStencil) {
        TF_LOGW("GLRenderer: endStencil without beginStencil; ignored");
        return;
    }
    StencilLayer layer;
    layer.inverted = inverted;
    layer.ignored = t.stencils.size() >= static_cast<size_t>(kStencilBits);
    t.stencils.push_back(layer);
    t.writingStencil = false;
    t.alphaThreshold = 1.0f;
    applyStencilTest();
}

void GLRenderer::popStencil() {
    if (!m_ready) return;
    flush();
    Target& t = current();
    if (t.stencils.empty()) {
        TF_LOGW("GLRenderer: popStencil without a stencil; ignored");
        return;
    }
    t.stencils.pop_back();
    applyStencilTest();
}

void GLRenderer::pushScissor(const Rect& worldRect) {
    if (!m_ready) return;
    flush();
    Target& t = current();
    float sx = t.vpW / t.designSize.width;
    float sy = t.vpH / t.designSize.height;
    float x0 = std::floor(t.vpX + worldRect.getMinX() * sx + 0.5f);
    float y0 = std::floor(t.vpY + worldRect.getMinY() * sy + 0.5f);
    float x1 = std::floor(t.vpX + worldRect.getMaxX() * sx + 0.5f);
    float y1 = std::floor(t.vpY + worldRect.getMaxY() * sy + 0.5f);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // Nested rectangles intersect; the first is held to the design area.
    float bx0 = static_cast<float>(t.vpX), by0 = static_cast<float>(t.vpY);
    float bx1 = static_cast<float>(t.vpX + t.vpW), by1 = static_cast<float>(t.vpY + t.vpH);
    if (!t.scissors.empty()) {
        const Rect& o = t.scissors.back();
        bx0 = o.getMinX();
        by0 = o.getMinY();
        bx1 = o.getMaxX();
        by1 = o.getMaxY();
    }
    x0 = std::max(x0, bx0);
    y0 = std::max(y0, by0);
    x1 = std::min(x1, bx1);
    y1 = std::min(y1, by1);
    t.scissors.push_back(Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)));
    applyScissor();
}

void GLRenderer::popScissor() {
    if (!m_ready) return;
    flush();
    Target& t = current();
    if (t.scissors.empty()) {
        TF_LOGW("GLRenderer: popScissor without a scissor; ignored");
        return;
    }
    t.scissors.pop_back();
    applyScissor();
}

bool GLRenderer::pushRenderTarget(Texture2D* target) {
    if (!m_ready || target == nullptr || !target->isRenderTarget()) return false;
    unsigned int fbo = target->getGLFramebuffer();
    if (fbo == 0) return false;
    flush();
    Target t;
    t.texture = target;
    t.framebuffer = fbo;
    t.vpW = target->getPixelsWide();
    t.vpH = target->getPixelsHigh();
    t.designSize = target->getContentSize();
    m_targets.push_back(t);
    applyTarget();
    return true;
}

void GLRenderer::clearRenderTarget(const Color4F& color) {
    if (!m_ready) return;
    flush();
    GL_CHECK(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    GL_CHECK(glStencilMask(0xFF));
    GL_CHECK(glClearStencil(0));
    GL_CHECK(glClearColor(color.r, color.g, color.b, color.a));
    GL_CHECK(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
    applyStencilTest();
}

void GLRenderer::popRenderTarget() {
    if (!m_ready) return;
    flush();
    if (m_targets.size() <= 1) {
        TF_LOGW("GLRenderer: popRenderTarget without a render target; ignored");
        return;
    }
    m_targets.pop_back();
    applyTarget();
}

bool GLRenderer::readPixels(Image& out) {
    if (!m_ready) return false;
    flush();
    Target& t = current();
    std::vector<uint8_t> rgba(static_cast<size_t>(t.vpW) * t.vpH * 4);
    GL_CHECK(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GL_CHECK(glReadPixels(t.vpX, t.vpY, t.vpW, t.vpH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data()));
    if (!out.initWithRGBA(std::move(rgba), t.vpW, t.vpH)) return false;
    out.flipVertically();  // GL rows start at the bottom
    return true;
}

}  // namespace tf
