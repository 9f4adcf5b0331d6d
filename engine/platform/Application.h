// The application base: the hooks a game answers (GL attributes, start, background, foreground) and the
// process-wide holder of the one application object that the platform entry creates.
#pragma once

#include "engine/render/GLContext.h"

namespace tf {

class Application {
  public:
    virtual ~Application();

    // The application object the platform entry stored, or null.
    static Application* getInstance();
    // Stores app as the application object and deletes the one held before (null just deletes it).
    static void setInstance(Application* app);

    // Asked before the GL context is made: the game sets the attributes it wants with
    // setGLContextAttributes.
    virtual void initGLContextAttrs() {}
    // The start hook: build the view settings and run the first scene. False stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The program went to the background (window minimised or focus lost) / came back.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static void setGLContextAttributes(const GLContextAttributes& attributes);
    static GLContextAttributes getGLContextAttributes();

    // The device language as the game's values 0-22 (see DeviceLanguage).
    int getCurrentLanguage() const;

  protected:
    Application() = default;
};

}  // namespace tf
