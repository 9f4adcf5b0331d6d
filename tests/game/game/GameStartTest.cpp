// The single entry of a game: the current record, the play starts, the consecutive-fail count, and the
// songs that cannot be started.
#include "ScenePlayFixture.h"
#include "game/GameLoadingScene.h"

namespace {

using tftest::kSongId;
using tftest::ScenePlay;

class GameStart : public ScenePlay {};

struct LoadingCase {
    const char* name;
    const char* cover;  // the loading picture path
    bool coverShown;
};

class GameLoading : public ScenePlay, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(GameLoading, TheCoverStandsAtTheCentreAndTheLoadedLogoIsHandedOverOnce) {
    const LoadingCase& c = GetParam();
    stage();
    MobileAdsLibrary::getInstance()->setBannerVisible(true);
    GameLoadingScene* scene = GameLoadingScene::create();
    ASSERT_NE(scene, nullptr);
    scene->setLoadingImagePath(c.cover);
    scene->setLoadingGameType(GAME_SCENE_TYPE_LITTLE_STAR);
    int calls = 0;
    tf::Texture2D* handed = nullptr;
    scene->setLoadingCallback([&](tf::Texture2D* texture) {
        ++calls;
        handed = texture;
    });
    m_harness->runScene(scene);
    EXPECT_FALSE(m_host->ads().isBannerVisible());
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }, 30));
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(handed, nullptr);
    EXPECT_EQ(handed, tf::Director::getInstance()->getTextureCache()->getTextureForKey("splash_logo.png"));
    EXPECT_EQ(scene->getLoadingGameType(), GAME_SCENE_TYPE_LITTLE_STAR);
    if (c.coverShown) {
        ASSERT_NE(scene->getCover(), nullptr);
        EXPECT_EQ(scene->getCover()->getParent(), scene);
        EXPECT_EQ(scene->getCover()->getPosition(), tf::Vec2(360.0f, 640.0f));
    } else {
        EXPECT_EQ(scene->getCover(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Covers, GameLoading,
                         ::testing::Values(LoadingCase{"SongCover", "img/song_loading.jpg", true},
                                           LoadingCase{"MissingPicture", "img/no_such_cover.jpg", false},
                                           LoadingCase{"NoPictureSet", "", false}),
                         [](const ::testing::TestParamInfo<LoadingCase>& info) { return info.param.name; });

TEST_F(GameStart, AStartMakesTheRecordCurrentCountsThePlayAndShowsTheScene) {
    SongRecordManager* records = SongRecordManager::getInstance();
    GameScene* scene = startSong(kSongId, true);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getIsFromFirstSong());
    EXPECT_EQ(records->getCurPlaySong(), records->getRecord(kSongId));
    EXPECT_EQ(records->getRecord(kSongId)->getPlayStartTimes(), 1);
    EXPECT_TRUE(records->getIsGamePlaying());
    // A second start while playing changes nothing, not even the play starts.
    records->startGamePlay(8, false);
    frames(3);
    EXPECT_EQ(m_harness->runningScene(), scene);
    EXPECT_EQ(records->getCurPlaySong(), records->getRecord(kSongId));
    EXPECT_EQ(records->getRecord(8)->getPlayStartTimes(), 0);
}

struct FailCountCase {
    const char* name;
    int nextSong;
    int expected;
};

class FailCount : public ScenePlay, public ::testing::WithParamInterface<FailCountCase> {};

TEST_P(FailCount, AnotherSongStartsTheCountAgain) {
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setCurPlaySong(records->getRecord(kSongId));
    records->setConsecutiveFailCount(3);
    stage();
    records->startGamePlay(GetParam().nextSong, false);
    EXPECT_EQ(records->getConsecutiveFailCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailCount,
                         ::testing::Values(FailCountCase{"sameSong", kSongId, 3},
                                           FailCountCase{"otherSong", 8, 0}),
                         [](const ::testing::TestParamInfo<FailCountCase>& info) {
                             return std::string(info.param.name);
                         });

struct UnplayableCase {
    const char* name;
    int songId;
    bool current;          // the record stays current
    const char* songFile;  // the text of song 9's file; null: the file is missing
};

class Unplayable : public ScenePlay, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(Unplayable, TheCallingScreenStaysAndNothingIsPlaying) {
    const UnplayableCase& c = GetParam();
    if (c.songFile) m_assets->write("song/missing.json", c.songFile);
    stage();
    tf::Scene* before = m_harness->runningScene();
    SongRecordManager* records = SongRecordManager::getInstance();
    records->startGamePlay(c.songId, false);
    frames(3);
    EXPECT_EQ(m_harness->runningScene(), before);
    EXPECT_FALSE(records->getIsGamePlaying());
    EXPECT_EQ(records->getCurPlaySong() != nullptr, c.current);
    if (SongRecordModel* record = records->getRecord(c.songId)) {
        EXPECT_EQ(record->getPlayStartTimes(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unplayable,
    ::testing::Values(UnplayableCase{"unknownId", 404, false, nullptr},
                      UnplayableCase{"songFileMissing", 9, true, nullptr},
                      UnplayableCase{"noChapters", 9, true, R"({"chapters":[]})"},
                      UnplayableCase{"firstChapterWithoutPeriods", 9, true,
                                     R"({"chapters":[{"bpm":90,"baseBeats":32,"periods":[]},)"
                                     R"({"bpm":90,"baseBeats":32,"periods":)"
                                     R"([{"main":"c1[L]","second":""}]}]})"},
                      UnplayableCase{"emptyMainTrack", 9, true,
                                     R"({"chapters":[{"bpm":90,"baseBeats":32,"periods":)"
                                     R"([{"main":"","second":"c1[L]"}]}]})"}),
    [](const ::testing::TestParamInfo<UnplayableCase>& info) { return std::string(info.param.name); });

}  // namespace
