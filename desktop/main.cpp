// The desktop program's entry point. Until the window and the game's scenes arrive it runs the engine's
// demo scene headless and prints a summary of the frames.
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/DemoScene.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostScenePresenter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/render/NullRenderer.h"
#include "frame/TunefrostApplication.h"

namespace {

int countNodes(const tf::Node* node) {
    int n = 1;
    for (const tf::Node* c : node->getChildren()) n += countNodes(c);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 180;
    bool headless = false;
    std::string hostFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--host") == 0 && i + 1 < argc) {
            hostFile = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: tunefrost [--headless] [--frames N] [--host FILE]\n");
            return 0;
        }
    }
    if (frames <= 0) frames = 180;

    tf::Director* director = tf::Director::getInstance();
    director->setOpenGLView(tf::GLView::createHeadless("Tunefrost!", tf::Size(432, 768)));
    tf::NullRenderer renderer;
    director->setRenderer(&renderer);

    // Sound: the SDL mixer with its small buffer; a headless run stays silent.
    tf::AudioEngine::getInstance()->start(headless ? tf::AudioBackendKind::Null : tf::AudioBackendKind::Sdl);
    // The phone's Java side, played by the host's stand-ins.
    tf::HostSettings hostSettings;
    if (!hostFile.empty()) tf::HostSettings::loadFile(hostFile, hostSettings);
    tf::DesktopHost host(hostSettings, tf::FileUtils::getInstance()->getWritablePath());
    tf::HostScenePresenter::install(host.overlay());
    host.start();

    // The game starts through its application object, as on the phone: decode hook, frame rate, screen
    // adaptation and the first scene.
    TunefrostApplication* app = createTunefrostApplication();
    TunefrostApplication::setFirstSceneFactory([] { return tf::DemoScene::create(); });
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        TF_LOGE("Tunefrost: the application did not start");
        return 1;
    }
    TF_LOGI("Tunefrost: headless demo, %d frames of 1/60 s (the window is not built yet)", frames);
    for (int frame = 1; frame <= frames && !director->isEnded(); ++frame) {
        director->tick(1.0f / 60.0f);
        host.update(1.0 / 60.0);
        if (frame % 60 == 0 || frame == frames) {
            tf::Node* running = director->getRunningScene();
            auto* demo = dynamic_cast<tf::DemoScene*>(running);
            int beats = demo ? demo->getBeats() : 0;
            std::printf("frame %d: %d nodes, %zu actions, %d quads in %d draw calls, %d beats\n", frame,
                        running ? countNodes(running) : 0,
                        director->getActionManager()->getNumberOfRunningActions(), renderer.getQuadCount(),
                        renderer.getDrawCallCount(), beats);
        }
    }
    director->reset();
    host.stop();
    // Deleting the application object ends the sound engine.
    tf::Application::setInstance(nullptr);
    return 0;
}
