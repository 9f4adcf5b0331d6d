// Start-up: screen adaptation, the decode hook, and the application hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/DataDecode.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "frame/SplashScene.h"
#include "frame/TunefrostApplication.h"
#include "support/TempAssets.h"

namespace {

struct Adaptation {
    float frameW, frameH;
    float resW, resH;
    float bgScale, wScale, hScale, designScale;
};

class ScreenAdaptation : public ::testing::TestWithParam<Adaptation> {};

TEST_P(ScreenAdaptation, FillsTheScreenAlongOneAxis) {
    const Adaptation& c = GetParam();
    GameConfig::destroyInstance();
    tf::TestHarness harness(tf::Size(720, 1280), tf::Size(c.frameW, c.frameH));
    GameConfig::setDesignDeviceSize(tf::Size(720, 1280));
    GameConfig* config = GameConfig::getInstance();
    EXPECT_FLOAT_EQ(config->getDesignResolutionSize().width, c.resW);
    EXPECT_FLOAT_EQ(config->getDesignResolutionSize().height, c.resH);
    EXPECT_FLOAT_EQ(config->getBgScale(), c.bgScale);
    EXPECT_FLOAT_EQ(config->getDesignWScale(), c.wScale);
    EXPECT_FLOAT_EQ(config->getDesignHScale(), c.hScale);
    EXPECT_FLOAT_EQ(config->getDesignScale(), c.designScale);

    // The show-all policy then fills the frame without borders.
    GameConfig::adpativeScreen();
    tf::GLView* view = harness.director()->getOpenGLView();
    EXPECT_FLOAT_EQ(view->getViewPortRect().size.width, c.frameW);
    EXPECT_FLOAT_EQ(view->getViewPortRect().size.height, c.frameH);
    EXPECT_FLOAT_EQ(harness.director()->getWinSize().width, c.resW);
    GameConfig::destroyInstance();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdaptation,
                         ::testing::Values(Adaptation{720, 1280, 720, 1280, 1, 1, 1, 1},
                                           Adaptation{1080, 2340, 720, 1560, 1.21875f, 1, 1.21875f, 1},
                                           Adaptation{1536, 2048, 960, 1280, 4.0f / 3, 4.0f / 3, 0.75f,
                                                      0.75f},
                                           Adaptation{1080, 1920, 720, 1280, 1, 1, 1, 1}));

std::vector<unsigned char> bytes(const std::string& s) {
    return std::vector<unsigned char>(s.begin(), s.end());
}

std::vector<unsigned char> scramble(const std::string& payload, int key) {
    std::vector<unsigned char> out;
    for (char ch : payload)
        out.push_back(static_cast<unsigned char>(ch) ^ static_cast<unsigned char>(key & 0xFF));
    for (char ch : std::string("dataencrypto")) out.push_back(static_cast<unsigned char>(ch));
    return out;
}

TEST(DataDecode, UnscramblesOnlyBuffersWithTheTrailer) {
    struct Case {
        const char* what;
        std::vector<unsigned char> in;
        std::vector<unsigned char> out;
    };
    const int key = 0x1234A5;  // only the low byte acts
    std::vector<unsigned char> nulInTrailer = bytes("abc");
    std::string trailerWithNul("dataen\0rypto", 12);
    nulInTrailer.insert(nulInTrailer.end(), trailerWithNul.begin(), trailerWithNul.end());
    const Case cases[] = {
        {"scrambled picture", scramble("\x89PNG\r\n\x1a\n body", key), bytes("\x89PNG\r\n\x1a\n body")},
        {"only the trailer", bytes("dataencrypto"), {}},
        {"plain file", bytes("plain picture bytes"), bytes("plain picture bytes")},
        {"shorter than the trailer", bytes("encrypto"), bytes("encrypto")},
        {"a NUL among the last twelve", nulInTrailer, nulInTrailer},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> buffer = c.in;
        std::uint64_t length = buffer.size();
        qor_DataDecodeFun("x.png", buffer.data(), length, key);
        buffer.resize(length);
        EXPECT_EQ(buffer, c.out) << c.what;
    }
}

TEST(DataDecode, PlistFormEndsTheTextWhereTheTrailerBegan) {
    std::vector<unsigned char> buffer = scramble("<plist/>", 7);
    std::int64_t length = static_cast<std::int64_t>(buffer.size());
    qor_DataDecodeFun_plist("a.plist", buffer.data(), length, 7);
    EXPECT_EQ(length, 8);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer.data()), "<plist/>");
}

class StartHook : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
    }
    void TearDown() override {
        SongRecordManager::destroyInstance();
        SongManager::destroyInstance();
        ThemeManager::destroyInstance();
        GameData::destroyInstance();
        tf::TextureCache::destroyInstance();
        tf::UserDefault::destroyInstance();
        tf::Application::setInstance(nullptr);
        TunefrostApplication::setFirstSceneFactory(nullptr);
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        GameConfig::destroyInstance();
        MultiLanguageManager::getInstance()->reset();
    }
};

