// Texture objects: pixels kept on the CPU and uploaded to GL on first use.
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <new>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLCheck.h"

namespace tf {

namespace {
unsigned int s_generation = 0;  // 0: no context
bool s_alive = false;
}  // namespace

void Texture2D::onGLContextCreated() {
    ++s_generation;
    s_alive = true;
}

void Texture2D::onGLContextDestroyed() { s_alive = false; }

bool Texture2D::isGLContextAlive() { return s_alive; }

Texture2D* Texture2D::createWithImage(const Image& image) {
    auto* t = new (std::nothrow) Texture2D();
    if (t && t->initWithImage(image)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

Texture2D* Texture2D::createWithImage(Image&& image) {
    auto* t = new (std::nothrow) Texture2D();
    if (t && t->initWithImage(std::move(image))) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    auto* t = new (std::nothrow) Texture2D();
    if (t && t->initRenderTarget(width, height)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

Texture2D::~Texture2D() { releaseGL(); }

bool Texture2D::initWithImage(const Image& image) { return initWithImage(Image(image)); }

bool Texture2D::initWithImage(Image&& image) {
    if (image.isEmpty()) {
        TF_LOGW("Texture2D: empty picture");
        return false;
    }
    releaseGL();
    m_width = image.getWidth();
    m_height = image.getHeight();
    m_image = std::move(image);
    m_renderTarget = false;
    return true;
}

bool Texture2D::reloadPixels() {
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(m_reloadFile);
    Image image;
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size(), m_reloadFile) ||
        image.getWidth() != m_width || image.getHeight() != m_height) {
        TF_LOGE("Texture2D: '%s' cannot be read again for the new GL context", m_reloadFile.c_str());
        return false;
    }
    m_image = std::move(image);
    return true;
}

bool Texture2D::initRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        TF_LOGW("Texture2D: render target of %d x %d refused", width, height);
        return false;
    }
    releaseGL();
    m_image = Image();
    m_width = width;
    m_height = height;
    m_renderTarget = true;
    return true;
}

void Texture2D::releaseGL() {
    // Names of an older or a gone context are not ours to delete any more.
    if (s_alive && m_glGeneration == s_generation) {
        if (m_glFramebuffer) GL_CHECK(glDeleteFramebuffers(1, &m_glFramebuffer));
        if (m_glDepthStencil) GL_CHECK(glDeleteRenderbuffers(1, &m_glDepthStencil));
        if (m_glName) GL_CHECK(glDeleteTextures(1, &m_glName));
    }
    m_glName = m_glFramebuffer = m_glDepthStencil = 0;
    m_glGeneration = 0;
}

unsigned int Texture2D::getGLName() {
    if (!s_alive) return 0;
    if (m_glName != 0 && m_glGeneration == s_generation) return m_glName;
    m_glName = m_glFramebuffer = m_glDepthStencil = 0;
    m_glGeneration = s_generation;
    GL_CHECK(glGenTextures(1, &m_glName));
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, m_glName));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
    GL_CHECK(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    // A texture that dropped its pixels reads them again from its file (a new context after a lost one);
    // one that cannot is uploaded blank rather than from freed memory.
    if (!m_renderTarget && m_image.isEmpty() && !m_reloadFile.empty()) reloadPixels();
    const bool havePixels = !m_renderTarget && !m_image.isEmpty();
    const void* pixels = havePixels ? m_image.getData().data() : nullptr;
    GL_CHECK(
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels));
    if (havePixels && !m_reloadFile.empty()) m_image = Image();
    return m_glName;
}

unsigned int Texture2D::getGLFramebuffer() {
    if (!m_renderTarget) return 0;
    unsigned int tex = getGLName();
    if (tex == 0) return 0;
    if (m_glFramebuffer != 0) return m_glFramebuffer;
    GLint previous = 0;
    GL_CHECK(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous));
    GL_CHECK(glGenFramebuffers(1, &m_glFramebuffer));
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, m_glFramebuffer));
    GL_CHECK(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0));
    GL_CHECK(glGenRenderbuffers(1, &m_glDepthStencil));
    GL_CHECK(glBindRenderbuffer(GL_RENDERBUFFER, m_glDepthStencil));
    // Depth 24 with stencil 8 so clipping works inside render textures too.
    GL_CHECK(glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_width, m_height));
    GL_CHECK(
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_glDepthStencil));
    GL_CHECK(
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_glDepthStencil));
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        TF_LOGE("Texture2D: framebuffer of %d x %d incomplete (0x%04x)", m_width, m_height, status);
        GL_CHECK(glDeleteFramebuffers(1, &m_glFramebuffer));
        m_glFramebuffer = 0;
    }
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)));
    return m_glFramebuffer;
}

}  // namespace tf
