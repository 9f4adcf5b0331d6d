// The playing scene drawn by the real renderer with the shipped pictures: at the start tile, mid-run with a
// long tile held, in the bonus round and under the relive offer. Each picture is saved for a look and
// checked where the head-up display must show.
#include "support/PictureOf.h"
#include "ScenePlayFixture.h"
#include "game/GameSceneFade.h"
#include "game/GameSceneLittleStar.h"
#include "game/PlayingScenes.h"

namespace {

using tftest::AutoPlayer;
using tftest::ScenePlay;

constexpr int kLongSongId = 8;

using ScenePicture = tftest::PictureOf<ScenePlay>;

TEST_F(ScenePicture, TheStartTileUnderTheScoreWithTheSongCard) {
    GameScene* scene = startSong(kLongSongId);
    ASSERT_NE(scene, nullptr);
    frames(30);
    const tf::Image image = shot("scene_start");
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_TRUE(drawsSomething(image, scene->getBackBtn()));
    // The start tile is dark on the lighter background.
    BlockRow* start = scene->getBlocksLayer()->getNextBlockForPlay(true);
    ASSERT_NE(start, nullptr);
    for (int col = 0; col < 4; ++col) {
        if (BlockNode* tile = start->getBlock(col)) {
            const tf::Vec2 centre = tile->convertToWorldSpace(
                tf::Vec2(tile->getContentSize().width / 2, tile->getContentSize().height * 0.8f));
            EXPECT_LT(brightness(pixelAt(image, centre)), 3 * 110);
        }
    }
}

TEST_F(ScenePicture, MidRunWithALongTileHeld) {
    GameScene* scene = startSong(kLongSongId);
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] {
        return player.held() && player.held()->getPressedTop() &&
               player.held()->getPressedTop()->getPositionY() > 150.0f;
    }));
    const tf::Image image = shot("scene_long_tile");
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_GT(scene->getScore(), 0);
}

TEST_F(ScenePicture, TheBonusRoundWithItsCounters) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(player, [&] { return field->getGameMode() == GAME_MODE_BONUS; }));
    ASSERT_TRUE(playUntil(player, [&] { return scene->getGoldPicked() + scene->getDiamondsPicked() >= 3; }));
    frames(20);
    const tf::Image image = shot("scene_bonus");
    EXPECT_TRUE(drawsSomething(image, scene->getGoldCounter()));
    EXPECT_TRUE(drawsSomething(image, scene->getDiamondCounter()));
}

TEST_F(ScenePicture, TheReliveOfferOverTheFailedRun) {
    GameData::getInstance()->setDiamondNum(20, "TEST", "TEST");
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    playThenMiss(scene, player, 10);
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() != nullptr; }));
    frames(30);
    const tf::Image image = shot("scene_relive");
    GameReliveDialog* dialog = reliveDialog();
    EXPECT_TRUE(drawsSomething(image, dialog->getVideoBtn()));
    EXPECT_TRUE(drawsSomething(image, dialog->getDiamondBtn()));
    EXPECT_TRUE(drawsSomething(image, dialog->getCounter()));
}

TEST_F(ScenePicture, TheFadingTileSceneMidSongWithALongTileHeld) {
    stage();
    // The fading skins' tiles, loaded at start-up by the loading scene.
    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/fadeblock.plist");
    SongManager::getInstance()->loadSong(kLongSongId);
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setCurPlaySong(records->getRecord(kLongSongId));
    auto* scene = new GameSceneFade();
    ASSERT_TRUE(scene->init());
    scene->autorelease();
    m_harness->director()->replaceScene(scene);
    ASSERT_TRUE(waitUntil([&] { return scene->getIsViewBuilt() && scene->getIsIntroDone(); }, 60 * 30));
    frames(2);
    scene->onTilesReached(33);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] {
        return player.held() && player.held()->getPressedTop() &&
               player.held()->getPressedTop()->getPositionY() > 150.0f;
    }));
    const tf::Image image = shot("scene_fade_long_tile");
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_TRUE(drawsSomething(image, player.held()));
}

TEST_F(ScenePicture, Song2UnderItsNightSkyAsTheCityRisesAndOnceTheSkyScrolls) {
    useShippedSongs({kLittleStarSongId});
    auto* scene = dynamic_cast<GameSceneLittleStar*>(startSong(kLittleStarSongId));
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(
        player, [&] { return scene->getTiles() >= 34; }, 60 * 60 * 2));
    tf::Image image = shot("scene_little_star_city");
    EXPECT_EQ(scene->getBackgroundPhase(), 2);
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    // The risen city's lit windows stand out of the dark sky above the bottom edge.
    ASSERT_NE(scene->getCity(), nullptr);
    int bright = 0;
    for (float x = 20; x < 700; x += 6)
        for (float y = 20; y < 300; y += 6) bright += brightness(pixelAt(image, tf::Vec2(x, y))) > 3 * 180;
    EXPECT_GT(bright, 0);

    ASSERT_TRUE(playUntil(
        player, [&] { return scene->getTiles() >= 116; }, 60 * 60 * 3));
    image = shot("scene_little_star_deep_sky");
    EXPECT_EQ(scene->getBackgroundPhase(), 4);
    EXPECT_TRUE(scene->getIsSkyScrolling() || scene->getScrollLeft() == 0.0f);
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_TRUE(drawsSomething(image, player.held() ? static_cast<tf::Node*>(player.held()) : field));

    // The third star's fireworks (two, drawn to burst at once) and the shooting stars after them.
    m_random.queueInts({0, 0, 300, 400, 1, 100, 200});
    scene->showCrowns(3);
    int frame = 0;
    ASSERT_TRUE(playUntil(player, [&] { return ++frame > 60; }));
    image = shot("scene_little_star_fireworks");
    EXPECT_EQ(scene->getFireworksShown(), 2);
    EXPECT_TRUE(scene->getHasShootingStars());
}

TEST_F(ScenePicture, TheFadingSongMidSongAsTheGamesEntryStartsIt) {
    useShippedSongs({kFadeSongId});
    auto* scene = dynamic_cast<GameSceneFade*>(startSong(kFadeSongId));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitUntil([&] { return scene->getIsIntroDone(); }, 60 * 30));
    frames(2);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(
        player, [&] { return scene->getTiles() >= 40; }, 60 * 60 * 2));
    frames(30);
    const tf::Image image = shot("scene_fade_song");
    EXPECT_TRUE(scene->getIsCityColoured());
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
}

}  // namespace
