// Memory of long headless runs: the real program started headless for 100, 1,000 and 10,000 frames, on
// the start screens and on a song, with each run's peak resident size. A flat row means no frame leaves
// memory behind. Not a test: it only measures.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    long peakKb = -1;
    double seconds = 0.0;
};

// Runs the program with `args` and gives its peak resident size (from the kernel's account of the child).
Run runProgram(const std::vector<std::string>& args) {
    Run r;
    auto start = std::chrono::steady_clock::now();
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        r.peakKb = usage.ru_maxrss;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

}  // namespace

int main() {
    const std::string program = std::string(TF_BINARY_DIR) + "/desktop/tunefrost";
    char dirTemplate[] = "/tmp/tf-memory-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    struct Scenario {
        const char* name;
        std::vector<std::string> extra;
    };
    const Scenario scenarios[] = {{"start screens", {}}, {"a song (--play 2)", {"--play", "2"}}};
    const int frameCounts[] = {100, 1000, 10000};
    std::printf("Peak resident size of `tunefrost --headless --frames N` (GL on the offscreen driver)\n");
    std::printf("%-20s %12s %12s %12s\n", "scenario", "100", "1,000", "10,000");
    int failures = 0;
    for (const Scenario& s : scenarios) {
        std::printf("%-20s", s.name);
        for (int frames : frameCounts) {
            std::vector<std::string> args = {
                program,      "--headless",
                "--frames",   std::to_string(frames),
                "--data-dir", std::string(dir) + "/data-" + std::to_string(frames)};
            args.insert(args.end(), s.extra.begin(), s.extra.end());
            Run r = runProgram(args);
            if (r.peakKb < 0) {
                ++failures;
                std::printf(" %12s", "failed");
            } else {
                std::printf(" %9.1f MB", r.peakKb / 1024.0);
            }
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::string cleanup = std::string("rm -rf '") + dir + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir);
    return failures == 0 ? 0 : 1;
}
