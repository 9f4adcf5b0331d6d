// A scene for the overlay and ad-flow tests with a full-screen touch probe at the bottom, so a test can
// tell whether a tap got past the overlays.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"

namespace tftest {

class SceneProbe {
  public:
    explicit SceneProbe(tf::TestHarness& harness) : m_harness(harness) {
        tf::Scene* scene = tf::Scene::create();
        tf::Layer* below = tf::Layer::create();
        scene->addChild(below, 0, "probe");
        tf::EventListenerTouchOneByOne* listener = tf::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](tf::Touch*, tf::Event*) {
            ++m_taps;
            return true;
        };
        tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  below);
        harness.runScene(scene);
        m_scene = scene;
    }
    // Taps the middle of the screen; true when the probe below got it.
    bool tapReachesScene() {
        int before = m_taps;
        tf::Size win = tf::Director::getInstance()->getWinSize();
        m_harness.tap(tf::Vec2(win.width / 2, win.height / 2));
        return m_taps > before;
    }
    tf::Scene* scene() const { return m_scene; }

  private:
    tf::TestHarness& m_harness;
    tf::Scene* m_scene = nullptr;
    int m_taps = 0;
};

}  // namespace tftest
