// The desktop program's entry point: command line, the window (or an offscreen one), the host stand-ins,
// the application object, and the frame loop paced at 60 frames a second.
#include <SDL2/SDL.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "desktop/DataFolderLock.h"
#include "desktop/DemoScene.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostScenePresenter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "data/SongManager.h"
#include "frame/NamedScreens.h"
#include "frame/SplashScene.h"
#include "frame/TunefrostApplication.h"
#include "home/HomeScene.h"
#include "home/HomeNamedScreens.h"
#include "home/HomeScenes.h"
#include "home/ResultScreenLinks.h"

namespace {

const char* kUsageHead =
    "usage: tunefrost [options]\n"
    "  --assets DIR       asset root (default: the build's asset tree)\n"
    "  --data-dir DIR     the player's data directory (default $XDG_DATA_HOME/tunefrost)\n"
    "  --size WxH         window size in pixels (default 432x768)\n"
    "  --headless         no display: SDL's offscreen driver with software GL\n"
    "  --frames N         stop after N frames (headless default 180)\n"
    "  --screenshot FILE  write the last frame as a PNG\n"
    "  --lang CODE        device language, e.g. en, zh_CN, ja\n"
    "  --seed N           seed of the random source\n"
    "  --host FILE        settings of the host stand-ins\n"
    "  --play ID          after loading, play the song with that id instead of going home\n";
const char* kUsageTail =
    "  --demo             show the engine's demo scene instead of the game\n"
    "  --help             this text\n";

// The help text, with the screens --screen knows.
std::string usage() {
    std::string text = kUsageHead;
    text += "  --screen NAME      after loading, open that screen instead of going home\n";
    for (const NamedScreens::Entry& screen : NamedScreens::list()) {
        std::string line = "                       " + screen.name;
        // At least one blank between a long name and its words.
        line.resize(std::max<size_t>(40, line.size() + 1), ' ');
        text += line + screen.about + "\n";
    }
    text += kUsageTail;
    return text;
}

struct Options {
    std::string assets;
    std::string dataDir;
    int width = 432;
    int height = 768;
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string lang;
    bool haveSeed = false;
    unsigned long seed = 0;
    std::string hostFile;
    int playSong = 0;
    std::string screen;
    bool demo = false;
};

bool parseSize(const char* text, int& w, int& h) {
    int a = 0, b = 0, used = 0;
    char x = 0;
    if (std::sscanf(text, "%d%c%d%n", &a, &x, &b, &used) != 3 || text[used] != '\0' ||
        (x != 'x' && x != 'X') || a <= 0 || b <= 0 || a > 8192 || b > 8192)
        return false;
    w = a;
    h = b;
    return true;
}

// The asset folder must be a folder this program may read; false with a message naming it.
bool assetRootIsReadable(const std::string& root) {
    struct stat st;
    const char* why = nullptr;
    if (::stat(root.c_str(), &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISDIR(st.st_mode)) {
        why = "not a folder";
    } else if (::access(root.c_str(), R_OK | X_OK) != 0) {
        why = std::strerror(errno);
    }
    if (!why) return true;
    std::fprintf(stderr, "tunefrost: the asset folder \"%s\" cannot be read: %s\n", root.c_str(), why);
    return false;
}

// The data folder is made and locked for this program. A second program on the same folder would overwrite
// this one's progress: it says so and stops. False with a message when the program must stop.
bool takeDataFolder(tf::FileUtils* files, tf::DataFolderLock& lock) {
    const std::string dir = files->getWritablePath();
    if (!files->createDirectory(dir)) {
        std::fprintf(stderr, "tunefrost: the data folder \"%s\" cannot be made; nothing would be kept\n",
                     dir.c_str());
        return false;
    }
    std::string why;
    switch (lock.acquire(dir, why)) {
        case tf::DataFolderLock::Result::Taken:
            return true;
        case tf::DataFolderLock::Result::HeldByAnother:
            std::fprintf(
                stderr,
                "tunefrost: another Tunefrost is running on the data folder \"%s\"; quit it first, or "
                "give this one another --data-dir\n",
                dir.c_str());
            return false;
        case tf::DataFolderLock::Result::Failed:
            TF_LOGW("Tunefrost: the data folder cannot be locked (%s); a second program on it is not noticed",
                    why.c_str());
            return true;
    }
    return true;
}

// Without its catalogue the game has nothing to show: stop with a message naming what is missing.
bool catalogueIsRead(const std::string& root) {
    if (SongManager::getInstance()->getSongCount() > 0) return true;
    std::fprintf(
        stderr,
        "tunefrost: the song catalogue \"data/song_list.csv\" under the asset folder \"%s\" cannot be "
        "read or holds no song; see the log above\n",
        root.c_str());
    return false;
}

// False (with a message) on a bad command line; `exitNow` for --help.
bool parseOptions(int argc, char** argv, Options& o, bool& exitNow) {
    exitNow = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tunefrost: %s needs a value\n%s", a.c_str(), usage().c_str());
                return false;
            }
            out = argv[++i];
            if (*out == '\0') {
                std::fprintf(stderr, "tunefrost: %s needs a value, not an empty one\n", a.c_str());
                return false;
            }
            return true;
        };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            std::printf("%s", usage().c_str());
            exitNow = true;
            return true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            o.assets = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, o.width, o.height)) {
                std::fprintf(stderr, "tunefrost: --size wants WxH, not '%s'\n", v);
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (end == v || *end != '\0' || n <= 0 || n > 100000000L) {
                std::fprintf(stderr, "tunefrost: --frames wants a positive number, not '%s'\n", v);
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = v;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            o.lang = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            errno = 0;
            o.seed = std::strtoul(v, &end, 10);
            // strtoul takes "-5" as a huge number: a seed is 0 to 4294967295, written in digits only.
            if (end == v || *end != '\0' || *v < '0' || *v > '9' || errno == ERANGE ||
                o.seed > 0xFFFFFFFFul) {
                std::fprintf(stderr, "tunefrost: --seed wants a number from 0 to 4294967295, not '%s'\n", v);
                return false;
            }
            o.haveSeed = true;
        } else if (a == "--play") {
            if (!value(v)) return false;
            char* end = nullptr;
            long id = std::strtol(v, &end, 10);
            if (!end || *end != '\0' || id <= 0 || id > 1000000) {
                std::fprintf(stderr, "tunefrost: --play wants a song id, not '%s'\n", v);
                return false;
            }
            o.playSong = static_cast<int>(id);
        } else if (a == "--screen") {
            if (!value(v)) return false;
            if (!NamedScreens::has(v)) {
                std::fprintf(stderr, "tunefrost: --screen knows no screen '%s'; it knows: %s\n", v,
                             NamedScreens::names().c_str());
                return false;
            }
            o.screen = v;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--host") {
            if (!value(v)) return false;
            o.hostFile = v;
        } else {
            std::fprintf(stderr, "tunefrost: unknown option '%s'\n%s", a.c_str(), usage().c_str());
            return false;
        }
    }
    if (o.headless && o.frames < 0) o.frames = 180;
    return true;
}

