// Song 2's night-sky scene: the scenery steps of each tile count, the meteor and firework timers on a
// scripted random source, the tall sky stopping at its distance, the skins swapped and put back, the
// scene each song is played in, and both special songs autoplayed to the result screen.
#include "ScenePlayFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "game/BlockRow.h"
#include "game/FadeBlockNode.h"
#include "game/GameSceneFade.h"
#include "game/GameSceneLittleStar.h"
#include "game/LittleStarSky.h"
#include "game/PlayingScenes.h"
#include "myad/DeviceManager.h"

namespace {

using tftest::AutoPlayer;
using tftest::ScenePlay;

const tf::Size kWin(720, 1280);

TEST(LittleStarSky, SceneryStepsStartAtTheirTileCountsOnly) {
    struct Case {
        int tiles;
        LittleStarEvent event;
        bool cityOpens;
    } cases[] = {{0, LittleStarEvent::None, false},          {14, LittleStarEvent::None, false},
                 {15, LittleStarEvent::BigTreesAway, false}, {22, LittleStarEvent::ChangeBackground, false},
                 {27, LittleStarEvent::None, false},         {28, LittleStarEvent::None, true},
                 {29, LittleStarEvent::None, false},         {110, LittleStarEvent::DeepSky, false},
                 {111, LittleStarEvent::None, false},        {-15, LittleStarEvent::None, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(littleStarEventAt(c.tiles), c.event) << c.tiles;
        EXPECT_EQ(littleStarCityOpensAt(c.tiles), c.cityOpens) << c.tiles;
    }
}

TEST(LittleStarSky, TheStarStepIsTheHighestThresholdMetExactly) {
    // Song 2's 140 tiles, and a short song whose upper thresholds coincide.
    const int song2[6] = {46, 93, 140, 210, 280, 420};
    const int tied[6] = {1, 2, 3, 3, 3, 3};
    struct Case {
        const int* thresholds;
        int tiles, step;
    } cases[] = {{song2, 45, 0},  {song2, 46, 1}, {song2, 47, 0}, {song2, 93, 2}, {song2, 140, 3},
                 {song2, 420, 6}, {tied, 2, 2},   {tied, 3, 6},   {tied, 0, 0},   {tied, 4, 0}};
    for (const Case& c : cases) EXPECT_EQ(littleStarStarStep(c.tiles, c.thresholds), c.step) << c.tiles;
}

TEST(LittleStarSky, MeteorsComeWhenTheTimerRunsOutAndRearmIt) {
    struct Case {
        const char* name;
        int first;      // draw arming the clock: (r mod 3) + 3 seconds
        int next;       // draw of the next timer: (r mod 5) + 10 seconds
        int formation;  // draw of the formation: r mod 5
        int dx, dy;     // draws of the start: (W + r mod 30, H + r mod 50)
        float dt;
        int dueFrame;   // the frame in which the first formation comes
        int secondDue;  // frames from the first formation to the second
        std::vector<tf::Vec2> points;
    } cases[] = {
        // 3 s at half-second frames: six frames run it down, the seventh brings the meteors
        {"three seconds", 0, 0, 0, 0, 0, 0.5f, 7, 21, {{720, 1280}, {820, 1280}, {770, 1430}}},
        // 4 s and 14 s; 31 mod 30 and 52 mod 50 shift the start
        {"four seconds", 4, 9, 3, 31, 52, 0.5f, 9, 29, {{721, 1282}, {821, 1282}, {771, 1432}, {741, 1132}}},
        {"five seconds", 2, 7, 1, 29, 49, 0.25f, 21, 49, {{749, 1329}, {899, 1329}}},
        {"large draws",
         2147483647,
         2147483646,
         2147483645,
         2147483644,
         2147483643,
         0.5f,
         9,
         23,
         {{724, 1323}, {824, 1323}, {774, 1473}}},
    };
    for (const Case& c : cases) {
        tf::ScriptedRandom random(1);
        MeteorClock clock;
        EXPECT_TRUE(clock.step(1.0f, random, kWin).empty()) << c.name << ": nothing before the clock starts";
        random.queueInts({c.first, c.next, c.formation, c.dx, c.dy});
        clock.start(random);
        std::vector<tf::Vec2> points;
        int frame = 0;
        while (points.empty() && frame < 1000) {
            ++frame;
            points = clock.step(c.dt, random, kWin);
        }
        EXPECT_EQ(frame, c.dueFrame) << c.name;
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.points[i].x) << c.name << " " << i;
            EXPECT_FLOAT_EQ(points[i].y, c.points[i].y) << c.name << " " << i;
        }
        // The next formation waits for the new timer, then the clock goes on for the rest of the run.
        random.queueInts({0, 0, 0, 0});
        int gap = 0;
        points.clear();
        while (points.empty() && gap < 1000) {
            ++gap;
            points = clock.step(c.dt, random, kWin);
        }
        EXPECT_EQ(gap, c.secondDue) << c.name;
        EXPECT_EQ(points.size(), 3u) << c.name;
    }
}

