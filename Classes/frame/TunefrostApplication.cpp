// The game's application object.
#include "frame/TunefrostApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GLView.h"
#include "frame/CStrinCfg.h"
#include "frame/DataDecode.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "frame/SplashScene.h"

namespace {

TunefrostApplication::SceneFactory& firstSceneFactory() {
    static TunefrostApplication::SceneFactory factory;
    return factory;
}

}  // namespace

TunefrostApplication* createTunefrostApplication() {
    auto* app = new TunefrostApplication();
    tf::Application::setInstance(app);
    return app;
}

TunefrostApplication::~TunefrostApplication() {
    CSingleton<CStrinCfg>::destroyInstance();
    tf::AudioEngine::getInstance()->end();
}

void TunefrostApplication::setFirstSceneFactory(SceneFactory factory) {
    firstSceneFactory() = std::move(factory);
}

void TunefrostApplication::initGLContextAttrs() {
    tf::GLContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamples = 0;
    setGLContextAttributes(attributes);
}

bool TunefrostApplication::applicationDidFinishLaunching() {
    qor_InstallDataDecode();
    // The player data keeps a copy of the current language from its first use on, so the language is
    // loaded before anything builds the player data.
    MultiLanguageManager::getInstance()->init("data/language_support.json");

    tf::Director* director = tf::Director::getInstance();
    if (!director->getOpenGLView()) {
        director->setOpenGLView(tf::GLView::createHeadless("Tunefrost!", tf::Size(432.0f, 768.0f)));
    }
    director->setAnimationInterval(1.0 / 60.0);

    GameConfig::setDesignDeviceSize(tf::Size(720.0f, 1280.0f));
    GameConfig::getInstance();
    GameConfig::adpativeScreen();

    tf::Scene* scene = firstSceneFactory() ? firstSceneFactory()() : SplashScene::create();
    if (scene) director->runWithScene(scene);
    return true;
}

void TunefrostApplication::applicationDidEnterBackground() {
    tf::Director::getInstance()->stopAnimation();
    tf::NotificationCenter::getInstance()->postNotification("show_pause_layer");
}

void TunefrostApplication::applicationWillEnterForeground() {
    tf::Director::getInstance()->startAnimation();
    tf::NotificationCenter::getInstance()->postNotification("RankDialog");
}
