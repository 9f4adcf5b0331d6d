// The scenes that lower folders open by their role, without knowing the screens' classes: the loading
// scene, the playing scene and the result screen go home (or to the first-song scene) through here. The
// home screens install the makers at start (installHomeScenes in home/HomeScenes.h).
#pragma once

#include <functional>

#include "engine/nodes/Scene.h"

class SceneRoutes {
  public:
    // Gives a new autoreleased scene, or null when it cannot be built.
    using Maker = std::function<tf::Scene*()>;

    static void setHomeSceneMaker(Maker maker);
    static void setFirstSongSceneMaker(Maker maker);

    // A new home scene, or null with a log line when no maker is installed or the scene fails.
    static tf::Scene* createHomeScene();
    // A new first-song scene, or null with a log line when no maker is installed or the scene fails.
    static tf::Scene* createFirstSongScene();
    // Whether the home and the first-song makers are both installed.
    static bool hasMakers();
    // Replaces the running scene with a new home scene (no transition); false when none could be made.
    static bool replaceWithHome();
};