TEST(LittleStarSky, EachFormationHasItsShape) {
    const std::vector<tf::Vec2> shapes[5] = {
        {{0, 0}, {100, 0}, {50, 150}}, {{0, 0}, {150, 0}},
        {{0, 0}, {-100, 20}},          {{0, 0}, {100, 0}, {50, 150}, {20, -150}},
        {{0, 0}, {-100, 100}},
    };
    for (int f = 0; f < 5; ++f) {
        tf::ScriptedRandom random(1);
        MeteorClock clock;
        random.queueInts({0, 0, f + 5, 0, 0});
        clock.start(random);
        clock.step(3.0f, random, kWin);
        const std::vector<tf::Vec2> points = clock.step(0.1f, random, kWin);
        ASSERT_EQ(points.size(), shapes[f].size()) << f;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, 720 + shapes[f][i].x) << f << " " << i;
            EXPECT_FLOAT_EQ(points[i].y, 1280 + shapes[f][i].y) << f << " " << i;
        }
    }
    // A meteor flies down and left by the window width and its own height.
    const tf::Vec2 end = meteorTarget(tf::Vec2(800, 1300), 720, 110);
    EXPECT_FLOAT_EQ(end.x, -30);
    EXPECT_FLOAT_EQ(end.y, 470);
}

TEST(LittleStarSky, FireworksAreDrawnCountFirstThenDelayAndPlace) {
    struct Case {
        const char* name;
        std::initializer_list<int> draws;
        std::vector<Firework> want;
    } cases[] = {
        // Two fireworks: each gets the same 0.4 s on top of its half-second steps.
        {"two", {0, 0, 0, 0, 3, 619, 879}, {{0.4f, {50, 400}}, {1.9f, {669, 1279}}}},
        {"four",
         {5, 19, 620, 880, 1, 1, 1, 2, 2, 2, 40, 1240, 1760},
         {{10.3f, {50, 400}}, {1.3f, {51, 401}}, {1.8f, {52, 402}}, {0.8f, {50, 400}}}},
        {"three",
         {1, 21, 10, 10, 20, 0, 0, 39, 0, 0},
         {{1.1f, {60, 410}}, {0.6f, {50, 400}}, {10.1f, {50, 400}}}},
    };
    for (const Case& c : cases) {
        tf::ScriptedRandom random(1);
        random.queueInts(c.draws);
        const std::vector<Firework> got = planFireworks(random);
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].delay, c.want[i].delay, 1e-5) << c.name << " " << i;
            EXPECT_FLOAT_EQ(got[i].position.x, c.want[i].position.x) << c.name << " " << i;
            EXPECT_FLOAT_EQ(got[i].position.y, c.want[i].position.y) << c.name << " " << i;
        }
    }
}

TEST(LittleStarSky, EveryFireworkBurstsOnceInTheFrameItsDelayRunsOut) {
    // Quarter-second frames land exactly on 0.5 and 1.0: those still burst.
    std::vector<Firework> fireworks = {{0.5f, {}}, {1.0f, {}}, {0.6f, {}}};
    std::vector<std::vector<size_t>> bursts;
    std::vector<bool> done;
    for (int frame = 0; frame < 6; ++frame) {
        bool allDone = false;
        bursts.push_back(fireworksStep(fireworks, 0.25f, allDone));
        done.push_back(allDone);
    }
    const std::vector<std::vector<size_t>> want = {{}, {0}, {2}, {1}, {}, {}};
    EXPECT_EQ(bursts, want);
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, true, true, true}));
}

