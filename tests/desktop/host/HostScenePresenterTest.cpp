// The host's on-screen presenters over a running scene: the ad placeholder covers the scene and takes its
// touches while the video plays, and goes when it reports; a toast leaves by itself.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostScenePresenter.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace tf;

namespace {

// Runs a host with the presenter installed over a scene that counts the touches reaching it. That
// count is how the tests tell whether something on top took a tap.
class HostScenePresenterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UserDefault::setBackend(UserDefault::Backend::Memory);
        // Instant loading lets a test show the ad right after requesting it, with no frames in
        // between. The settings must be filled in before the host is constructed from them below.
        m_settings.rewarded.load = AdLoadMode::Instant;
        m_settings.rewarded.showSeconds = 1.0;
        m_host = std::make_unique<DesktopHost>(m_settings, "");
        HostScenePresenter::install(m_host->overlay());
        m_host->start();
        Scene* scene = Scene::create();
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The listener is tied to the scene node itself, so a
        // node drawn above it gets the touch first and can keep it from being counted.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++m_sceneTouches;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              scene);
        m_harness.runScene(scene);
    }
    // Destroys the host while the harness and its running scene still exist.
    void TearDown() override { m_host.reset(); }
    // Moves the engine and the host forward by the same frame time. The ad needs both, whereas the
    // toast test steps the harness alone.
    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            m_harness.step();
            m_host->update(TestHarness::kFrame);
        }
    }

    TestHarness m_harness{Size(720.0f, 1280.0f)};
    HostSettings m_settings;
    std::unique_ptr<DesktopHost> m_host;
    int m_sceneTouches = 0;
};

TEST_F(HostScenePresenterTest, TheAdPlaceholderCoversTheSceneUntilTheVideoReports) {
    const char* const admob = "cn/quillbay/toolkit/AdmobLibrary";
    JniHelper::callStaticVoidMethod(admob, "requestRewardedAds", "()V");
    JniHelper::callStaticVoidMethod(admob, "showRewardedAd", "(Ljava/lang/String;)V", {"RELIVE"});
    ASSERT_NE(m_harness.findByName(HostScenePresenter::kAdName), nullptr);
    EXPECT_NE(m_harness.findLabelWithText("advertisement"), nullptr);
    // The centre of the 720 x 1280 view.
    m_harness.tap(Vec2(360.0f, 640.0f));
    EXPECT_EQ(m_sceneTouches, 0);
    // These frames have to cover the 1.0 second set as showSeconds, so a longer video needs more
    // of them.
    frames(60);
    EXPECT_EQ(m_harness.findByName(HostScenePresenter::kAdName), nullptr);
    // The same point as before. The count going from 0 to 1 also shows that the earlier 0 came
    // from the placeholder and not from a listener that never fires.
    m_harness.tap(Vec2(360.0f, 640.0f));
    EXPECT_EQ(m_sceneTouches, 1);
}

TEST_F(HostScenePresenterTest, AToastLeavesAfterItsTime) {
    JniHelper::callStaticVoidMethod("cn/quillbay/toolkit/FunctionLibrary", "alert", "(Ljava/lang/String;)V",
                                    {"saved"});
    ASSERT_NE(m_harness.findByName(HostScenePresenter::kToastName), nullptr);
    EXPECT_NE(m_harness.findLabelWithText("saved"), nullptr);
    // The two steps bracket the toast's end: still there after 1.9 seconds, gone after 1.9 + 0.2 =
    // 2.1.
    m_harness.stepSeconds(1.9f);
    EXPECT_NE(m_harness.findByName(HostScenePresenter::kToastName), nullptr);
    m_harness.stepSeconds(0.2f);
    EXPECT_EQ(m_harness.findByName(HostScenePresenter::kToastName), nullptr);
    // A toast never blocks the game.
    m_harness.tap(Vec2(360.0f, 640.0f));
    EXPECT_EQ(m_sceneTouches, 1);
}

}  // namespace
