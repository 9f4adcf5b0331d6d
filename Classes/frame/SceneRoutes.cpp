// The scene makers of the screens above the frame.
#include "frame/SceneRoutes.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

SceneRoutes::Maker& homeMaker() {
    static SceneRoutes::Maker maker;
    return maker;
}

SceneRoutes::Maker& firstSongMaker() {
    static SceneRoutes::Maker maker;
    return maker;
}

tf::Scene* make(const SceneRoutes::Maker& maker, const char* what) {
    if (!maker) {
        TF_LOGE("SceneRoutes: no %s scene is installed", what);
        return nullptr;
    }
    tf::Scene* scene = maker();
    if (!scene) TF_LOGE("SceneRoutes: the %s scene could not be built", what);
    return scene;
}

}  // namespace

void SceneRoutes::setHomeSceneMaker(Maker maker) { homeMaker() = std::move(maker); }

void SceneRoutes::setFirstSongSceneMaker(Maker maker) { firstSongMaker() = std::move(maker); }

tf::Scene* SceneRoutes::createHomeScene() { return make(homeMaker(), "home"); }

tf::Scene* SceneRoutes::createFirstSongScene() { return make(firstSongMaker(), "first-song"); }

bool SceneRoutes::hasMakers() { return homeMaker() && firstSongMaker(); }

bool SceneRoutes::replaceWithHome() {
    tf::Scene* home = createHomeScene();
    if (!home) return false;
    tf::Director::getInstance()->replaceScene(home);
    return true;
}
