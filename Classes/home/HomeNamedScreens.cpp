// The home screens opened by name.
#include "home/HomeNamedScreens.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "frame/MakeNode.h"
#include "frame/NamedScreens.h"
#include "frame/SceneRoutes.h"
#include "game/GameLoadingScene.h"
#include "home/ConsentAcceptDialog.h"
#include "home/HomePageScreens.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"
#include "home/MerryChristmasDialog.h"
#include "home/SceneBackdrop.h"
#include "home/SignInDialog.h"

namespace {

constexpr int kDialogZ = 101;

// A screen of one dialog of type T, made by its constructor and init.
template <typename T>
NamedScreens::Maker dialogOf() {
    return [] { return DialogScreenScene::create([]() -> tf::Node* { return qor_MakeNode<T>(); }); };
}

}  // namespace

DialogScreenScene* DialogScreenScene::create(const DialogMaker& maker) {
    auto* scene = new (std::nothrow) DialogScreenScene();
    if (!scene) return nullptr;
    if (!scene->initWith(maker)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool DialogScreenScene::initWith(const DialogMaker& maker) {
    if (!CSceneEx::init() || !maker) return false;
    addHomeBackdrop(this);
    m_dialog = tf::RefPtr<tf::Node>(maker());
    if (!m_dialog) return false;
    addChild(m_dialog.get(), kDialogZ);
    scheduleUpdate();
    return true;
}

void DialogScreenScene::onkeyBack() { goHome(); }

void DialogScreenScene::update(float) {
    if (m_dialog && m_dialog->getParent()) return;
    for (const tf::Node* child : getChildren())
        if (child->getLocalZOrder() >= kDialogZ) return;
    goHome();
}

void DialogScreenScene::goHome() {
    if (m_leaving) return;
    m_leaving = SceneRoutes::replaceWithHome();
}

namespace {

// The seasonal offer, taken away by its opener when it reports closing.
tf::Scene* seasonalOffer() {
    return DialogScreenScene::create([]() -> tf::Node* {
        MerryChristmasDialog* offer = MerryChristmasDialog::create();
        if (offer) {
            offer->setName("MerryChrismasLayer");
            offer->setFinishCallback([](tf::Ref* sender) {
                if (auto* dialog = dynamic_cast<tf::Node*>(sender)) dialog->removeFromParent();
            });
        }
        return offer;
    });
}

// The vertical sign-in card on the home scene, whose sign-in handler credits it like the daily card.
tf::Scene* verticalSignInCard() {
    HomeScene* home = createHomeScene();
    auto* card = home ? qor_MakeNode<SignInBDialog>() : nullptr;
    if (!card) return home;
    card->setConfirmCallback([home](tf::Ref* sender) { home->onSignInCallback(sender); });
    home->addChild(card, kDialogZ, "signin");
    return home;
}

// The loading screen in front of a song, with the playing scene's cover; the load's end is logged.
tf::Scene* gameLoading() {
    GameLoadingScene* scene = GameLoadingScene::create();
    if (!scene) return nullptr;
    scene->setLoadingImagePath("img/song_loading.jpg");
    scene->setLoadingCallback([](tf::Texture2D* texture) {
        TF_LOGI("gameloading: the background load ended (%s)", texture ? "loaded" : "failed");
    });
    return scene;
}

}  // namespace

void installHomeNamedScreens() {
    NamedScreens::add("home", "the home scene", [] { return createHomeScene(); });
    NamedScreens::add("merrychristmas", "the Christmas skin for a video", seasonalOffer);
    NamedScreens::add("gameloading", "the loading cover in front of a song", gameLoading);
    NamedScreens::add("consent", "the privacy consent", dialogOf<ConsentAcceptDialog>());
    NamedScreens::add("signinb", "the vertical daily sign-in card", verticalSignInCard);
    installHomePageNamedScreens();
}
