// The loading scene: one step and one per cent a tick, the change of scene on the 101st tick, the branch
// to the first-song scene on the very first run, and a start of the application through it.
#include <string>

#include "HomeFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/SplashScene.h"
#include "frame/TunefrostApplication.h"
#include "frame/qorUIProgressBar.h"
#include "frame/NamedScreens.h"
#include "home/FirstSongScene.h"
#include "home/HomeNamedScreens.h"

namespace tftest {
namespace {

class SplashTest : public HomeTest {
  protected:
    // The stage with nothing loaded yet, as at start, and the loading scene on it.
    SplashScene* runSplash() {
        stage();
        tf::SpriteFrameCache::destroyInstance();
        SplashScene* splash = SplashScene::create();
        if (!splash) return nullptr;
        tf::Director::getInstance()->replaceScene(splash);
        frames(1);
        return dynamic_cast<SplashScene*>(m_harness->runningScene());
    }
    static bool hasFrame(const char* name) {
        return tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
    }
};

TEST_F(SplashTest, EachTickRunsOneStepAndAddsOnePerCent) {
    SplashScene* splash = runSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->getStepCount(), 25);
    ASSERT_NE(splash->getProgressBar(), nullptr);
    // Frames after the scene entered and the ticks of 0.032 s they hold (none on a tick's boundary).
    struct Case {
        int frames;
        int ticks;
    };
    int stepped = 0;
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{30, 15}, Case{47, 24}, Case{49, 25}, Case{100, 52},
                          Case{191, 99}, Case{193, 100}}) {
        frames(c.frames - stepped);
        stepped = c.frames;
        SCOPED_TRACE("after " + std::to_string(c.frames) + " frames");
        ASSERT_EQ(m_harness->runningScene(), splash);
        EXPECT_FLOAT_EQ(splash->getProgress(), static_cast<float>(c.ticks));
        EXPECT_FLOAT_EQ(splash->getProgressBar()->getPercentage(), static_cast<float>(c.ticks));
        EXPECT_EQ(splash->getStepIndex(), std::min(c.ticks, 25));
        EXPECT_EQ(splash->getReadyB(), c.ticks >= 1);
        EXPECT_EQ(splash->getReadyA(), c.ticks >= 25);
    }
    // The 101st tick (3.232 s) changes the scene, which takes effect at the start of the next frame.
    frames(2);
    EXPECT_NE(dynamic_cast<FirstSongScene*>(m_harness->runningScene()), nullptr);
}

TEST_F(SplashTest, TheFirstRunGoesToTheFirstSongSceneAndLaterRunsGoHome) {
    for (bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "guided" : "first run");
        GameData::getInstance()->setIsFirstSongGuided(guided);
        SplashScene* splash = runSplash();
        ASSERT_NE(splash, nullptr);
        seconds(1.0f);
        EXPECT_TRUE(hasFrame("top/gold_bg.png"));
        EXPECT_TRUE(hasFrame("img/block_xmas.png"));
        EXPECT_EQ(hasFrame("firstsong/play_btn.png"), !guided);
        EXPECT_TRUE(SoundNotePlayer::getInstance()->getIsNotesPreloaded());
        EXPECT_NE(GameData::getInstance()->getParticleTilePressFrame(), nullptr);
        EXPECT_TRUE(GameData::getInstance()->getIsVideoAdsStarted());
        ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != splash; }, 200));
        tf::Scene* next = m_harness->runningScene();
        EXPECT_EQ(dynamic_cast<HomeScene*>(next) != nullptr, guided);
        EXPECT_EQ(dynamic_cast<FirstSongScene*>(next) != nullptr, !guided);
        EXPECT_TRUE(SignInManager::getInstance()->isActiveFirstDay());
    }
}

TEST_F(SplashTest, TheBackKeyDoesNothingWhileLoading) {
    SplashScene* splash = runSplash();
    ASSERT_NE(splash, nullptr);
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    EXPECT_EQ(m_harness->runningScene(), splash);
    EXPECT_FALSE(tf::Director::getInstance()->isEnded());
}

TEST_F(SplashTest, ALaunchSongIsPlayedInPlaceOfTheNextScene) {
    GameData::getInstance()->setIsFirstSongGuided(true);
    SplashScene::setLaunchSong(kSongId);
    SplashScene* splash = runSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != splash; }, 300));
    auto* game = dynamic_cast<GameScene*>(m_harness->runningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), kSongId);
    // Only once: the next loading scene goes home.
    SplashScene* again = runSplash();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != again; }, 300));
    EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
}

TEST_F(SplashTest, ALaunchScreenOpensOnceInPlaceOfTheNextScene) {
    // A first run, which would otherwise go to the first-song scene.
    GameData::getInstance()->setIsFirstSongGuided(false);
    NamedScreens::add("shown", "a test dialog", [] {
        return DialogScreenScene::create([]() -> tf::Node* { return tf::Layer::create(); });
    });
    struct Case {
        const char* screen;
        bool opened;  // else the usual next scene
    };
    for (const Case& c : {Case{"shown", true}, Case{"nowhere", false}}) {
        SCOPED_TRACE(c.screen);
        SplashScene::setLaunchScreen(c.screen);
        SplashScene* splash = runSplash();
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != splash; }, 300));
        auto* screen = dynamic_cast<DialogScreenScene*>(m_harness->runningScene());
        EXPECT_EQ(screen != nullptr, c.opened);
        EXPECT_EQ(dynamic_cast<FirstSongScene*>(m_harness->runningScene()) != nullptr, !c.opened);
        if (screen) {
            EXPECT_EQ(screen->getDialog()->getParent(), screen);
            // The back key leaves the screen for the home scene.
            m_harness->pressKey(tf::KeyCode::KEY_BACK);
            frames(2);
            EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
        }
        // Only once: the next loading scene goes on as usual.
        SplashScene* again = runSplash();
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(waitUntil([&] { return m_harness->runningScene() != again; }, 300));
        EXPECT_EQ(dynamic_cast<DialogScreenScene*>(m_harness->runningScene()), nullptr);
    }
    NamedScreens::clear();
}

}  // namespace
}  // namespace tftest
