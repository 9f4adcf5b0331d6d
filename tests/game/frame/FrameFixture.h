// Helpers for the frame's scene tests: plain pictures put into the sprite-frame cache under a name, and a
// probe listener under everything that counts the touches nothing above it claimed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHarness.h"

namespace tftest {

// A w x h opaque white frame in the sprite-frame cache.
inline void addFrame(const std::string& name, int w, int h) {
    tf::Image image(w, h);
    for (auto& byte : image.getData()) byte = 0xFF;
    tf::Texture2D* texture = tf::Texture2D::createWithImage(image);
    tf::SpriteFrameCache::getInstance()->addSpriteFrame(
        tf::SpriteFrame::createWithTexture(texture,
                                           tf::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

inline void clearCaches() {
    tf::SpriteFrameCache::destroyInstance();
    tf::AnimationCache::destroyInstance();
    tf::TextureCache::destroyInstance();
}

// A node at the bottom of the scene whose swallowing listener claims every touch that reaches it.
class FloorProbe {
  public:
    explicit FloorProbe(tf::Node* scene) {
        m_node = tf::Node::create();
        scene->addChild(m_node, -1000);
        auto* listener = tf::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](tf::Touch*, tf::Event*) {
            ++m_touches;
            return true;
        };
        tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  m_node);
    }
    int touches() const { return m_touches; }

  private:
    tf::Node* m_node = nullptr;
    int m_touches = 0;
};

// A running empty scene on the headless harness; the caches are emptied afterwards.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_scene = tf::Scene::create();
        m_harness.runScene(m_scene);
    }
    void TearDown() override { clearCaches(); }
    tf::TestHarness m_harness;
    tf::Scene* m_scene = nullptr;
};

}  // namespace tftest
