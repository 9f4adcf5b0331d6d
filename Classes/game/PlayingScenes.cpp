// The playing scene of a song (see the header).
#include "game/PlayingScenes.h"

#include <new>

#include "game/GameSceneFade.h"
#include "game/GameSceneLittleStar.h"
#include "myad/DeviceManager.h"

namespace {

GameScene* makeScene(int songId) {
    if (songId == kLittleStarSongId && !DeviceManager::getInstance()->isLowMemoryDevice())
        return new (std::nothrow) GameSceneLittleStar();
    if (songId == kFadeSongId) return new (std::nothrow) GameSceneFade();
    return new (std::nothrow) GameScene();
}

}  // namespace

GameScene* createGameSceneForSong(int songId) {
    GameScene* scene = makeScene(songId);
    if (!scene || !scene->init()) {
        // A scene's destructor puts back whatever it changed on construction (the special scenes' skin).
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}
