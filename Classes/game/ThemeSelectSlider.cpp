// The in-game skin picker: icons laid out in a horizontal scroll view, clicks, the marker and the offset.
#include "game/ThemeSelectSlider.h"

#include "data/SongManager.h"
#include "data/ThemeManager.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "frame/CStrinCfg.h"
#include "frame/GameConfig.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"

namespace {
constexpr float kIconStep = 122.0f;
constexpr float kFirstIconX = 71.0f;
constexpr const char* kLockedName = "notUnlock";
}  // namespace

const char* ThemeSelectSlider::iconName(int type) {
    static const char* const kNames[] = {"black", "pink",  "yellow",      "violet",      "blue",
                                         "cyan",  "green", "littlestara", "littlestarb", "fade0",
                                         "fade1", "fade2", "fade3",       "xmas",        "xmasnew"};
    return type >= 1 && type <= 14 ? kNames[type] : kNames[0];
}

bool ThemeSelectSlider::init() {
    if (!tf::Node::init()) return false;
    initView();
    return true;
}

void ThemeSelectSlider::initView() {
    m_background = qor_CreateSprite("skin/select_bg.png");
    m_background->setScale(GameConfig::getInstance()->getBgScale());
    const float width = tf::Director::getInstance()->getWinSize().width;
    const float height = m_background->getContentSize().height;
    setContentSize(tf::Size(width, height));
    m_background->setPosition(width / 2.0f, height / 2.0f);
    addChild(m_background, -1);

    m_container = tf::Node::create();
    m_marker = qor_CreateSprite("skin/select_status.png");
    m_marker->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    m_marker->setPosition(0.0f, height / 2.0f + 71.0f);
    m_container->addChild(m_marker, 1);

    ThemeManager* themes = ThemeManager::getInstance();
    ThemeModel* const* list = themes->getThemeList();
    int placed = 0;
    for (bool unlockedPass : {true, false}) {
        for (int i = 0; i < themes->getThemeCount(); ++i) {
            ThemeModel* theme = list[i];
            if (!theme || !theme->getIsVisible() || theme->getUnlock() != unlockedPass) continue;
            const std::string picture = unlockedPass
                                            ? std::string("skin/icon_") + iconName(theme->getType()) + ".png"
                                            : "skin/game_skin00.png";
            MySprite* icon = qor_CreateMySprite(picture, [this](tf::Ref* sender) { onColorClicked(sender); });
            if (!icon) continue;
            icon->setTag(theme->getType());
            icon->setIsSwallowTouch(false);
            icon->setIsSwallowVertical(false);
            if (!unlockedPass) icon->setName(kLockedName);
            const float x = static_cast<float>(placed) * kIconStep + kFirstIconX;
            icon->setPosition(x, height / 2.0f - 10.0f);
            m_container->addChild(icon);
            if (unlockedPass && theme->getType() == themes->getCurrentThemeType()) m_marker->setPositionX(x);
            m_containerWidth += kIconStep;
            ++placed;
        }
    }
    m_containerWidth += 20.0f;

    const tf::Size view(0.92f * width, height);
    m_container->setContentSize(tf::Size(m_containerWidth, height));
    m_scrollView = tf::ScrollView::create(view, m_container);
    m_scrollView->setDirection(tf::ScrollView::Direction::HORIZONTAL);
    m_scrollView->setPosition(0.0f, 0.0f);
    addChild(m_scrollView);

    const float beyond = m_marker->getPositionX() - view.width / 2.0f;
    float offset = 0.0f;
    if (beyond <= 0.0f) {
        offset = 0.0f;
    } else if (beyond < m_containerWidth - view.width) {
        offset = -beyond;
    } else {
        offset = view.width - m_containerWidth;
    }
    m_scrollView->setContentOffset(tf::Vec2(offset, 0.0f));
}

void ThemeSelectSlider::onEnter() {
    tf::Node::onEnter();
    // Registered afresh now that the strip is on stage.
    if (m_scrollView) {
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setTouchEnabled(true);
    }
}

void ThemeSelectSlider::onExit() {
    unscheduleAllCallbacks();
    tf::Node::onExit();
}

void ThemeSelectSlider::setBgVisible(bool visible) {
    if (m_background) m_background->setVisible(visible);
}

void ThemeSelectSlider::onColorClicked(tf::Ref* sender) {
    auto* icon = dynamic_cast<tf::Node*>(sender);
    if (!icon) return;
    const int type = icon->getTag();
    if (type == ThemeManager::getInstance()->getCurrentThemeType()) return;
    if (icon->getName() == kLockedName) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("to_skin_shop"));
        return;
    }
    SongManager::getInstance()->playClickEffect();
    m_marker->setPositionX(icon->getPositionX());
    if (m_onThemeSliderCallback) m_onThemeSliderCallback(static_cast<THEME_TYPE>(type));
}
