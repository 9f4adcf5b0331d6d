// The home screens on a headless stage: the playing scene's fixture (tiny catalogue, shipped pictures and
// strings, the host's stand-ins) with the home atlases loaded and the home scene makers installed.
#pragma once

#include <string>

#include "data/MedalsManager.h"
#include "data/SignInManager.h"
#include "frame/GameConfig.h"
#include "game/game/ScenePlayFixture.h"
#include "home/HomeScene.h"
#include "home/RateData.h"
#include "home/HomeScenes.h"
#include "home/TabUiControl.h"
#include "home/TopBarLayer.h"

namespace tftest {

class HomeTest : public ScenePlay {
  protected:
    void SetUp() override {
        ScenePlay::SetUp();
        // The screen adaptation is worked out again from this stage's view.
        GameConfig::destroyInstance();
        SignInManager::destroyInstance();
        MedalsManager::destroyInstance();
        RateData::destroyInstance();
    }
    void TearDown() override {
        ScenePlay::TearDown();
        GameConfig::destroyInstance();
        SignInManager::destroyInstance();
        MedalsManager::destroyInstance();
        RateData::destroyInstance();
    }
    void stageHome() {
        stage();
        for (const char* atlas : {"img/home.plist", "img/home_2.plist", "shopstore/shopstore.plist"})
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    // A home scene made as its callers make it, running on the stage.
    HomeScene* runHome() {
        stageHome();
        HomeScene* home = createHomeScene();
        if (!home) return nullptr;
        tf::Director::getInstance()->replaceScene(home);
        frames(1);
        return dynamic_cast<HomeScene*>(m_harness->runningScene());
    }
    // The centre of tab i of the bar, in world space.
    tf::Vec2 tabPoint(TabUiControl* bar, int i, float y = 60.0f) const {
        const float w = bar->getContentSize().width / 4;
        return bar->convertToWorldSpace(tf::Vec2((static_cast<float>(i) + 0.5f) * w, y));
    }
};

}  // namespace tftest