TEST(LittleStarSky, TheTallSkyScrollsItsDistanceAndNoFurther) {
    struct Case {
        float remaining, speed, dt;
        float step, left;
    } cases[] = {
        {1000, 1000, 0.1f, 35, 965},                          // speed x 0.35 x dt
        {20, 1000, 0.1f, 20, 0},                              // the last step stops exactly at the distance
        {30, 1000, 0.1f, 30, 0},     {500, 0, 0.1f, 0, 500},  // no speed: nothing moves, nothing is used
        {500, -300, 0.1f, 0, 500},   {0, 1000, 0.1f, 0, 0},   // nothing left (a window as tall as the sky)
        {-40, 1000, 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        float left = c.remaining;
        EXPECT_NEAR(skyScrollStep(left, c.speed, c.dt), c.step, 1e-3) << c.remaining << " " << c.speed;
        EXPECT_NEAR(left, c.left, 1e-3) << c.remaining << " " << c.speed;
    }
}

class LittleStarScene : public ScenePlay {
  protected:
    void SetUp() override {
        ScenePlay::SetUp();
        DeviceManager::getInstance()->resetCache();
    }
    void TearDown() override {
        ScenePlay::TearDown();
        DeviceManager::getInstance()->resetCache();
    }
    // Song 2 with this many short tiles (quarter rows); the tile `longAt` (1-based) is long, 0 for none.
    // The catalogue's 300 tiles keep the stars away.
    void useSkySong(int tiles, int longAt) {
        std::string notes;
        for (int i = 1; i <= tiles; ++i)
            notes += std::string(i > 1 ? "," : "") + (i == longAt ? "c1[JK]" : "d1[K]");
        m_assets->write("data/song_list.csv",
                        "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                        "0,1,trial.json,0,0,100,100,120,1,0,0,0\n"
                        "1,2,sky.json,0,0,300,300,120,1,0,0,0\n");
        m_assets->write("song/sky.json",
                        "{\"chapters\":[{\"bpm\":90,\"baseBeats\":32,\"periods\":[{\"main\":\"" + notes +
                            "\",\"second\":\"\"}]}]}");
        SongManager::destroyInstance();
        resetData();
    }
    GameSceneLittleStar* startSky() {
        GameScene* scene = startSong(kLittleStarSongId);
        return dynamic_cast<GameSceneLittleStar*>(scene);
    }
    tf::Sprite* spriteOf(const std::string& picture) const {
        tf::Texture2D* texture = tf::Director::getInstance()->getTextureCache()->getTextureForKey(
            "img/special_song/little_star/" + picture);
        if (!texture) return nullptr;
        for (tf::Node* child : m_harness->runningScene()->getChildren()) {
            auto* sprite = dynamic_cast<tf::Sprite*>(child);
            if (sprite && sprite->getTexture() == texture) return sprite;
        }
        return nullptr;
    }
    int spritesOf(const std::string& picture) const {
        tf::Texture2D* texture = tf::Director::getInstance()->getTextureCache()->getTextureForKey(
            "img/special_song/little_star/" + picture);
        int n = 0;
        for (tf::Node* child : m_harness->runningScene()->getChildren()) {
            auto* sprite = dynamic_cast<tf::Sprite*>(child);
            n += texture && sprite && sprite->getTexture() == texture;
        }
        return n;
    }
};

TEST_F(LittleStarScene, EachSongStartsInItsOwnScene) {
    useShippedSongs({2, 91});
    struct Case {
        int song;
        long long memoryMB;
        const char* want;
    } cases[] = {{2, 4096, "little star"}, {91, 4096, "fade"}, {2, 512, "plain"}, {91, 512, "fade"}};
    ThemeManager::getInstance()->setCurrentThemeType(THEME_GREEN, true);
    for (const Case& c : cases) {
        settings().totalMemoryMB = c.memoryMB;
        DeviceManager::getInstance()->resetCache();
        stage();
        GameScene* scene = createGameSceneForSong(c.song);
        ASSERT_NE(scene, nullptr) << c.song;
        const char* got = dynamic_cast<GameSceneLittleStar*>(scene) ? "little star"
                          : dynamic_cast<GameSceneFade*>(scene)     ? "fade"
                                                                    : "plain";
        EXPECT_STREQ(got, c.want) << c.song << " at " << c.memoryMB << " MB";
        tf::AutoreleasePool::getInstance()->clear();
        // A scene that never ran puts the skin back too.
        EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), THEME_GREEN) << c.song;
    }
    // The plain songs keep the plain scene, and the game's entry uses the same choice.
    settings().totalMemoryMB = 4096;
    DeviceManager::getInstance()->resetCache();
    GameScene* plain = createGameSceneForSong(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<GameSceneLittleStar*>(plain), nullptr);
    EXPECT_EQ(dynamic_cast<GameSceneFade*>(plain), nullptr);
    tf::AutoreleasePool::getInstance()->clear();
    EXPECT_NE(dynamic_cast<GameSceneLittleStar*>(startSong(kLittleStarSongId)), nullptr);
}

