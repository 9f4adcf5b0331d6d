// GLView: show-all scaling and pixel-to-design conversion.
#include "engine/platform/GLView.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace tf {

GLView::GLView(const std::string& name, const Size& frameSize) : m_name(name), m_frameSize(frameSize) {
    m_designSize = frameSize;
    updateScale();
}

GLView::~GLView() = default;

GLView* GLView::createHeadless(const std::string& name, const Size& frameSize) {
    GLView* view = new (std::nothrow) GLView(name, frameSize);
    if (view) view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        TF_LOGW("GLView: design resolution %gx%g refused", width, height);
        return;
    }
    if (policy != ResolutionPolicy::SHOW_ALL) {
        TF_LOGW("GLView: resolution policy %d is not supported; using show-all", static_cast<int>(policy));
        policy = ResolutionPolicy::SHOW_ALL;
    }
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

void GLView::updateScale() {
    if (m_designSize.width <= 0.0f || m_designSize.height <= 0.0f) return;
    float scale = std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    m_scaleX = m_scaleY = scale;
    float w = m_designSize.width * scale;
    float h = m_designSize.height * scale;
    m_viewport = Rect((m_frameSize.width - w) * 0.5f, (m_frameSize.height - h) * 0.5f, w, h);
}

Vec2 GLView::frameToDesign(const Vec2& pixel) const {
    if (m_scaleX <= 0.0f || m_scaleY <= 0.0f) return Vec2::ZERO;
    float yUp = m_frameSize.height - pixel.y;
    return Vec2((pixel.x - m_viewport.origin.x) / m_scaleX, (yUp - m_viewport.origin.y) / m_scaleY);
}

Vec2 GLView::designToFrame(const Vec2& point) const {
    float x = point.x * m_scaleX + m_viewport.origin.x;
    float yUp = point.y * m_scaleY + m_viewport.origin.y;
    return Vec2(x, m_frameSize.height - yUp);
}

void GLView::handleTouch(TouchPhase phase, int touchId, float pixelX, float pixelY) {
    Director::getInstance()->getEventDispatcher()->queueTouch(phase, touchId,
                                                              frameToDesign(Vec2(pixelX, pixelY)));
}

void GLView::handleKey(KeyCode key, bool pressed) {
    Director::getInstance()->getEventDispatcher()->queueKey(key, pressed);
}

}  // namespace tf
