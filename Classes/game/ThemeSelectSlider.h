// The strip of skin icons on the playing scene's song card: unlocked skins first, a marker under the
// current one, and a callback with the skin the player picked.
#pragma once

#include <functional>

#include "data/ThemeModel.h"
#include "engine/nodes/Node.h"

namespace tf {
class ScrollView;
class Sprite;
}  // namespace tf

class ThemeSelectSlider : public tf::Node {
  public:
    using ThemeCallback = std::function<void(THEME_TYPE)>;

    ThemeSelectSlider() = default;
    ~ThemeSelectSlider() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setOnThemeSliderCallback(const ThemeCallback& callback) { m_onThemeSliderCallback = callback; }
    void setBgVisible(bool visible);
    void onColorClicked(tf::Ref* sender);

    // The icon picture name of a skin ("black" for 0 and any type outside 1-14).
    static const char* iconName(int type);

    tf::ScrollView* getScrollView() const { return m_scrollView; }
    tf::Node* getContainer() const { return m_container; }
    tf::Sprite* getMarker() const { return m_marker; }
    float getContainerWidth() const { return m_containerWidth; }

  private:
    void initView();

    tf::Sprite* m_background = nullptr;
    tf::Sprite* m_marker = nullptr;
    ThemeCallback m_onThemeSliderCallback;
    tf::ScrollView* m_scrollView = nullptr;
    tf::Node* m_container = nullptr;
    float m_containerWidth = 0.0f;
};