TEST_F(LittleStarScene, Song2PlaysThroughItsPhasesToTheResultAndTheSkinComesBack) {
    useShippedSongs({2});
    ThemeManager::getInstance()->setCurrentThemeType(THEME_PINK, true);
    GameSceneLittleStar* scene = startSky();
    ASSERT_NE(scene, nullptr);
    ThemeManager* themes = ThemeManager::getInstance();
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_BLACK);
    EXPECT_EQ(scene->getSavedTheme(), THEME_PINK);
    ASSERT_NE(scene->getSongCard(), nullptr);
    EXPECT_EQ(scene->getThemePicker(), nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible()) << "the field shows at once";

    // Each scored tile: the count, then the phase and the skin after the scene handled it.
    struct Seen {
        int tiles, phase, theme;
        bool bigTrees, smallTrees, city, meteors;
    };
    std::vector<Seen> seen;
    field->setScoredCallback([&](BlocksLayer* f, int total) {
        scene->onScoreIncreasing(f, total);
        seen.push_back({scene->getTiles(), scene->getBackgroundPhase(), themes->getCurrentThemeType(),
                        scene->getBigTree(0) != nullptr, scene->getSmallTree(0) != nullptr,
                        scene->getIsCityOpened(), scene->getMeteorClock().isStarted()});
    });
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(
        player, [&] { return field->getGameMode() != GAME_MODE_NORMAL; }, 60 * 60 * 5));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().tiles, 140);
    // The first count at which each change shows.
    auto firstAt = [&](auto pred) {
        for (const Seen& s : seen)
            if (pred(s)) return s.tiles;
        return -1;
    };
    EXPECT_EQ(firstAt([](const Seen& s) { return !s.bigTrees; }), 15);
    EXPECT_EQ(firstAt([](const Seen& s) { return s.phase >= 2; }), 22);
    EXPECT_EQ(firstAt([](const Seen& s) { return s.city; }), 28) << "tile 28 is song 2's long D";
    EXPECT_EQ(firstAt([](const Seen& s) { return !s.smallTrees; }), 28);
    EXPECT_EQ(firstAt([](const Seen& s) { return s.theme == THEME_LITTLESTARA; }), 46) << "star 1 at 140 / 3";
    EXPECT_EQ(firstAt([](const Seen& s) { return s.phase >= 3; }), 93) << "star 2 at 2 x 140 / 3";
    EXPECT_EQ(firstAt([](const Seen& s) { return s.meteors; }), 93);
    EXPECT_EQ(firstAt([](const Seen& s) { return s.phase >= 4; }), 110);
    EXPECT_EQ(firstAt([](const Seen& s) { return s.theme == THEME_LITTLESTARB; }), 110);
    EXPECT_EQ(scene->getBackgroundPhase(), 4) << "star 3 finds every phase used";
    EXPECT_EQ(scene->getCurStarNum(), 3);
    EXPECT_GT(scene->getMeteorCount(), 0);
    EXPECT_NE(m_harness->runningScene()->getChildByName("bg_particle_star4"), nullptr);
    EXPECT_EQ(m_harness->runningScene()->getChildByName("bg_particle_star2"), nullptr);

    // Star 3 on the last tile plans its fireworks; the bonus round is played out to its end.
    EXPECT_GE(scene->getFireworks().size(), 2u);
    EXPECT_LE(scene->getFireworks().size(), 4u);
    ASSERT_TRUE(playUntil(
        player, [&] { return field->getIsGameOver(); }, 60 * 60));
    EXPECT_LE(scene->getFireworksShown(), static_cast<int>(scene->getFireworks().size()));
    player.playing = false;
    ASSERT_TRUE(waitUntil([&] { return onResult(); }, 60 * 60));
    tf::AutoreleasePool::getInstance()->clear();
    frames(2);
    // The scene is gone: the skin before it is current again, and the stored one was never touched.
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_PINK);
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("theme", 0), THEME_PINK);
}

