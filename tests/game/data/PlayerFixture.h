// A fresh player for the player-data tests: a memory store, a manual clock, a recording Java side, small
// data tables, and every manager rebuilt on demand from what has been written.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "SongFixture.h"
#include "support/PlayerDataReset.h"
#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SignInManager.h"
#include "data/SongHomePageManager.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "data/ToturialManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Clock.h"
#include "game/myad/RecordingHost.h"
#include "myad/AHAEventsManager.h"

namespace tftest {

class PlayerData : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        m_previousClock = tf::Clock::setInstance(&m_clock);
        m_clock.setEpochSeconds(m_clock.epochOfLocal(2026, 6, 15, 12, 0, 0));
        tf::Director::getInstance()->reset();
        dropPlayerData();
        GameInitManager::getInstance()->reload();
    }
    void TearDown() override {
        dropPlayerData();
        tf::NotificationCenter::getInstance()->removeAll();
        tf::Clock::setInstance(m_previousClock);
        tf::UserDefault::destroyInstance();
    }
    // Rebuilds every manager, as a restart of the game does.
    void restart() {
        dropPlayerData();
        GameInitManager::getInstance()->reload();
    }
    void setDate(int year, int month, int day) {
        m_clock.setEpochSeconds(m_clock.epochOfLocal(year, month, day, 12, 0, 0));
    }
    tf::UserDefault* store() { return tf::UserDefault::getInstance(); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) tf::Director::getInstance()->tick(1.0f / 60.0f);
    }

    SongAssets m_assets;
    tf::ManualClock m_clock;
    tf::Clock* m_previousClock = nullptr;
    RecordingHost m_host;
};

}  // namespace tftest
