// A loading screen that can stand in front of a playing scene: a cover picture at the centre of the window
// while the texture cache loads "splash_logo.png" in the background; the loading callback then gets the
// loaded texture and decides what follows. The game's own start of a song shows the playing scene's cover
// instead; the desktop program opens this one by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/CSceneEx.h"
#include "frame/Property.h"

namespace tf {
class Sprite;
class Texture2D;
}  // namespace tf

// Which playing scene a loading screen stands in front of.
enum GameSceneType : int32_t {
    GAME_SCENE_TYPE_NORMAL = 0,
    GAME_SCENE_TYPE_LITTLE_STAR = 1,
    GAME_SCENE_TYPE_FADE = 2,
};

class GameLoadingScene : public CSceneEx {
  public:
    using LoadingCallback = std::function<void(tf::Texture2D*)>;

    TF_CREATE_FUNC(GameLoadingScene)

    TF_FLAG(FromFirstSong, false)
    TF_STRING_PROPERTY(LoadingImagePath)
    TF_PROPERTY(GameSceneType, LoadingGameType, GAME_SCENE_TYPE_NORMAL)
    TF_PROPERTY(LoadingCallback, LoadingCallback, nullptr)

  public:
    // Hides the banner, then shows the cover (once) and starts the background load (once). A cover
    // picture that cannot be read is logged and left out; the load and the callback still go on.
    void onEnter() override;

    // Read by tests.
    tf::Sprite* getCover() const { return m_cover; }

  protected:
    GameLoadingScene() = default;
    // The background load finished: the callback, when set and the scene is still on stage.
    void onLoaded(tf::Texture2D* texture);

    tf::Sprite* m_cover = nullptr;
    bool m_loadingStarted = false;
};
