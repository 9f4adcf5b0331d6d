// The game's application object: GL attributes, the start-up sequence (decode hook, view, frame rate,
// screen adaptation, first scene) and the background / foreground hooks.
#pragma once

#include <functional>

#include "engine/nodes/Scene.h"
#include "engine/platform/Application.h"

class TunefrostApplication : public tf::Application {
  public:
    using SceneFactory = std::function<tf::Scene*()>;

    TunefrostApplication() = default;
    // Deletes the string table and shuts the sound engine down.
    ~TunefrostApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, posts "show_pause_layer".
    void applicationDidEnterBackground() override;
    // Starts the frame loop, posts "RankDialog".
    void applicationWillEnterForeground() override;

    // Makes the first scene in place of the loading scene (the desktop's engine demo); an empty factory
    // brings the loading scene back.
    static void setFirstSceneFactory(SceneFactory factory);
};

// The platform entry: creates the application object and stores it in the holder (the previous one is
// deleted). The desktop main() and the phone's library entry both come through here.
TunefrostApplication* createTunefrostApplication();
