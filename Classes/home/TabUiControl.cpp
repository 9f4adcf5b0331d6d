// The home scene's bottom tab bar.
#include "home/TabUiControl.h"

#include <new>

#include "data/SongManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "myad/FullAdsHandler.h"
#include "myad/FunctionLibrary.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kHighlightSeconds = 0.3f;
constexpr float kHiddenHighlightScale = 0.01f;

bool isTallScreen() {
    FunctionLibrary* library = FunctionLibrary::getInstance();
    return library && library->isDeviceIPhoneX();
}

}  // namespace

int TabUiControl::TabValue[5] = {0, 0, 0, 0, 0};

void TabUiControl::InitDefData() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    for (int i = 0; i < 5; ++i) TabValue[i] = i;
}

int TabUiControl::quarterAt(float x, float width) {
    if (x < width / 4) return 0;
    if (x < width / 2) return 1;
    if (x < width * 3 / 4) return 2;
    return 3;
}

TabUiControl::TabUiControl(STabBtnData* records, int count)
    : m_count(count > 0 ? count : 0), m_records(records) {
    InitDefData();
}

TabUiControl::~TabUiControl() = default;

TabUiControl* TabUiControl::create(STabBtnData* records, int count, float width, float height,
                                   tf::Sprite* tabBg, const std::string& notifyDot,
                                   tf::Scale9Sprite* maskBg) {
    auto* bar = new (std::nothrow) TabUiControl(records, count);
    if (!bar) {
        delete[] records;
        return nullptr;
    }
    bar->setContentSize(tf::Size(width, height));
    bar->m_tabBg = tabBg;
    bar->m_notifyDot = notifyDot;
    bar->m_maskBg = maskBg;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool TabUiControl::init() {
    if (!tf::Node::init()) return false;
    if (m_count == 0 || !m_records) {
        TF_LOGE("TabUiControl: no tabs");
        return false;
    }
    const tf::Size size = getContentSize();
    const bool tall = isTallScreen();
    m_tabWidth = size.width / static_cast<float>(m_count);
    if (m_tabBg) {
        m_tabBg->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_tabBg->setPosition(size.width / 2, tall ? -40.0f : -70.0f);
        const float bgWidth = m_tabBg->getContentSize().width;
        if (bgWidth > 0) m_tabBg->setScaleX(size.width / bgWidth);
        addChild(m_tabBg, -2);
    }
    m_dots.assign(static_cast<size_t>(m_count), nullptr);
    for (int i = 0; i < m_count; ++i) {
        STabBtnData& record = m_records[i];
        const float x = (static_cast<float>(i) + 0.5f) * m_tabWidth;
        if (record.highlight) {
            record.highlight->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
            const float highlightWidth = record.highlight->getContentSize().width;
            if (highlightWidth > 0) record.highlight->setScaleX(m_tabWidth / highlightWidth);
            record.highlight->setPosition(x, tall ? 98.0f : 68.0f);
            addChild(record.highlight, -1);
        }
        record.icon = tf::Sprite::createWithSpriteFrameName(record.secondPicture);
        if (!record.icon) {
            TF_LOGW("TabUiControl: no sprite frame \"%s\"", record.secondPicture.c_str());
            record.icon = tf::Sprite::create();
        }
        if (record.icon) {
            record.icon->setPosition(x, record.iconHeight);
            addChild(record.icon, 0, i);
        }
        if (!m_notifyDot.empty()) {
            if (tf::Sprite* dot = tf::Sprite::createWithSpriteFrameName(m_notifyDot)) {
                dot->setPosition(x + 44.0f, record.iconHeight + 44.0f);
                dot->setVisible(false);
                addChild(dot, 1);
                m_dots[static_cast<size_t>(i)] = dot;
            }
        }
    }
    return true;
}

tf::Sprite* TabUiControl::getNotifyDot(int index) const {
    if (index < 0 || index >= m_count) return nullptr;
    return m_dots[static_cast<size_t>(index)];
}

void TabUiControl::onEnter() {
    tf::Node::onEnter();
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* touch, tf::Event*) { return onTouchBegan(touch); };
    m_listener->onTouchMoved = [this](tf::Touch* touch, tf::Event*) { onTouchMoved(touch); };
    m_listener->onTouchEnded = [this](tf::Touch* touch, tf::Event*) { onTouchEnded(touch); };
    m_listener->onTouchCancelled = [this](tf::Touch*, tf::Event*) { m_isMovedOff = true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void TabUiControl::onExit() {
    removeListener();
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    tf::Node::onExit();
}

void TabUiControl::removeListener() {
    if (!m_listener) return;
    tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
}

bool TabUiControl::insideBar(const tf::Vec2& point) const {
    const tf::Size& size = getContentSize();
    return tf::Rect(0, 0, size.width, size.height).containsPoint(point);
}

bool TabUiControl::onTouchBegan(tf::Touch* touch) {
    const tf::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!insideBar(point)) return false;
    m_pressedIndex = quarterAt(point.x, getContentSize().width);
    m_isMovedOff = false;
    return true;
}

void TabUiControl::onTouchMoved(tf::Touch* touch) {
    if (m_isMovedOff) return;
    const tf::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!insideBar(point) || quarterAt(point.x, getContentSize().width) != m_pressedIndex)
        m_isMovedOff = true;
}

