// The first-song scene: its one play tap into the guided song, the keys it ignores, its meteor showers,
// and a whole first start from the application's start hook to the home scene.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "frame/SplashScene.h"
#include "frame/TunefrostApplication.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "home/FirstSongScene.h"

namespace tftest {
namespace {

class FirstSongTest : public HomeTest {
  protected:
    FirstSongScene* runFirstSong() {
        stageHome();
        FirstSongScene* scene = createFirstSongScene();
        if (!scene) return nullptr;
        tf::Director::getInstance()->replaceScene(scene);
        frames(1);
        return dynamic_cast<FirstSongScene*>(m_harness->runningScene());
    }
    int meteors() const {
        int n = 0;
        for (tf::Node* child : m_harness->runningScene()->getChildren())
            if (child->getName() == "meteor") ++n;
        return n;
    }
};

TEST(FirstSongMeteors, DelaysAndShowersComeFromOneRandomIntegerEach) {
    struct Case {
        int random;
        float first;
        float next;
        size_t meteors;
    };
    for (const Case& c : {Case{0, 3, 5, 3}, Case{1, 4, 6, 2}, Case{2, 5, 7, 2}, Case{3, 3, 8, 4},
                          Case{4, 4, 9, 2}, Case{2147483647, 4, 7, 2}}) {
        EXPECT_FLOAT_EQ(FirstSongScene::firstMeteorDelay(c.random), c.first) << c.random;
        EXPECT_FLOAT_EQ(FirstSongScene::nextMeteorDelay(c.random), c.next) << c.random;
        EXPECT_EQ(FirstSongScene::meteorShower(c.random).size(), c.meteors) << c.random;
    }
}

TEST_F(FirstSongTest, OnePlayTapMarksTheSongGuidedAndStartsTheGuidedRun) {
    FirstSongScene* scene = runFirstSong();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRecord(), nullptr);
    EXPECT_EQ(scene->getRecord()->getID(), kTrialId);
    EXPECT_EQ(SongRecordManager::getInstance()->getFormScene(), "level");
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "normal");
    seconds(0.6f);
    EXPECT_TRUE(SongManager::getInstance()->getIsInListen()) << "the preview starts 0.5 s after the view";
    EXPECT_NE(scene->getDisc()->getNumberOfRunningActions(), 0u);

    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    EXPECT_EQ(m_harness->runningScene(), scene);

    tf::Node* play = scene->getChildByName("play");
    ASSERT_NE(play, nullptr);
    tf::RefPtr<FirstSongScene> keep(scene);
    ASSERT_TRUE(m_harness->tapNode(play));
    scene->onPlayCallback(play);  // a second tap, however fast, starts nothing more
    EXPECT_TRUE(GameData::getInstance()->getIsFirstSongGuided());
    frames(2);
    auto* game = dynamic_cast<GameScene*>(m_harness->runningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->getIsFromFirstSong());
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), kTrialId);
    EXPECT_FALSE(SongManager::getInstance()->getIsInListen()) << "leaving stops the preview";
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(kTrialId)->getPlayStartTimes(), 1);
}

TEST_F(FirstSongTest, TheEndOfThePreviewStartsItAgain) {
    FirstSongScene* scene = runFirstSong();
    ASSERT_NE(scene, nullptr);
    seconds(0.6f);
    ASSERT_TRUE(SongManager::getInstance()->getIsInListen());
    SongManager::getInstance()->stopPlaySong();
    ASSERT_FALSE(SongManager::getInstance()->getIsInListen());
    tf::NotificationCenter::getInstance()->postNotification("listen_finish");
    EXPECT_TRUE(SongManager::getInstance()->getIsInListen());
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), kTrialId);
}

