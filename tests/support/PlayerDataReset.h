// The one reset point of the player-data singletons: after it, the next use of each reads the store and the
// data tables again, as a restart of the game does. Shared by the unit tests and the fuzz targets.
#pragma once

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SignInManager.h"
#include "data/SongHomePageManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "data/ToturialManager.h"
#include "myad/AHAEventsManager.h"

namespace tftest {

// Drops every player-data singleton so the next use reads the store and the tables again.
inline void dropPlayerData() {
    SongHomePageManager::destroyInstance();
    SongRecordManager::destroyInstance();
    LevelInfoManager::destroyInstance();
    LevelRewardManager::destroyInstance();
    SignInManager::destroyInstance();
    ToturialManager::destroyInstance();
    MedalsManager::destroyInstance();
    ThemeManager::destroyInstance();
    AHAEventsManager::destroyInstance();
    GameData::destroyInstance();
    SongManager::destroyInstance();
}

}  // namespace tftest
