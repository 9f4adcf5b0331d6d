// The fading-tile scene: the scenery step of each tile count, the long scroll, the skins swapped through
// the stages and put back when the scene goes, and a song played in it to the result screen.
#include "ScenePlayFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "game/BlockRow.h"
#include "game/FadeBlockNode.h"
#include "game/SpecialBlockNodeDataManager.h"
#include "game/FadeSceneStages.h"
#include "game/GameSceneFade.h"

namespace {

using tftest::AutoPlayer;
using tftest::kSongId;
using tftest::ScenePlay;

TEST(FadeSceneStages, EachStepStartsAtItsTileCountOnly) {
    struct Case {
        int tiles;
        FadeSceneEvent event;
    } cases[] = {{0, FadeSceneEvent::None},
                 {32, FadeSceneEvent::None},
                 {33, FadeSceneEvent::CityColour},
                 {84, FadeSceneEvent::BottomColour},
                 {87, FadeSceneEvent::BackgroundColour},
                 {99, FadeSceneEvent::StartScroll},
                 {100, FadeSceneEvent::None},
                 {221, FadeSceneEvent::ChangeBackground},
                 {285, FadeSceneEvent::ChangeBackground},
                 {405, FadeSceneEvent::StopRays},
                 {406, FadeSceneEvent::None},
                 {-1, FadeSceneEvent::None}};
    for (const Case& c : cases) EXPECT_EQ(fadeSceneEventAt(c.tiles), c.event) << c.tiles;
}

TEST(FadeSceneStages, TheScrollRevealsOnceAndStopsWhereBothHaveArrived) {
    struct Case {
        float bgY, cityY, step;
        bool revealed;
        float wantBg, wantCity;
        bool reveal, finished;
    } cases[] = {
        // background 2000 -> 1990, the city down by half the step
        {2000, 0, 10, false, 1990, -5, false, false},
        // 805 - 4 = 801: still at 800 or above, but the next step goes below: the reveal starts
        {805, -100, 4, false, 801, -102, true, false},
        {805, -100, 4, true, 801, -102, false, false},
        // 810 - 4 = 806: the next step stays above 800
        {810, -100, 4, false, 806, -102, false, false},
        // the background rests at 700 or below; done once the city is at or below the window height less
        // its own
        {700, 1000, 10, false, 700, 995, false, false},
        {700, 885, 10, false, 700, 880, false, true},
        {700, -400, 10, false, 700, -400, false, true},
        {705, -400, 10, false, 695, -400, false, true},
        // no speed: nothing moves and the scroll never claims to be done
        {2000, 0, 0, false, 2000, 0, false, false},
    };
    for (const Case& c : cases) {
        const FadeScrollStep got = fadeScrollStep(c.bgY, c.cityY, 400.0f, 1280.0f, c.step, c.revealed);
        EXPECT_FLOAT_EQ(got.backgroundY, c.wantBg) << c.bgY;
        EXPECT_FLOAT_EQ(got.cityY, c.wantCity) << c.bgY;
        EXPECT_EQ(got.startReveal, c.reveal) << c.bgY << " " << c.revealed;
        EXPECT_EQ(got.finished, c.finished) << c.bgY << " " << c.cityY;
    }
}

class FadeScene : public ScenePlay {
  protected:
    // The song in the fading-tile scene, once the intro has played and the field shows.
    GameSceneFade* startFade() {
        stage();
        SongManager::getInstance()->loadSong(kSongId);
        SongRecordManager* records = SongRecordManager::getInstance();
        records->setCurPlaySong(records->getRecord(kSongId));
        auto* scene = new GameSceneFade();
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        m_harness->director()->replaceScene(scene);
        tf::RefPtr<GameSceneFade> keep(scene);
        if (!waitUntil([&] { return scene->getIsViewBuilt() && scene->getIsIntroDone(); }, 60 * 30))
            return nullptr;
        frames(2);
        return scene;
    }
};

TEST_F(FadeScene, TheSongPlaysOnFadingTilesToTheResultAndTheSkinComesBack) {
    ThemeManager::getInstance()->setCurrentThemeType(THEME_PINK, true);
    GameSceneFade* scene = startFade();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), THEME_FADE1);
    BlocksLayer* field = scene->getBlocksLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(scene->getSongCard(), nullptr);
    EXPECT_EQ(scene->getThemePicker(), nullptr);
    int fading = 0;
    for (BlockRow* row : field->getBlockRows())
        for (int col = 0; col < 4; ++col)
            fading += dynamic_cast<FadeBlockNode*>(row->getBlock(col)) != nullptr;
    EXPECT_GT(fading, 0);
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(player, [&] { return field->getGameMode() != GAME_MODE_NORMAL; }));
    player.playing = false;
    ASSERT_TRUE(waitUntil([&] { return onResult(); }, 60 * 60));
    tf::AutoreleasePool::getInstance()->clear();
    frames(2);
    // The scene is gone: the skin before it is current again, and the stored one was never touched.
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), THEME_PINK);
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("theme", 0), THEME_PINK);
    EXPECT_EQ(SpecialBlockNodeDataManager::getInstance()->getLoadCount(), 1);
}

TEST_F(FadeScene, TileCountsWalkTheSceneryThroughItsStagesAndSkins) {
    GameSceneFade* scene = startFade();
    ASSERT_NE(scene, nullptr);
    ThemeManager* themes = ThemeManager::getInstance();
    scene->onTilesReached(33);
    EXPECT_TRUE(scene->getIsCityColoured());
    scene->onTilesReached(84);
    scene->onTilesReached(87);
    scene->onTilesReached(99);
    ASSERT_TRUE(scene->getIsScrolling());
    ASSERT_NE(scene->getBall(), nullptr);
    tf::Sprite* tall = scene->getTallBackground();
    ASSERT_NE(tall, nullptr);
    // The tall background scrolls down and stops at its distance; the skin turns to the second one.
    ASSERT_TRUE(waitUntil([&] { return !scene->getIsScrolling(); }, 60 * 60));
    EXPECT_LE(tall->getPositionY(), 700.0f);
    EXPECT_GT(tall->getPositionY(), 690.0f);
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_FADE2);
    frames(30);
    EXPECT_LE(tall->getPositionY(), 700.0f);
    EXPECT_GT(tall->getPositionY(), 690.0f);

    scene->onTilesReached(221);
    EXPECT_EQ(scene->getStage(), 2);
    seconds(2.0f);
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_FADE3);
    EXPECT_GT(scene->getRayCount(), 0);
    EXPECT_GT(scene->getStarCount(), 0);
    scene->onTilesReached(285);
    EXPECT_EQ(scene->getStage(), 3);
    EXPECT_EQ(scene->getBall(), nullptr);
    scene->onTilesReached(300);
    EXPECT_EQ(scene->getStage(), 3);
    scene->onTilesReached(405);
    const int rays = scene->getRayCount();
    const int stars = scene->getStarCount();
    seconds(2.0f);
    EXPECT_EQ(scene->getRayCount(), rays) << "the rays stop";
    EXPECT_GT(scene->getStarCount(), stars) << "the stars go on";
}

}  // namespace