// In every offered language the headphone hint and its picture make one line centred under the play
// button; a hint wider than 610 wraps into 610 x 100.
TEST_F(FirstSongTest, TheHeadphoneHintStaysCentredWithItsPictureInEveryLanguage) {
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    languages->init("data/language_support.json");
    int checked = 0;
    bool wrapped = false;
    const int offered = languages->getSupportLanguageCount();
    for (int i = 0; i < offered; ++i) {
        const auto& language = languages->getDisplayNameList()[static_cast<size_t>(i)];
        SCOPED_TRACE(language.name);
        m_harness.reset();
        m_host.reset();
        languages->loadLanguage(language.value, false);
        FirstSongScene* scene = runFirstSong();
        ASSERT_NE(scene, nullptr);
        auto* hint = scene->getChildByName<tf::Label*>("headphone_tips");
        ASSERT_NE(hint, nullptr);
        tf::Sprite* picture = nullptr;
        for (tf::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<tf::Sprite*>(child);
            if (sprite && child != hint && child->getAnchorPoint() == tf::Vec2(1.0f, 0.0f) &&
                child->getPositionY() == hint->getPositionY())
                picture = sprite;
        }
        ASSERT_NE(picture, nullptr);
        const float left = picture->getPositionX() - picture->getContentSize().width;
        const float right = hint->getPositionX() + hint->getContentSize().width;
        EXPECT_NEAR((left + right) / 2, 360.0f, 0.5f);
        EXPECT_NEAR(hint->getPositionX() - picture->getPositionX(), 10.0f, 0.01f);
        EXPECT_LE(hint->getContentSize().width, 610.0f);
        if (hint->getContentSize().width == 610.0f) {
            wrapped = true;
            EXPECT_FLOAT_EQ(hint->getContentSize().height, 100.0f);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 13) << "the shipped list offers 13 languages";
    EXPECT_TRUE(wrapped) << "some language's hint is long enough to wrap";
    languages->reset();
    languages->loadLanguage(0, false);
}

TEST_F(FirstSongTest, MeteorsComeAfterTheFirstCountdownAndLeaveAcrossTheSky) {
    // The first countdown, then the next countdown, the shower and its base point.
    m_random.queueInts({1, 0, 3, 10, 20});
    FirstSongScene* scene = runFirstSong();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getMeteorCountdown(), 4.0f);
    seconds(3.9f);
    EXPECT_EQ(meteors(), 0);
    seconds(0.2f);
    EXPECT_EQ(meteors(), 4);
    EXPECT_NEAR(scene->getMeteorCountdown(), 5.0f, 0.1f);
    seconds(1.6f);
    EXPECT_EQ(meteors(), 0);
}

TEST_F(FirstSongTest, AFirstStartGoesFromLoadingThroughTheGuidedSongToTheResult) {
    stage();
    tf::SpriteFrameCache::destroyInstance();
    TunefrostApplication* app = createTunefrostApplication();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    frames(1);
    ASSERT_NE(dynamic_cast<SplashScene*>(m_harness->runningScene()), nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return dynamic_cast<FirstSongScene*>(m_harness->runningScene()) != nullptr; }, 300));
    auto* first = dynamic_cast<FirstSongScene*>(m_harness->runningScene());
    frames(1);
    ASSERT_TRUE(m_harness->tapNode(first->getChildByName("play")));
    GameScene* game = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            game = dynamic_cast<GameScene*>(m_harness->runningScene());
            return game && game->getBlocksLayer() && game->getIsViewBuilt();
        },
        120));
    frames(15);
    AutoPlayer player(*m_harness, game->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] { return game->getTiles() >= 12; }));
    ASSERT_NE(game->getSkipBtn(), nullptr);
    ASSERT_TRUE(m_harness->tapNode(game->getSkipBtn()));
    ASSERT_TRUE(waitUntil([&] { return onResult(); }));
    // After the very first song the result offers only the follow-up song, which this catalogue lacks.
    auto* result = dynamic_cast<GameOverScene*>(m_harness->runningScene());
    ASSERT_TRUE(waitUntil([&] { return result->getIsCountUpDone(); }, 60 * 10));
    EXPECT_FALSE(result->getHomeBtn()->isVisible());
    EXPECT_FALSE(result->getNextBtn()->isVisible());
    EXPECT_TRUE(GameData::getInstance()->getIsFirstSongGuided());
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(kTrialId)->getPlayStartTimes(), 1);
    tf::Application::setInstance(nullptr);
    GameConfig::destroyInstance();
}

}  // namespace
}  // namespace tftest
