// Start-up of the real program, warm: the time from launch (fork) to its first presented frame and to the
// home scene on screen, headless and in a window, next to a bare SDL window with a GL ES 2 context that
// presents one cleared frame, over several runs (median and spread) and as a ratio. The window runs use
// $DISPLAY, or a virtual X server the benchmark starts when there is none. Not a test: it only measures.
#include <SDL2/SDL.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;
constexpr double kGiveUpSeconds = 30.0;

// The bare side: a window (offscreen when headless) with a GL ES 2 context, one cleared frame presented.
int runBare(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 432, 768,
                         SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    using ClearColor = void (*)(float, float, float, float);
    using ClearBits = void (*)(unsigned int);
    using Finish = void (*)();
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearBits>(SDL_GL_GetProcAddress("glClear"));
    auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (clearColor && clear) {
        clearColor(0.1f, 0.1f, 0.2f, 1.0f);
        clear(0x00004000);  // GL_COLOR_BUFFER_BIT
    }
    if (headless && finish)
        finish();
    else
        SDL_GL_SwapWindow(window);
    std::fprintf(stderr, "[I] bare: first frame presented\n");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Times {
    double firstFrameMs = -1;
    double homeMs = -1;
};

// Launches `args` with `display` (empty: none) and reads its log until the lines that mark the first frame
// and, when `waitHome`, the home scene; then stops it.
Times launch(const std::vector<std::string>& args, const std::string& display, bool waitHome) {
    Times t;
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return t;
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return t;
    if (pid == 0) {
        dup2(pipeFd[1], STDERR_FILENO);
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        close(pipeFd[0]);
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    FILE* in = fdopen(pipeFd[0], "r");
    char line[1024];
    while (in && std::fgets(line, sizeof(line), in)) {
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (t.firstFrameMs < 0 && std::strstr(line, "first frame presented")) t.firstFrameMs = ms;
        if (t.homeMs < 0 && std::strstr(line, "home scene on screen")) t.homeMs = ms;
        if (t.firstFrameMs >= 0 && (!waitHome || t.homeMs >= 0)) break;
        if (ms > kGiveUpSeconds * 1000.0) break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (in) std::fclose(in);
    return t;
}

struct Spread {
    double median = -1, low = -1, high = -1;
    int missing = 0;
};
Spread spreadOf(const std::vector<double>& values) {
    std::vector<double> v;
    Spread s;
    for (double x : values) {
        if (x < 0)
            ++s.missing;
        else
            v.push_back(x);
    }
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.low = v.front();
    s.high = v.back();
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
    return s;
}

void printRow(const char* what, const Spread& s) {
    if (s.median < 0) {
        std::printf("  %-34s not reached\n", what);
        return;
    }
    std::printf("  %-34s median %7.1f ms  [%7.1f - %7.1f]%s\n", what, s.median, s.low, s.high,
                s.missing ? "  (some runs did not get there)" : "");
}

// A virtual X server for the window runs when there is no display; gives its display name or "".
std::string startVirtualDisplay(pid_t& server) {
    server = -1;
    const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    const char* xvfb = nullptr;
    for (const char* c : candidates)
        if (access(c, X_OK) == 0) xvfb = c;
    if (!xvfb) return "";
    const std::string display = ":" + std::to_string(90 + getpid() % 100);
    server = fork();
    if (server == 0) {
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execl(xvfb, xvfb, display.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 200; ++i) {
        struct stat st {};
        if (stat(socket.c_str(), &st) == 0) return display;
        usleep(20000);
    }
    return "";
}

// A data folder whose player has finished the guided first song, so the loading scene leads home.
std::string returningPlayerFolder(const std::string& root) {
    const std::string dir = root + "/returning";
    tf::FileUtils* files = tf::FileUtils::getInstance();
    files->createDirectory(dir);
    files->setWritablePath(dir);
    tf::UserDefault::destroyInstance();
    tf::UserDefault::getInstance()->setBoolForKey("first_song", true);
    tf::UserDefault::destroyInstance();
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc > 2 && std::strcmp(argv[2], "--headless") == 0);

    const std::string self = argv[0][0] == '/' ? argv[0] : std::string(getcwd(nullptr, 0)) + "/" + argv[0];
    const std::string program = std::string(TF_BINARY_DIR) + "/desktop/tunefrost";
    char dirTemplate[] = "/tmp/tf-startup-XXXXXX";
    const char* root = mkdtemp(dirTemplate);
    if (!root) return 1;
    const std::string dataDir = returningPlayerFolder(root);

    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    pid_t server = -1;
    if (display.empty()) display = startVirtualDisplay(server);

    std::printf("Start-up, warm, %d runs each: launch (fork) to the log line of each milestone\n", kRuns);
    struct Mode {
        const char* name;
        bool headless;
    };
    for (const Mode& mode : {Mode{"headless (offscreen GL)", true}, Mode{"window", false}}) {
        if (!mode.headless && display.empty()) {
            std::printf("%s: no display and no Xvfb, not measured\n", mode.name);
            continue;
        }
        const std::string shownOn = mode.headless ? "" : display;
        std::vector<double> bare, first, home;
        // One run of each first, not counted: the files are in the page cache from then on (warm).
        launch({self, "--bare", mode.headless ? "--headless" : "--window"}, shownOn, false);
        std::vector<std::string> game = {program, "--data-dir", dataDir, "--frames", "2000"};
        if (mode.headless) game.push_back("--headless");
        launch(game, shownOn, true);
        for (int i = 0; i < kRuns; ++i) {
            bare.push_back(launch({self, "--bare", mode.headless ? "--headless" : "--window"}, shownOn, false)
                               .firstFrameMs);
            Times t = launch(game, shownOn, true);
            first.push_back(t.firstFrameMs);
            home.push_back(t.homeMs);
        }
        Spread b = spreadOf(bare), f = spreadOf(first), h = spreadOf(home);
        std::printf("%s:\n", mode.name);
        printRow("bare SDL window + GL ES, 1 frame", b);
        printRow("tunefrost first frame (loading)", f);
        printRow("tunefrost home scene on screen", h);
        if (b.median > 0 && f.median > 0)
            std::printf("  first frame / bare window: %.2f x; first frame %s 300 ms\n", f.median / b.median,
                        f.median <= 300.0 ? "within" : "OVER");
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    std::string cleanup = std::string("rm -rf '") + root + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", root);
    return 0;
}
