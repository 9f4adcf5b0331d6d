// Tap-to-voice latency on the desktop path, from a touch injected into the dispatcher (a listener asks the
// note player for a note as the game does) to the first buffer the mixer fills with that voice (SDL's
// dummy driver, which paces its buffers in real time). Prints the frames between tap and note request and
// the milliseconds to that buffer. What a player hears also holds parts this does not measure, printed
// with the figures: the wait for the input poll (up to one frame), and the sound system's output queue
// after the mixer (device and driver dependent).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/host/DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "support/WavWriter.h"

using namespace tf;
using Clock = std::chrono::steady_clock;

int main() {
    const int kTaps = 200;
    const std::string dir = "/tmp/tf_tap_bench_" + std::to_string(::getpid()) + "/";
    FileUtils::getInstance()->createDirectory(dir + "music");
    if (!tftest::writeSineWav(dir + "music/c1.mp3", 44100, 0.3)) {
        std::fprintf(stderr, "cannot write the sample\n");
        return 1;
    }
    FileUtils::getInstance()->setSearchPaths({dir});
    FileUtils::getInstance()->setWritablePath(dir);
    UserDefault::setBackend(UserDefault::Backend::Memory);

    AudioConfig config;
    config.driver = "dummy";
    if (!AudioEngine::getInstance()->start(AudioBackendKind::Sdl, config)) {
        std::fprintf(stderr, "no SDL audio\n");
        return 1;
    }
    AudioBackend* backend = AudioEngine::getInstance()->getBackend();
    DesktopHost host(HostSettings(), dir);
    host.start();
    AudioEngine::getInstance()->preloadEffect(dir + "music/c1.mp3");

    std::mutex mutex;
    std::condition_variable started;
    bool voiceStarted = false;
    Clock::time_point voiceAt;
    AudioEngine::getInstance()->setVoiceStartProbe([&](unsigned int) {
        std::lock_guard<std::mutex> lock(mutex);
        voiceAt = Clock::now();
        voiceStarted = true;
        started.notify_one();
    });

    TestHarness harness(Size(720.0f, 1280.0f));
    Scene* scene = Scene::create();
    unsigned long long playFrame = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        playFrame = Director::getInstance()->getTotalFrames();
        JniHelper::callStaticVoidMethod(NotePlayerHost::kClassPath, "playSound", "(Ljava/lang/String;)V",
                                        {"music/c1.mp3"});
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    harness.runScene(scene);

    std::vector<double> millis;
    std::vector<long long> frameGaps;
    int lost = 0;
    for (int k = 0; k < kTaps; ++k) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            voiceStarted = false;
        }
        // Taps land anywhere within a mixer buffer, as a player's do.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + (k * 7919) % 12000));
        unsigned long long tapFrame = harness.frames() + 1;  // the frame the injected touch is delivered in
        Clock::time_point tapAt = Clock::now();
        harness.touchBegan(Vec2(360.0f, 640.0f));
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (!started.wait_for(lock, std::chrono::seconds(1), [&] { return voiceStarted; })) {
                ++lost;
            } else {
                millis.push_back(std::chrono::duration<double, std::milli>(voiceAt - tapAt).count());
                frameGaps.push_back(static_cast<long long>(playFrame) - static_cast<long long>(tapFrame));
            }
        }
        harness.touchEnded(Vec2(360.0f, 640.0f));
        host.update(TestHarness::kFrame);
        AudioEngine::getInstance()->stopAllEffects();
    }
    AudioEngine::getInstance()->setVoiceStartProbe(nullptr);

    const double bufferMs = 1000.0 * backend->getBufferFrames() / backend->getFrequency();
    std::printf("mixer buffer: %d frames at %d Hz = %.2f ms\n", backend->getBufferFrames(),
                backend->getFrequency(), bufferMs);
    if (millis.empty()) {
        std::printf("no voice started (%d taps lost)\n", lost);
        return 1;
    }
    std::sort(millis.begin(), millis.end());
    long long worstGap = *std::max_element(frameGaps.begin(), frameGaps.end());
    auto at = [&](double q) { return millis[static_cast<size_t>(q * (millis.size() - 1))]; };
    std::printf("taps: %zu measured, %d without a voice\n", millis.size(), lost);
    std::printf("frames from the tap's frame to the note request: worst %lld (0 = the same frame)\n",
                worstGap);
    std::printf("measured: injected tap -> first mixed buffer holding its voice\n");
    std::printf("tap to first mixed buffer: min %.2f  median %.2f  p95 %.2f  max %.2f ms\n", at(0.0), at(0.5),
                at(0.95), at(1.0));
    std::printf(
        "not measured: the input poll before the tap is seen (0 to %.2f ms at 60 frames a second) and "
        "the output queue after the mixer (typically one or two more buffers of %.2f ms)\n",
        1000.0 / 60.0, bufferMs);
    std::printf("goal: same frame, buffer share at most 12 ms -> %s\n",
                worstGap == 0 && bufferMs <= 12.0 ? "met" : "NOT met");
    host.stop();
    AudioEngine::getInstance()->end();
    return 0;
}
