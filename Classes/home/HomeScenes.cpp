// The home screens' scene makers.
#include "home/HomeScenes.h"

#include <new>

#include "frame/SceneRoutes.h"
#include "home/FirstSongScene.h"
#include "home/HomeScene.h"

namespace {

template <typename T>
T* makeScene() {
    T* scene = new (std::nothrow) T();
    if (!scene) return nullptr;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

}  // namespace

HomeScene* createHomeScene() { return makeScene<HomeScene>(); }

FirstSongScene* createFirstSongScene() { return makeScene<FirstSongScene>(); }

void installHomeScenes() {
    SceneRoutes::setHomeSceneMaker([]() -> tf::Scene* { return createHomeScene(); });
    SceneRoutes::setFirstSongSceneMaker([]() -> tf::Scene* { return createFirstSongScene(); });
}
