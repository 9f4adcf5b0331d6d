#include "game/GameLoadingScene.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kSplashLogo = "splash_logo.png";

}  // namespace

void GameLoadingScene::onEnter() {
    GameData::getInstance()->setBannterAdsVisible(false);
    CSceneEx::onEnter();
    if (m_loadingStarted) return;
    m_loadingStarted = true;
    if (m_LoadingImagePath.empty()) {
        TF_LOGW("GameLoadingScene: no loading picture is set; the screen stays empty while loading");
    } else if ((m_cover = tf::Sprite::create(m_LoadingImagePath)) != nullptr) {
        const tf::Size window = tf::Director::getInstance()->getWinSize();
        m_cover->setPosition(window.width / 2.0f, window.height / 2.0f);
        addChild(m_cover);
    } else {
        TF_LOGE("GameLoadingScene: the loading picture '%s' cannot be read", m_LoadingImagePath.c_str());
    }
    tf::RefPtr<GameLoadingScene> self(this);
    tf::Director::getInstance()->getTextureCache()->addImageAsync(
        kSplashLogo, [self](tf::Texture2D* texture) { self->onLoaded(texture); });
}

void GameLoadingScene::onLoaded(tf::Texture2D* texture) {
    if (!isRunning() || !m_LoadingCallback) return;
    // A copy: the callback may replace the scene, and with it this one.
    LoadingCallback callback = m_LoadingCallback;
    callback(texture);
}