void TabUiControl::onTouchEnded(tf::Touch*) {
    if (m_isMovedOff || m_pressedIndex == m_activeIndex) return;
    if (m_pressedIndex >= m_count) return;
    STabBtnData& record = m_records[m_pressedIndex];
    if (record.icon) {
        if (tf::SpriteFrame* frame =
                tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(record.secondPicture))
            record.icon->setSpriteFrame(frame);
    }
    ActiveTab(m_pressedIndex, true);
}

void TabUiControl::animateSwitch(int index, int previous, float delayOut) {
    const float winWidth = tf::Director::getInstance()->getWinSize().width;
    for (int i = 0; i < m_count; ++i) {
        STabBtnData& record = m_records[i];
        tf::Node* page = record.page;
        if (i == index) {
            if (page) {
                page->setVisible(true);
                page->setPosition(0.0f, 0.0f);
                page->setOpacity(0);
                page->runAction(tf::Sequence::create(tf::DelayTime::create(kStepSeconds),
                                                     tf::FadeIn::create(kStepSeconds),
                                                     tf::CallFunc::create([this, page] {
                                                         page->setLocalZOrder(1);
                                                         m_isSwitching = false;
                                                         if (m_endCallback) {
                                                             TabCallback callback = m_endCallback;
                                                             callback(m_activeIndex);
                                                         }
                                                     }),
                                                     nullptr));
            }
            if (record.icon)
                record.icon->runAction(tf::Sequence::create(tf::ScaleTo::create(kStepSeconds, 0.65f),
                                                            tf::ScaleTo::create(kStepSeconds, 1.0f),
                                                            nullptr));
            if (record.highlight) {
                const float highlightWidth = record.highlight->getContentSize().width;
                const float scaleX = highlightWidth > 0 ? m_tabWidth / highlightWidth : 1.0f;
                record.highlight->runAction(tf::ScaleTo::create(kHighlightSeconds, scaleX, 1.0f));
            }
            continue;
        }
        if (page) {
            if (i == previous) {
                page->runAction(tf::Sequence::create(tf::DelayTime::create(delayOut),
                                                     tf::FadeOut::create(kStepSeconds),
                                                     tf::CallFunc::create([page, winWidth] {
                                                         page->setLocalZOrder(0);
                                                         page->setPosition(-winWidth, 0.0f);
                                                         page->setVisible(false);
                                                     }),
                                                     nullptr));
            } else {
                page->setLocalZOrder(0);
                page->setPosition(-winWidth, 0.0f);
                page->setVisible(false);
            }
        }
        if (record.highlight)
            record.highlight->runAction(
                tf::ScaleTo::create(kHighlightSeconds, kHiddenHighlightScale, kHiddenHighlightScale));
    }
}

void TabUiControl::ActiveTab(int index, bool animated) {
    if (m_isSwitching) return;
    if (index < 0 || index >= m_count) return;
    m_isSwitching = true;
    m_lastActiveIndex = m_activeIndex;
    m_activeIndex = index;
    if (animated) {
        animateSwitch(index, m_lastActiveIndex, 0.0f);
    } else {
        const float winWidth = tf::Director::getInstance()->getWinSize().width;
        for (int i = 0; i < m_count; ++i) {
            STabBtnData& record = m_records[i];
            tf::Node* page = record.page;
            const float highlightWidth = record.highlight ? record.highlight->getContentSize().width : 0.0f;
            if (i == index) {
                if (page) {
                    page->setVisible(true);
                    page->setPosition(0.0f, 0.0f);
                    page->setLocalZOrder(1);
                }
                if (record.highlight)
                    record.highlight->setScale(highlightWidth > 0 ? m_tabWidth / highlightWidth : 1.0f, 1.0f);
            } else {
                if (page) {
                    page->setLocalZOrder(0);
                    page->setPosition(-winWidth, 0.0f);
                    page->setVisible(false);
                }
                if (record.highlight)
                    record.highlight->setScale(kHiddenHighlightScale, kHiddenHighlightScale);
            }
        }
        m_isSwitching = false;
    }
    if (m_beginCallback) {
        TabCallback callback = m_beginCallback;
        callback(index);
    }
    if (animated) {
        SongManager::getInstance()->playClickEffect();
    } else if (m_endCallback) {
        TabCallback callback = m_endCallback;
        callback(index);
    }
}

void TabUiControl::notifyTab(int index, bool show) {
    if (tf::Sprite* dot = getNotifyDot(index)) dot->setVisible(show);
}

void TabUiControl::onTabClickCallback(tf::Ref* sender) {
    auto* node = dynamic_cast<tf::Node*>(sender);
    if (!node) return;
    SongManager::getInstance()->playClickEffect();
    ActiveTab(node->getTag(), true);
}

void TabUiControl::onDelayChangeTab(float) {
    animateSwitch(m_activeIndex, m_lastActiveIndex, kStepSeconds);
    if (m_beginCallback) {
        TabCallback callback = m_beginCallback;
        callback(m_activeIndex);
    }
    SongManager::getInstance()->playClickEffect();
}
