// Screen adaptation.
#include "frame/GameConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/GLView.h"

namespace {
GameConfig* s_instance = nullptr;
}

tf::Size GameConfig::s_designDeviceSize(320.0f, 480.0f);

GameConfig* GameConfig::getInstance() {
    if (!s_instance) {
        s_instance = new GameConfig();
        s_instance->initData();
    }
    return s_instance;
}

void GameConfig::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void GameConfig::setDesignDeviceSize(const tf::Size& size) { s_designDeviceSize = size; }

tf::Size GameConfig::getDesignDeviceSize() { return s_designDeviceSize; }

void GameConfig::adpativeScreen() {
    GameConfig* config = getInstance();
    tf::GLView* view = tf::Director::getInstance()->getOpenGLView();
    if (!view) {
        TF_LOGW("GameConfig: no GL view to adapt");
        return;
    }
    const tf::Size& res = config->getDesignResolutionSize();
    view->setDesignResolutionSize(res.width, res.height, tf::ResolutionPolicy::SHOW_ALL);
}

void GameConfig::initData() {
    tf::GLView* view = tf::Director::getInstance()->getOpenGLView();
    if (!view) {
        TF_LOGW("GameConfig: no GL view; the design size is used as it is");
        initData(s_designDeviceSize);
        return;
    }
    initData(view->getFrameSize());
}

void GameConfig::initData(const tf::Size& frameSize) {
    const float dw = s_designDeviceSize.width;
    const float dh = s_designDeviceSize.height;
    if (frameSize.width <= 0.0f || frameSize.height <= 0.0f || dw <= 0.0f || dh <= 0.0f) {
        TF_LOGW("GameConfig: frame %gx%g or design %gx%g is empty; keeping the design size", frameSize.width,
                frameSize.height, dw, dh);
        m_designResolutionSize = s_designDeviceSize;
        return;
    }
    const float sx = frameSize.width / dw;
    const float sy = frameSize.height / dh;
    const float tallHeight = frameSize.height / sx;
    m_designHScale = tallHeight / dh;
    m_bgScale = m_designHScale;
    if (sx > sy) {
        const float wideWidth = frameSize.width / sy;
        m_designWScale = wideWidth / dw;
        m_bgScale = m_designWScale;
        m_designResolutionSize = tf::Size(wideWidth, dh);
    } else {
        m_designResolutionSize = tf::Size(dw, tallHeight);
    }
}

float GameConfig::getDesignScale() const {
    return m_designHScale == m_bgScale ? m_designWScale : m_designHScale;
}