TEST_F(StartHook, InstallsTheHookAdaptsTheScreenAndRunsTheFirstScene) {
    tftest::TempAssets assets;
    const int key = static_cast<int>(TF_DATA_CRYPTO_KEY);
    std::vector<unsigned char> scrambled = scramble("picture", key);
    assets.write("img/a.png", std::string(scrambled.begin(), scrambled.end()));
    assets.write("img/A.PNG", std::string(scrambled.begin(), scrambled.end()));
    assets.write("data/a.json", std::string(scrambled.begin(), scrambled.end()));

    tf::TestHarness harness(tf::Size(720, 1280), tf::Size(1080, 2340));
    tf::Scene* first = nullptr;
    TunefrostApplication::setFirstSceneFactory([&first] { return first = tf::Scene::create(); });
    TunefrostApplication* app = createTunefrostApplication();
    EXPECT_EQ(tf::Application::getInstance(), app);
    app->initGLContextAttrs();
    tf::GLContextAttributes attrs = tf::Application::getGLContextAttributes();
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
    EXPECT_EQ(attrs.multisamples, 0);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    harness.step();

    EXPECT_EQ(harness.runningScene(), first);
    EXPECT_FLOAT_EQ(harness.director()->getWinSize().height, 1560);
    EXPECT_DOUBLE_EQ(harness.director()->getAnimationInterval(), 1.0 / 60.0);
    tf::FileUtils* files = tf::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("img/a.png"), "picture");
    // Capitals and other extensions are left alone.
    EXPECT_EQ(files->getDataFromFile("img/A.PNG"), scrambled);
    EXPECT_EQ(files->getDataFromFile("data/a.json"), scrambled);
}

TEST_F(StartHook, TheLoadingSceneLoadsThePressParticlesThroughTheDecodeHook) {
    tftest::TempAssets assets;
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>format</key><string>tunefrost-particle-1</string>"
        "<key>maxParticles</key><integer>9</integer></dict></plist>";
    assets.write("particle/tiles_press.plist", plist);
    tf::Image picture(6, 4);
    ASSERT_TRUE(picture.saveToPNG(assets.root() + "/particle/plain.png"));
    std::vector<unsigned char> png = tf::FileUtils::getInstance()->getDataFromFile("particle/plain.png");
    std::vector<unsigned char> scrambled =
        scramble(std::string(png.begin(), png.end()), static_cast<int>(TF_DATA_CRYPTO_KEY));
    assets.write("particle/tiles_press.png", std::string(scrambled.begin(), scrambled.end()));

    tf::TestHarness harness;
    TunefrostApplication* app = createTunefrostApplication();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    harness.step();
    EXPECT_NE(dynamic_cast<SplashScene*>(harness.runningScene()), nullptr);
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getParticleTilePressFrame(), nullptr) << "nothing loads in the start hook itself";
    // The set-up is the loading scene's 22nd step (0.704 s).
    harness.stepSeconds(0.8f);

    ASSERT_NE(data->getParticleTilePressFrame(), nullptr);
    EXPECT_EQ(data->getParticleTilePressFrame()->getRect().size, tf::Size(6, 4));
    EXPECT_EQ(data->getParticleTilePressVM()["maxParticles"].asInt(), 9);
    // The default theme presses long tiles with the same particle.
    ThemeManager* themes = ThemeManager::getInstance();
    ASSERT_NE(themes->getParticleLongTilePressFrame(), nullptr);
    EXPECT_EQ(themes->getParticleLongTilePressFrame()->getRect().size, tf::Size(6, 4));
    EXPECT_EQ(themes->getParticleLongTilePressVM()["maxParticles"].asInt(), 9);
}

TEST_F(StartHook, ThePlayerDataStartsWithTheLoadedLanguage) {
    tftest::TempAssets assets;
    assets.write("data/language_support.json",
                 R"([{"type":"english","name":"English"},{"type":"french","name":"Français"}])");
    tf::UserDefault::getInstance()->setIntegerForKey("game_lang", 2);
    tf::TestHarness harness;
    TunefrostApplication* app = createTunefrostApplication();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(MultiLanguageManager::getInstance()->getCurLanguageType(), 2);
    EXPECT_EQ(GameData::getInstance()->getCurLanguageType(), 2);
    // The loading scene initialises the languages again: the list is read afresh, not doubled.
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    EXPECT_EQ(MultiLanguageManager::getInstance()->getSupportLanguageCount(), 2);
}

TEST_F(StartHook, BackgroundAndForegroundStopAndStartTheLoopAndPost) {
    tf::TestHarness harness;
    harness.recordNotification("show_pause_layer");
    harness.recordNotification("RankDialog");
    TunefrostApplication* app = createTunefrostApplication();
    app->applicationDidEnterBackground();
    EXPECT_FALSE(harness.director()->isAnimating());
    EXPECT_EQ(harness.notificationsNamed("show_pause_layer").size(), 1u);
    EXPECT_TRUE(harness.notificationsNamed("RankDialog").empty());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(harness.director()->isAnimating());
    EXPECT_EQ(harness.notificationsNamed("RankDialog").size(), 1u);
}

TEST_F(StartHook, ANewApplicationObjectReplacesTheHeldOne) {
    struct Probe : TunefrostApplication {
        explicit Probe(bool* gone) : m_gone(gone) {}
        ~Probe() override { *m_gone = true; }
        bool* m_gone;
    };
    bool gone = false;
    tf::Application::setInstance(new Probe(&gone));
    TunefrostApplication* next = createTunefrostApplication();
    EXPECT_TRUE(gone);
    EXPECT_EQ(tf::Application::getInstance(), next);
}

}  // namespace