// The process's resident size now, in megabytes (0 where /proc cannot tell).
double residentMegabytes() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0.0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int countNodes(const tf::Node* node) {
    int n = 1;
    for (const tf::Node* c : node->getChildren()) n += countNodes(c);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    Options options;
    bool exitNow = false;
    // The screens --screen opens, before the command line is read: the help text lists them.
    installHomeNamedScreens();
    if (!parseOptions(argc, argv, options, exitNow)) return 2;
    if (exitNow) return 0;

    tf::FileUtils* files = tf::FileUtils::getInstance();
    files->setDefaultResourceRootPath(options.assets.empty() ? std::string(TF_DEFAULT_ASSETS_DIR)
                                                             : options.assets);
    if (!assetRootIsReadable(files->getDefaultResourceRootPath())) return 1;
    if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
    tf::DataFolderLock dataLock;
    if (!takeDataFolder(files, dataLock)) return 1;
    if (!options.lang.empty()) tf::DeviceLanguage::setOverride(options.lang);
    if (options.haveSeed) tf::Random::getInstance()->seed(static_cast<std::uint32_t>(options.seed));

    // The application object first: its GL-attribute hook decides the context the window gets.
    TunefrostApplication* app = createTunefrostApplication();
    installHomeScenes();
    installResultScreenLinks();
    if (options.demo) TunefrostApplication::setFirstSceneFactory([] { return tf::DemoScene::create(); });
    // --play: the loading scene starts that song in place of the home scene.
    SplashScene::setLaunchSong(options.playSong);
    // --screen: the loading scene opens that screen in place of the home scene.
    SplashScene::setLaunchScreen(options.screen);
    app->initGLContextAttrs();

    tf::Director* director = tf::Director::getInstance();
    tf::Size frameSize(static_cast<float>(options.width), static_cast<float>(options.height));
    tf::DesktopGLView* window = tf::DesktopGLView::create("Tunefrost!", frameSize, options.headless);
    tf::NullRenderer nullRenderer;
    if (window) {
        director->setOpenGLView(window);
        director->setRenderer(window->getRenderer());
    } else if (options.headless && options.screenshot.empty()) {
        // Without GL a headless run still plays, drawing nothing.
        TF_LOGW("Tunefrost: no GL here; running with the null renderer");
        director->setOpenGLView(tf::GLView::createHeadless("Tunefrost!", frameSize));
        director->setRenderer(&nullRenderer);
    } else {
        TF_LOGE("Tunefrost: no window with a GL ES 2 context could be opened");
        tf::Application::setInstance(nullptr);
        return 1;
    }

    // Sound: the SDL mixer with its small buffer; a headless run stays silent.
    tf::AudioEngine::getInstance()->start(options.headless ? tf::AudioBackendKind::Null
                                                           : tf::AudioBackendKind::Sdl);
    // The phone's Java side, played by the host's stand-ins.
    tf::HostSettings hostSettings;
    if (!options.hostFile.empty()) tf::HostSettings::loadFile(options.hostFile, hostSettings);
    tf::DesktopHost host(hostSettings, files->getWritablePath());
    tf::HostScenePresenter::install(host.overlay());
    host.start();

    // The game starts through its application object, as on the phone: decode hook, frame rate, screen
    // adaptation and the first scene.
    // Every way out after the start: the scenes go, the picture loader's thread is joined (nothing is still
    // decoding while the process exits; a start that stops early has pictures on their way), the host
    // stops, and deleting the application object ends the sound engine.
    auto shutDown = [&](int rc) {
        director->reset();
        tf::TextureCache::destroyInstance();
        host.stop();
        tf::Application::setInstance(nullptr);
        return rc;
    };
    if (!app->applicationDidFinishLaunching()) {
        TF_LOGE("Tunefrost: the application did not start");
        return shutDown(1);
    }
    if (!options.demo && !catalogueIsRead(files->getDefaultResourceRootPath())) return shutDown(1);

    // The game runs in fixed steps of the animation interval whatever the drawing rate: headless runs
    // take one step per frame, the window takes the steps its wall time covers (see GameLoop).
    const double interval =
        director->getAnimationInterval() > 0 ? director->getAnimationInterval() : 1.0 / 60.0;
    tf::GameLoop loop(director, interval);
    loop.setStepHook([&host](float dt) { host.update(dt); });
    tf::FramePacer pacer(interval);
    const bool vsync = window && window->hasVsync();
    int frame = 0;
    // Start-up milestones, for the log and the start-up benchmark.
    auto sinceLaunch = [&launched] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
    };
    bool firstFrameTold = false, homeTold = false;
    while (!director->isEnded() && !(window && window->windowShouldClose())) {
        if (options.frames > 0 && frame >= options.frames) break;
        ++frame;
        if (window) window->pollEvents();
        if (window && !options.screenshot.empty() && frame == options.frames)
            window->requestScreenshot(options.screenshot);
        if (options.headless)
            loop.runOneStep();
        else
            loop.runFrame(pacer.wait(vsync));
        if (!firstFrameTold && director->getTotalFrames() > 0 && director->getRunningScene()) {
            firstFrameTold = true;
            TF_LOGI("Tunefrost: first frame presented %.0f ms after launch", sinceLaunch());
        }
        if (!homeTold && dynamic_cast<HomeScene*>(director->getRunningScene())) {
            homeTold = true;
            TF_LOGI("Tunefrost: home scene on screen %.0f ms after launch", sinceLaunch());
        }
        if (options.headless && (frame % 60 == 0 || frame == options.frames)) {
            tf::Node* running = director->getRunningScene();
            tf::Renderer* renderer = director->getRenderer();
            std::printf("frame %d: %d nodes, %zu actions, %d draw calls, %.1f MB resident\n", frame,
                        running ? countNodes(running) : 0,
                        director->getActionManager()->getNumberOfRunningActions(),
                        renderer ? renderer->getDrawCallCount() : 0, residentMegabytes());
        }
    }
    int rc = 0;
    if (!options.screenshot.empty()) {
        // The loop may have ended early (window closed, director ended): take what is on screen then.
        if (window && !window->wasScreenshotWritten()) {
            tf::Image last;
            if (!window->readFrame(last) || !last.saveToPNG(options.screenshot)) rc = 1;
        }
        if (rc != 0 || !window) {
            TF_LOGE("Tunefrost: the screenshot '%s' was not written", options.screenshot.c_str());
            rc = 1;
        }
    }
    return shutDown(rc);
}