TEST_F(LittleStarScene, TheFadingSongFadesThroughTheGamesEntryToTheResult) {
    useShippedSongs({91});
    ThemeManager::getInstance()->setCurrentThemeType(THEME_BLUE, true);
    GameScene* started = startSong(kFadeSongId);
    auto* scene = dynamic_cast<GameSceneFade*>(started);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitUntil([&] { return scene->getIsIntroDone(); }, 60 * 30));
    frames(2);
    BlocksLayer* field = scene->getBlocksLayer();
    ASSERT_NE(field, nullptr);
    AutoPlayer player(*m_harness, field);
    int fading = 0;
    ASSERT_TRUE(playUntil(
        player,
        [&] {
            for (BlockRow* row : field->getBlockRows())
                for (int col = 0; col < 4; ++col)
                    fading += dynamic_cast<FadeBlockNode*>(row->getBlock(col)) != nullptr;
            return field->getGameMode() != GAME_MODE_NORMAL;
        },
        60 * 60 * 5));
    EXPECT_GT(fading, 0);
    EXPECT_EQ(scene->getTiles(), 132);
    EXPECT_TRUE(scene->getIsCityColoured());
    player.playing = false;
    ASSERT_TRUE(waitUntil([&] { return onResult(); }, 60 * 60));
    tf::AutoreleasePool::getInstance()->clear();
    frames(2);
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), THEME_BLUE);
}

struct CityCase {
    const char* name;
    int longAt;  // the long tile among short ones; 0 for none
    bool opens;
};

class CityOpening : public LittleStarScene, public ::testing::WithParamInterface<CityCase> {};

