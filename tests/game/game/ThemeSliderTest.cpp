// The in-game skin picker: icon order and strip width, clicks on the current, another and a locked skin,
// and the starting offset that centres the current skin.
#include "PlayFieldFixture.h"
#include "engine/ui/ScrollView.h"
#include "frame/CStrinCfg.h"
#include "frame/MySprite.h"
#include "game/ThemeSelectSlider.h"

namespace {

using tftest::PlayField;

class ThemeSlider : public PlayField {
  protected:
    // Black, pink, yellow unlocked; violet, blue locked; green hidden (and more unlocked ones when asked).
    void useThemes(const std::string& current, bool many = false) {
        useSong("c1[K]");
        std::string more;
        if (many) {
            for (const char* name : {"cyan", "littlestara", "littlestarb", "fade0", "xmas"}) {
                more += std::string(",{\"type\":\"") + name + "\",\"visible\":true}";
                tftest::addFixtureFrame(std::string("skin/icon_") + name + ".png", 100, 100);
            }
        }
        m_assets->write(
            "data/theme_list.json",
            "[{\"type\":\"black\",\"visible\":true},{\"type\":\"pink\",\"visible\":true},"
            "{\"type\":\"yellow\",\"visible\":true},{\"type\":\"violet\",\"visible\":true,\"unlock\":false},"
            "{\"type\":\"blue\",\"visible\":true,\"unlock\":false},{\"type\":\"green\",\"visible\":false}" +
                more + "]");
        tf::UserDefault::getInstance()->setIntegerForKey("theme", static_cast<int>(parseThemeType(current)));
        ThemeManager::destroyInstance();
        for (const char* name : {"skin/icon_black.png", "skin/icon_pink.png", "skin/icon_yellow.png",
                                 "skin/game_skin00.png", "skin/select_status.png"})
            tftest::addFixtureFrame(name, 100, 100);
        tftest::addFixtureFrame("skin/select_bg.png", 720, 200);
        m_harness = std::make_unique<tf::TestHarness>();
        m_slider = new ThemeSelectSlider();
        ASSERT_TRUE(m_slider->init());
        m_slider->autorelease();
        m_slider->setOnThemeSliderCallback([this](THEME_TYPE t) { m_picked.push_back(t); });
        tf::Scene* scene = tf::Scene::create();
        scene->addChild(m_slider);
        m_harness->runScene(scene);
    }
    MySprite* icon(int type) const {
        return dynamic_cast<MySprite*>(m_slider->getContainer()->getChildByTag(type));
    }

    ThemeSelectSlider* m_slider = nullptr;
    std::vector<THEME_TYPE> m_picked;
};

TEST_F(ThemeSlider, UnlockedSkinsComeFirstAndTheStripIsTheirWidth) {
    useThemes("black");
    EXPECT_FLOAT_EQ(m_slider->getContainerWidth(), 5 * 122.0f + 20.0f);
    const int order[] = {THEME_BLACK, THEME_PINK, THEME_YELLOW, THEME_VIOLET, THEME_BLUE};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(icon(order[i]), nullptr) << i;
        EXPECT_FLOAT_EQ(icon(order[i])->getPositionX(), static_cast<float>(i) * 122.0f + 71.0f) << i;
        EXPECT_EQ(icon(order[i])->getName() == "notUnlock", i >= 3) << i;
    }
    EXPECT_EQ(icon(THEME_GREEN), nullptr);
    EXPECT_FLOAT_EQ(m_slider->getMarker()->getPositionX(), 71.0f);
    EXPECT_FLOAT_EQ(m_slider->getScrollView()->getContentOffset().x, 0.0f);
}

TEST_F(ThemeSlider, ClicksPickAnotherSkinIgnoreTheCurrentAndSendLockedOnesToTheShop) {
    useThemes("pink");
    m_notes->notes.clear();
    m_slider->onColorClicked(icon(THEME_PINK));
    EXPECT_TRUE(m_picked.empty());
    EXPECT_TRUE(m_notes->notes.empty());  // no click sound
    m_slider->onColorClicked(icon(THEME_VIOLET));
    EXPECT_TRUE(m_picked.empty());
    EXPECT_FLOAT_EQ(m_slider->getMarker()->getPositionX(), 193.0f);
    EXPECT_EQ(m_notes->alerts, std::vector<std::string>{getLocalString("to_skin_shop")});
    m_slider->onColorClicked(icon(THEME_YELLOW));
    EXPECT_EQ(m_picked, std::vector<THEME_TYPE>{THEME_YELLOW});
    EXPECT_FLOAT_EQ(m_slider->getMarker()->getPositionX(), 315.0f);
    EXPECT_EQ(m_notes->notes.size(), 1u);  // the click tune's note
}

TEST_F(ThemeSlider, TheStripStartsWithTheCurrentSkinCentredWhereItCan) {
    struct Case {
        const char* current;
        float offset;  // with ten icons: a strip of 1240 in a view of 662.4
    } cases[] = {{"black", 0.0f}, {"cyan", -(3 * 122.0f + 71.0f - 331.2f)}, {"xmas", 662.4f - 1240.0f}};
    for (const Case& c : cases) {
        useThemes(c.current, true);
        EXPECT_FLOAT_EQ(m_slider->getContainerWidth(), 1240.0f) << c.current;
        EXPECT_FLOAT_EQ(m_slider->getScrollView()->getViewSize().width, 0.92f * 720.0f) << c.current;
        EXPECT_NEAR(m_slider->getScrollView()->getContentOffset().x, c.offset, 0.01f) << c.current;
    }
}

}  // namespace
