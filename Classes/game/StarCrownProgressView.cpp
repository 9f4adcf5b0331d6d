// The star and crown meter of the playing scene.
#include "game/StarCrownProgressView.h"

#include <new>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"

StarCrownProgressView* StarCrownProgressView::create(const int* thresholds, const std::string& starPng,
                                                     const std::string& starDisablePng,
                                                     const std::string& crownPng,
                                                     const std::string& crownDisablePng) {
    auto* view = new (std::nothrow) StarCrownProgressView();
    if (!view) return nullptr;
    view->setStarTiles(thresholds);
    view->m_StarPng = starPng;
    view->m_StarDisablePng = starDisablePng;
    view->m_CrownPng = crownPng;
    view->m_CrownDisablePng = crownDisablePng;
    if (!view->init() || !view->initView()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void StarCrownProgressView::setStarTiles(const int* thresholds) {
    for (int i = 0; i < 6; ++i) m_starTiles[i] = thresholds ? thresholds[i] : 0;
}

bool StarCrownProgressView::initView() {
    for (int i = 0; i < 6; ++i) {
        m_bars[i] = i < 3 ? qorUIProgressBar::create(m_StarPng, m_StarDisablePng)
                          : qorUIProgressBar::create(m_CrownPng, m_CrownDisablePng);
        if (!m_bars[i]) return false;
        addChild(m_bars[i]);
    }
    m_barWidth = m_bars[0]->getContentSize().width;
    m_barHeight = m_bars[0]->getContentSize().height;
    m_gap = 0.13f * m_barWidth;
    setContentSize(tf::Size((m_barWidth + m_gap) * 3, m_barHeight));
    for (int i = 0; i < 6; ++i) m_bars[i]->setPosition(barPosition(i));
    setProgressTiles(m_progressTiles);
    return true;
}

tf::Vec2 StarCrownProgressView::barPosition(int i) const {
    const float step = m_barWidth + m_gap;
    return tf::Vec2(step / 2 + static_cast<float>(i % 3) * step, m_barHeight / 2);
}

void StarCrownProgressView::setProgressTiles(int tiles) {
    m_progressTiles = tiles;
    const bool starPhase = isStar();
    for (int i = 0; i < 6; ++i) {
        const bool shown = (i < 3) == starPhase;
        m_bars[i]->setVisible(shown);
        if (!shown) continue;
        const int target = m_starTiles[i];
        const int from = i > 0 ? m_starTiles[i - 1] : 0;
        if (tiles < target) {
            // Two equal counts leave no span to fill: the bar waits empty rather than dividing by zero.
            const float span = static_cast<float>(target - from);
            m_bars[i]->setPercentage(span > 0 ? static_cast<float>(tiles - from) * 100.0f / span : 0.0f);
        } else {
            m_bars[i]->setPercentage(100.0f);
            if (tiles == target) flashAt(barPosition(i));
        }
    }
}

void StarCrownProgressView::setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng) {
    if (m_IsFlashPngEnable) return;
    m_StarFlashPng = starFlashPng;
    m_CrownFlashPng = crownFlashPng;
    m_IsFlashPngEnable = true;
    for (int i = 0; i < 3; ++i) {
        tf::Sprite* copy = qor_CreateSprite(m_StarFlashPng);
        copy->setPosition(barPosition(i));
        copy->setVisible(false);
        addChild(copy);
    }
}

void StarCrownProgressView::flashAt(const tf::Vec2& position) {
    if (!m_IsFlashPngEnable) return;
    tf::Sprite* flash = qor_CreateSprite(m_progressTiles > m_starTiles[2] ? m_CrownFlashPng : m_StarFlashPng);
    flash->setPosition(position);
    addChild(flash);
    flash->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.05f),
        tf::Spawn::create(tf::ScaleTo::create(0.2f, 1.1f), tf::FadeTo::create(0.2f, 100)),
        tf::FadeOut::create(0.6f), tf::RemoveSelf::create()));
}

void StarCrownProgressView::onExit() {
    unscheduleAllCallbacks();
    tf::Node::onExit();
}