TEST_P(CityOpening, OnlyALongTileStartingAsTile28OpensTheCity) {
    const CityCase& c = GetParam();
    useSkySong(34, c.longAt);
    GameSceneLittleStar* scene = startSky();
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 31; }));
    EXPECT_EQ(scene->getBackgroundPhase(), 2);
    EXPECT_EQ(scene->getIsCityOpened(), c.opens);
    EXPECT_EQ(scene->getSmallTree(0) == nullptr, c.opens);
    EXPECT_EQ(scene->getSmallTree(1) == nullptr, c.opens);
    ASSERT_NE(scene->getCity(), nullptr);
    if (c.opens) {
        seconds(3.0f);
        EXPECT_FLOAT_EQ(scene->getCity()->getPositionY(), scene->getCity()->getContentSize().height / 2);
    } else {
        EXPECT_LT(scene->getCity()->getPositionY(), 0.0f) << "the city stays below the edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CityOpening,
                         ::testing::Values(CityCase{"longAt28", 28, true}, CityCase{"longAt27", 27, false},
                                           CityCase{"longAt29", 29, false}, CityCase{"shortAt28", 0, false}),
                         [](const ::testing::TestParamInfo<CityCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LittleStarScene, MeteorsFollowTheScriptedTimerOnceTheSecondStarShows) {
    useSkySong(40, 0);
    GameSceneLittleStar* scene = startSky();
    ASSERT_NE(scene, nullptr);
    // 4 s to the first formation (three meteors at the window's top-right corner), then 10 s to the next
    // (two meteors).
    m_random.queueInts({1, 0, 0, 0, 0, 0, 1, 0, 0});
    scene->showCrowns(2);
    EXPECT_EQ(scene->getLastEffect(), "perfect/great");
    seconds(3.9f);
    EXPECT_EQ(scene->getMeteorCount(), 0);
    seconds(0.2f);
    EXPECT_EQ(scene->getMeteorCount(), 3);
    EXPECT_EQ(spritesOf("xxx_pic_5.png"), 3);
    tf::Sprite* meteor = spriteOf("xxx_pic_5.png");
    ASSERT_NE(meteor, nullptr);
    EXPECT_FLOAT_EQ(meteor->getRotation(), 45.0f);
    seconds(1.6f);
    EXPECT_EQ(spritesOf("xxx_pic_5.png"), 0) << "each meteor goes once it has crossed";
    seconds(8.0f);
    EXPECT_EQ(scene->getMeteorCount(), 3);
    seconds(0.5f);
    EXPECT_EQ(scene->getMeteorCount(), 5);
    // A second star-2 display does not arm a second clock.
    scene->showCrowns(2);
    EXPECT_GT(scene->getMeteorClock().getTimer(), 9.0f);
}

TEST_F(LittleStarScene, FireworksBurstAtTheirDelaysAndThenTheShootingStarsFly) {
    useSkySong(40, 0);
    GameSceneLittleStar* scene = startSky();
    ASSERT_NE(scene, nullptr);
    // Two fireworks: at 0.4 s (50, 400) and at 1.4 s (100, 500).
    m_random.queueInts({0, 0, 0, 0, 2, 50, 100});
    scene->showCrowns(3);
    EXPECT_EQ(scene->getLastEffect(), "very good/Amaizing");
    ASSERT_EQ(scene->getFireworks().size(), 2u);
    seconds(0.3f);
    EXPECT_EQ(scene->getFireworksShown(), 0);
    seconds(0.2f);
    EXPECT_EQ(scene->getFireworksShown(), 1);
    EXPECT_FALSE(scene->getHasShootingStars());
    seconds(1.0f);
    EXPECT_EQ(scene->getFireworksShown(), 2);
    EXPECT_TRUE(scene->getHasShootingStars());
    tf::Sprite* star = spriteOf("xxx_pic_3.png");
    ASSERT_NE(star, nullptr);
    EXPECT_LT(star->getPositionX(), 720.0f) << "the shooting star is on its way to the origin";
    seconds(2.0f);
    EXPECT_EQ(scene->getFireworksShown(), 2);
}

TEST_F(LittleStarScene, ThePhasesChangeAtMostThreeTimesAndTheTallSkyStopsAtItsDistance) {
    useSkySong(40, 0);
    GameSceneLittleStar* scene = startSky();
    ASSERT_NE(scene, nullptr);
    ThemeManager* themes = ThemeManager::getInstance();
    scene->onTilesReached(15);
    EXPECT_EQ(scene->getBigTree(0), nullptr);
    EXPECT_EQ(scene->getBigTree(1), nullptr);
    scene->onTilesReached(22);
    EXPECT_EQ(scene->getBackgroundPhase(), 2);
    ASSERT_NE(scene->getCity(), nullptr);
    scene->changeBg();
    EXPECT_EQ(scene->getBackgroundPhase(), 3);
    EXPECT_EQ(scene->getCity(), nullptr);
    tf::Sprite* sky = scene->getBackground();
    ASSERT_NE(sky, nullptr);
    const float distance = scene->getScrollLeft();
    ASSERT_GT(distance, 0.0f) << "the tall sky is taller than the window";
    EXPECT_FALSE(scene->getIsSkyScrolling());

    GameData::getInstance()->setBlockMoveSpeed(4000.0f);
    scene->onTilesReached(110);
    EXPECT_EQ(scene->getBackgroundPhase(), 4);
    EXPECT_EQ(scene->getBackground(), sky) << "phase 4 scrolls the phase-3 sky";
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_LITTLESTARB);
    EXPECT_NE(m_harness->runningScene()->getChildByName("bg_particle_star4"), nullptr);
    ASSERT_TRUE(scene->getIsSkyScrolling());
    frames(10);
    EXPECT_LT(sky->getPositionY(), 0.0f);
    ASSERT_TRUE(waitUntil([&] { return !scene->getIsSkyScrolling(); }, 60 * 60));
    // The top of the picture on top of the sky stands at the top of the window, and stays there.
    EXPECT_NEAR(sky->getPositionY(), -distance, 0.05f);
    frames(60);
    EXPECT_NEAR(sky->getPositionY(), -distance, 0.05f);
    EXPECT_EQ(themes->getCurrentThemeType(), THEME_LITTLESTARB);

    // A fourth change does nothing.
    const size_t children = m_harness->runningScene()->getChildren().size();
    scene->changeBg();
    EXPECT_EQ(scene->getBackgroundPhase(), 4);
    EXPECT_EQ(m_harness->runningScene()->getChildren().size(), children);
}

}  // namespace
