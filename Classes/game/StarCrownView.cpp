// The row of star and crown icons.
#include "game/StarCrownView.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "frame/QorUtils.h"

StarCrownView* StarCrownView::create(int count, const std::string& starPng, const std::string& starDisablePng,
                                     const std::string& crownPng, const std::string& crownDisablePng,
                                     bool showDisabled) {
    auto* view = new (std::nothrow) StarCrownView();
    if (!view) return nullptr;
    view->m_StarCount = count;
    view->m_StarPng = starPng;
    view->m_StarDisablePng = starDisablePng;
    view->m_CrownPng = crownPng;
    view->m_CrownDisablePng = crownDisablePng;
    view->m_IsDisableShow = showDisabled;
    if (!view->init() || !view->initView()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool StarCrownView::initView() {
    for (auto*& icon : m_icons) {
        icon = qor_CreateSprite(m_StarDisablePng);
        addChild(icon);
    }
    m_iconWidth = m_icons[0]->getContentSize().width;
    m_iconHeight = m_icons[0]->getContentSize().height;
    m_gap = 0.13f * m_iconWidth;
    setContentSize(tf::Size((m_iconWidth + m_gap) * 3, m_iconHeight));
    updateView(m_StarCount);
    return true;
}

void StarCrownView::updateView(int count) {
    if (count < 0 || count > 6) TF_LOGW("StarCrownView: count %d outside 0-6", count);
    m_StarCount = std::clamp(count, 0, 6);
    const int n = earned();
    const std::string& on = crowns() ? m_CrownPng : m_StarPng;
    const std::string& off = crowns() ? m_CrownDisablePng : m_StarDisablePng;
    const float step = m_iconWidth + m_gap;
    setContentSize(tf::Size(step * (m_IsDisableShow ? 3 : n), m_iconHeight));
    float x = step / 2;
    for (int i = 0; i < 3; ++i, x += step) {
        tf::Sprite* icon = m_icons[i];
        icon->setSpriteFrame(i < n ? on : off);
        icon->setPosition(x, m_iconHeight / 2);
        icon->setVisible(i < n || m_IsDisableShow);
    }
    m_flashOn = false;
}

void StarCrownView::setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng) {
    m_StarFlashPng = starFlashPng;
    m_CrownFlashPng = crownFlashPng;
    m_IsFlashPngEnable = true;
}

void StarCrownView::flash(float delay) {
    if (!m_IsFlashPngEnable) return;
    // Two runs do the work (on, then off and unschedule); the third is never reached.
    schedule(&StarCrownView::onFlashStep, 0.1f, 2, delay);
}

void StarCrownView::onFlashStep(float) {
    const int n = earned();
    const std::string& picture =
        m_flashOn ? (crowns() ? m_CrownPng : m_StarPng) : (crowns() ? m_CrownFlashPng : m_StarFlashPng);
    for (int i = 0; i < n; ++i) m_icons[i]->setSpriteFrame(picture);
    m_flashOn = !m_flashOn;
    if (!m_flashOn) unschedule(&StarCrownView::onFlashStep);
}

void StarCrownView::setOpacity(uint8_t opacity) {
    for (auto* icon : m_icons)
        if (icon) icon->setOpacity(opacity);
}

void StarCrownView::onExit() {
    unscheduleAllCallbacks();
    tf::Node::onExit();
}
