// The loading scene.
#include "frame/SplashScene.h"

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SignInManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SoundNotePlayer.h"
#include "data/ThemeManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "frame/NamedScreens.h"
#include "frame/SceneRoutes.h"
#include "frame/qorUIProgressBar.h"
#include "myad/MobileAdsLibrary.h"

namespace {

int& launchSong() {
    static int song = 0;
    return song;
}

std::string& launchScreen() {
    static std::string name;
    return name;
}

// The atlases the steps add, in their order.
constexpr const char* kAtlases[] = {
    "img/game.plist",   "img/game_2.plist",  "img/block.plist",           "img/block1.plist",
    "img/home.plist",   "img/home_2.plist",  "img/home_3.plist",          "img/fadeblock.plist",
    "img/battle.plist", "img/appwall.plist", "shopstore/shopstore.plist", "img/gameover.plist"};

void addAtlas(const char* plist) { tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist); }

}  // namespace

void SplashScene::setLaunchSong(int songId) { launchSong() = songId > 0 ? songId : 0; }

void SplashScene::setLaunchScreen(const std::string& name) { launchScreen() = name; }

SplashScene::~SplashScene() {
    unscheduleAllCallbacks();
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->appOpenCompletedCallback = nullptr;
    ads->appOpenClosedCallback = nullptr;
}

void SplashScene::onEnter() {
    CSceneEx::onEnter();
    // Built once: a second entry must not run the steps again.
    if (!m_viewBuilt) initView();
}

void SplashScene::onExit() { CSceneEx::onExit(); }

void SplashScene::onKeyReleased(tf::KeyCode, tf::Event*) {}

void SplashScene::initView() {
    m_viewBuilt = true;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (tf::Sprite* picture = tf::Sprite::create("img/song_loading.jpg")) {
        picture->setPosition(win.width / 2, win.height / 2);
        // Made for 720 x 1280: scaled to cover a taller or wider screen without bands.
        picture->setScale(GameConfig::getInstance()->getBgScale());
        addChild(picture, -1);
    }
    m_progressBar = qorUIProgressBar::create("img/splash/progress_front.png", "img/splash/progress_bg.png");
    float captionY = 40.0f;
    if (m_progressBar) {
        m_progressBar->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_progressBar->setPosition(win.width / 2, 40.0f);
        addChild(m_progressBar);
        m_progressBar->setPercentage(0.0f);
        captionY = m_progressBar->getPositionY() + m_progressBar->getContentSize().height + 15.0f;
    }
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    if (tf::Label* caption = tf::Label::createWithTTF(
            getLocalString("loading"), MultiLanguageManager::getInstance()->getLanguageFont(), 26,
            tf::Size::ZERO, tf::TextHAlignment::CENTER, tf::TextVAlignment::TOP)) {
        caption->setPosition(win.width / 2, captionY);
        caption->setColor(tf::Color3B(222, 131, 248));
        addChild(caption, 0, "loading");
    }
    initStepsFunc();
    // Every atlas the steps add starts decoding on the loader's thread now; each step then only takes
    // in a picture that is ready (or waits for the rest of its decode) instead of decoding it itself.
    for (const char* plist : kAtlases)
        tf::SpriteFrameCache::getInstance()->prefetchSpriteFramesWithFile(plist);
    schedule(&SplashScene::updateProgress, kTickSeconds);
}

void SplashScene::initStepsFunc() {
    m_steps.clear();
    m_steps.emplace_back([this] { m_readyB = true; });
    m_steps.emplace_back([] { addAtlas(kAtlases[0]); });
    m_steps.emplace_back([] { addAtlas(kAtlases[1]); });
    m_steps.emplace_back([] { addAtlas(kAtlases[2]); });
    m_steps.emplace_back([] {
        addAtlas(kAtlases[3]);
        tf::Texture2D* texture = tf::TextureCache::getInstance()->addImage("img/block_xmas.png");
        if (!texture) {
            TF_LOGW("SplashScene: no picture \"img/block_xmas.png\"");
            return;
        }
        tf::SpriteFrame* frame = tf::SpriteFrame::createWithTexture(texture, tf::Rect(0, 0, 179, 289));
        if (frame) tf::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "img/block_xmas.png");
    });
    for (size_t i = 4; i < sizeof(kAtlases) / sizeof(kAtlases[0]); ++i) {
        const char* plist = kAtlases[i];
        m_steps.emplace_back([plist] { addAtlas(plist); });
    }
    m_steps.emplace_back([] {
        if (!GameData::getInstance()->getIsFirstSongGuided()) addAtlas("img/first_song.plist");
    });
    for (const char* sound : {"audio/sign_in.mp3", "audio/unlock_song.mp3", "audio/error_piano.mp3",
                              "audio/bouns_time.mp3", "audio/bonus_diamond.mp3", "audio/bonus_gold.mp3"})
        m_steps.emplace_back([sound] { SongManager::getInstance()->preloadEffect(sound); });
    m_steps.emplace_back([] {
        SongManager::getInstance()->startPreload();
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    });
    m_steps.emplace_back([] {
        GameData* data = GameData::getInstance();
        if (!data->getIsVideoAdsStarted()) data->setIsVideoAdsStarted(true);
        // The press particles' pictures are scrambled: they load here, well after the decode hook.
        data->loadTilePressParticle();
        ThemeManager::getInstance()->loadParticles();
    });
    m_steps.emplace_back([] { GameInitManager::getInstance(); });
    m_steps.emplace_back([] { SongRecordManager::getInstance(); });
    m_steps.emplace_back([this] { m_readyA = true; });
}

void SplashScene::updateProgress(float) {
    if (m_stepIndex < static_cast<int>(m_steps.size())) {
        // A copy runs, so a step may do anything to the list without harm.
        std::function<void()> step = m_steps[static_cast<size_t>(m_stepIndex)];
        ++m_stepIndex;
        if (step) step();
    }
    if (m_progress < 100.0f) {
        m_progress += 1.0f;
        if (m_progressBar) m_progressBar->setPercentage(m_progress);
        return;
    }
    if (m_readyA && m_readyB) {
        unschedule(&SplashScene::updateProgress);
        startGame(0.0f);
    }
}

void SplashScene::startGame(float) {
    const bool guided = GameData::getInstance()->getIsFirstSongGuided();
    SignInManager::getInstance()->activeToday();
    if (launchSong() > 0) {
        const int song = launchSong();
        launchSong() = 0;
        SongRecordManager* records = SongRecordManager::getInstance();
        records->startGamePlay(song, false);
        if (records->getIsGamePlaying()) return;
        TF_LOGE("SplashScene: song %d could not be started; going on as usual", song);
    }
    if (!launchScreen().empty()) {
        const std::string name = launchScreen();
        launchScreen().clear();
        if (tf::Scene* screen = NamedScreens::create(name)) {
            TF_LOGI("SplashScene: loaded; on to the screen \"%s\"", name.c_str());
            tf::Director::getInstance()->replaceScene(screen);
            return;
        }
        TF_LOGE("SplashScene: the screen \"%s\" could not be opened; going on as usual", name.c_str());
    }
    TF_LOGI("SplashScene: loaded; on to the %s scene", guided ? "home" : "first-song");
    tf::Scene* next = guided ? SceneRoutes::createHomeScene() : SceneRoutes::createFirstSongScene();
    if (next) tf::Director::getInstance()->replaceScene(next);
}

void SplashScene::startLoadAds() {
    GameData* data = GameData::getInstance();
    if (!data->getIsVideoAdsStarted()) data->setIsVideoAdsStarted(true);
}
