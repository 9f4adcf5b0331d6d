// The home screens drawn by the real renderer with the shipped pictures: the loading scene, the home
// scene on each tab, the first-song scene, and the home scene on a tall screen. Each picture is saved
// for a look and checked where something must show.
#include <string>

#include "HomeFixture.h"
#include "frame/SplashScene.h"
#include "frame/qorUIProgressBar.h"
#include "home/FirstSongScene.h"
#include "support/PictureOf.h"

namespace tftest {
namespace {

class HomePicture : public HomeTest {
  protected:
    void open(int w, int h) {
        if (!OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        ASSERT_TRUE(m_gl.open(w, h));
        m_w = w;
        m_h = h;
        m_frameSize = tf::Size(static_cast<float>(w), static_cast<float>(h));
        m_pictureRenderer = m_gl.renderer();
        stageHome();
        // The screen adaptation of the start hook: a taller screen gets a taller design.
        GameConfig::setDesignDeviceSize(tf::Size(720.0f, 1280.0f));
        GameConfig::getInstance();
        GameConfig::adpativeScreen();
    }
    void TearDown() override {
        HomeTest::TearDown();
        m_gl.close();
    }
    template <typename T>
    T* show(T* scene) {
        if (!scene) return nullptr;
        tf::Director::getInstance()->replaceScene(scene);
        frames(1);
        return dynamic_cast<T*>(m_harness->runningScene());
    }
    tf::Image shot(const std::string& name) {
        tf::Image image;
        EXPECT_TRUE(m_gl.renderer()->readPixels(image));
        saveShot(image, name);
        return image;
    }
    // The pixel under a point in design space (origin bottom-left).
    uint32_t pixelAt(const tf::Image& image, const tf::Vec2& p) const {
        const tf::Size win = tf::Director::getInstance()->getWinSize();
        const float scale = static_cast<float>(m_w) / win.width;
        return image.getPixel(static_cast<int>(p.x * scale),
                              static_cast<int>(static_cast<float>(m_h) - 1 - p.y * scale));
    }
    // The brightest pixel in a box around a world point.
    int brightestAround(const tf::Image& image, const tf::Vec2& p, float half) const {
        int best = 0;
        for (float x = p.x - half; x <= p.x + half; x += 3)
            for (float y = p.y - half; y <= p.y + half; y += 3)
                best = std::max(best, brightness(pixelAt(image, {x, y})));
        return best;
    }

    OffscreenGL m_gl;
    int m_w = 0;
    int m_h = 0;
};

TEST_F(HomePicture, TheLoadingSceneShowsItsBarFillingUp) {
    open(432, 768);
    if (IsSkipped()) return;
    SplashScene* splash = show(SplashScene::create());
    ASSERT_NE(splash, nullptr);
    seconds(1.6f);
    const tf::Image image = shot("home_loading");
    // The filled part of the bar (left) is lighter than its empty part (right).
    ASSERT_NE(splash->getProgressBar(), nullptr);
    const float y = splash->getProgressBar()->getPositionY();
    EXPECT_GT(brightness(pixelAt(image, {200.0f, y})), brightness(pixelAt(image, {560.0f, y})) + 60);
}

TEST_F(HomePicture, TheHomeSceneOnEachTab) {
    open(432, 768);
    if (IsSkipped()) return;
    SignInManager::getInstance()->signIn();
    HomeScene* home = show(createHomeScene());
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    int checked = 0;
    for (int tab : {1, 0, 2, 3}) {
        if (tab != 1) m_harness->tap(tabPoint(bar, tab));
        seconds(0.5f);
        ASSERT_EQ(bar->getActiveIndex(), tab);
        const tf::Image image = shot("home_tab_" + std::to_string(tab));
        // The highlight glows under the active tab's icon and not under the others.
        for (int i = 0; i < 4; ++i) {
            const tf::Vec2 below = tabPoint(bar, i, 12.0f);
            const int light = brightestAround(image, below, 8.0f);
            if (i == tab)
                EXPECT_GT(light, 300) << "tab " << tab;
            else
                EXPECT_LT(light, 300) << "tab " << tab << " highlight " << i;
            ++checked;
        }
        // The gold number shows on the top bar except on the profile tab.
        const tf::Vec2 gold = home->getTopBar()->getGoldBg()->convertToWorldSpace(tf::Vec2(10, 10));
        if (tab == 3)
            EXPECT_LT(brightestAround(image, gold, 6.0f), 500);
        else
            EXPECT_GT(brightestAround(image, gold, 6.0f), 300);
    }
    EXPECT_EQ(checked, 16);
}

TEST_F(HomePicture, TheHomeSceneOnATallScreen) {
    open(360, 780);
    if (IsSkipped()) return;
    EXPECT_FLOAT_EQ(tf::Director::getInstance()->getWinSize().height, 1560.0f);
    SignInManager::getInstance()->signIn();
    HomeScene* home = show(createHomeScene());
    ASSERT_NE(home, nullptr);
    seconds(0.5f);
    const tf::Image image = shot("home_tall");
    // The bar is taller on a tall screen, and its icons sit higher.
    EXPECT_FLOAT_EQ(home->getTabBar()->getContentSize().height, 163.0f);
    EXPECT_FLOAT_EQ(home->getTabBar()->getRecord(1).icon->getPositionY(), 107.0f);
    EXPECT_FLOAT_EQ(home->getTopBar()->getPositionY(), 1560.0f - 70.0f);
    EXPECT_GT(brightestAround(image, tabPoint(home->getTabBar(), 1, 60.0f), 12.0f), 300);
}

TEST_F(HomePicture, TheFirstSongScene) {
    open(432, 768);
    if (IsSkipped()) return;
    FirstSongScene* scene = show(createFirstSongScene());
    ASSERT_NE(scene, nullptr);
    seconds(1.0f);
    const tf::Image image = shot("home_first_song");
    tf::Node* play = scene->getChildByName("play");
    ASSERT_NE(play, nullptr);
    EXPECT_GT(brightestAround(image, play->convertToWorldSpace(tf::Vec2(20, 20)), 6.0f), 300);
}

// On every screen shape the record lies whole between the title picture and the song's name; on a 4:3
// screen the picture is scaled by the width and the record used to lose its top.
struct Screen {
    int w, h;
};
class FirstSongScreens : public HomePicture, public ::testing::WithParamInterface<Screen> {};

TEST_P(FirstSongScreens, TheRecordStaysUnderTheTitle) {
    const Screen s = GetParam();
    open(s.w, s.h);
    if (IsSkipped()) return;
    FirstSongScene* scene = show(createFirstSongScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDisc(), nullptr);
    seconds(0.2f);
    shot("home_first_song_" + std::to_string(s.w) + "x" + std::to_string(s.h));
    const float winH = tf::Director::getInstance()->getWinSize().height;
    tf::Sprite* disc = scene->getDisc();
    const tf::Rect box = disc->getBoundingBox();
    const float top = disc->getParent()->convertToWorldSpace(tf::Vec2(box.getMidX(), box.getMaxY())).y;
    const float bottom = disc->getParent()->convertToWorldSpace(tf::Vec2(box.getMidX(), box.getMinY())).y;
    EXPECT_LT(top, 0.92f * winH) << "the record's top reaches past the title";
    EXPECT_GT(bottom, 0.323f * winH + 40.0f) << "the record covers the song's name";
    if (s.w == 432) {
        EXPECT_FLOAT_EQ(disc->getPositionY(), 980.0f) << "the screen the picture is made for";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstSongScreens,
                         ::testing::Values(Screen{432, 768}, Screen{768, 1024}, Screen{360, 780}));

}  // namespace
}  // namespace tftest
