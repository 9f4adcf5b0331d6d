// The home screens opened by name.
#include "home/HomeNamedScreens.h"

#include <new>

#include "engine/core/Director.h"
#include "frame/MakeNode.h"
#include "frame/NamedScreens.h"
#include "frame/SceneRoutes.h"
#include "home/HomeScenes.h"
#include "home/HomeScene.h"
#include "home/SceneBackdrop.h"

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
    m_dialog = maker();
    if (!m_dialog) return false;
    addChild(m_dialog, kDialogZ, "dialog");
    return true;
}

void DialogScreenScene::onkeyBack() { SceneRoutes::replaceWithHome(); }

void installHomeNamedScreens() {
    NamedScreens::add("home", "the home scene", [] { return createHomeScene(); });
}
