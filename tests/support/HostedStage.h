// What the scene fixtures share: a memory store, a clock that moves with the frames, a seeded random
// source, silent sound, a temporary host folder and asset folder, and the desktop host's stand-ins for the
// Java side stepped with each frame. A fixture derived from it writes its catalogue into m_assets and
// builds its stage (harness, atlases, m_host) in its own way; TearDown undoes all of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/host/DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameThreadQueue.h"
#include "engine/platform/Random.h"
#include "engine/testing/TestHarness.h"
#include "game/game/AutoPlayer.h"
#include "myad/FullAdsHandler.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "support/PlayerDataReset.h"
#include "support/ScopedTempDir.h"
#include "support/TempAssets.h"

namespace tftest {

class HostedStage : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        tf::GameThreadQueue::getInstance()->clear();
        m_previousClock = tf::Clock::setInstance(&m_clock);
        m_previousRandom = tf::Random::setInstance(&m_random);
        tf::AudioEngine::getInstance()->start(std::make_unique<tf::NullAudioBackend>());
        m_hostDir = m_tempDir.path() + "/";
        tf::FileUtils::getInstance()->createDirectory(m_hostDir);
    }
    void TearDown() override {
        VideoAdsHandler::getInstance()->cleanVideoCallbacks();
        FullAdsHandler::getInstance()->cleanFullCallbacks();
        MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
        m_harness.reset();
        m_host.reset();
        tftest::dropPictureCaches();
        resetData();
        m_assets.reset();
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        tf::NotificationCenter::getInstance()->removeAll();
        tf::AudioEngine::getInstance()->end();
        tf::JniHelper::setBackend(nullptr);
        tf::GameThreadQueue::getInstance()->clear();
        tf::Random::setInstance(m_previousRandom);
        tf::Clock::setInstance(m_previousClock);
        tf::UserDefault::destroyInstance();
    }
    void resetData() { tftest::dropGameState(); }

    // The host's settings: the running host's once it is made, else the ones it will be made with.
    tf::HostSettings& settings() { return m_host ? m_host->settings() : m_settings; }
    // One frame as the program runs it: the host's timelines, then the game's frame.
    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            m_host->update(tf::TestHarness::kFrame);
            m_harness->step();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Frames (host included) until pred holds.
    template <typename Pred>
    bool waitUntil(Pred pred, int limitFrames = 60 * 20) {
        for (int i = 0; i < limitFrames; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    // How many native alerts showed this text.
    int alerts(const std::string& text) {
        int n = 0;
        for (const auto& c : m_host->functions().calls())
            if (c.method == "alert" && !c.args.empty() && c.args[0] == text) ++n;
        return n;
    }

    FrameClock m_clock;
    tf::Clock* m_previousClock = nullptr;
    tf::ScriptedRandom m_random{7};
    tf::Random* m_previousRandom = nullptr;
    std::unique_ptr<TempAssets> m_assets;
    tf::testing_support::ScopedTempDir m_tempDir;  // removed with all in it after the test
    std::string m_hostDir;
    tf::HostSettings m_settings;
    std::unique_ptr<tf::DesktopHost> m_host;
    std::unique_ptr<tf::TestHarness> m_harness;
    // A real renderer and its frame size for the picture tests; the null renderer otherwise.
    tf::Size m_frameSize;
    tf::Renderer* m_pictureRenderer = nullptr;
};

}  // namespace tftest
