// The one reset point of the process-wide singletons the tests touch: after it, the next use of each reads
// the store and the data tables again, as a restart of the game does. Shared by the unit tests, the scene
// fixtures and the fuzz targets.
#pragma once

#include "battle/AIManager.h"
#include "battle/MultiplayerServicePlatform.h"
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
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "data/SoundNotePlayer.h"
#include "game/SpecialBlockNodeDataManager.h"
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

// Drops the player data and the play's own singletons (the special tiles' data, the note player, which is
// then told its notes are loaded, as the scene fixtures never decode the piano samples, the computer
// opponents and the multiplayer bridge with its callbacks), with sound on.
inline void dropGameState() {
    dropPlayerData();
    AIManager::destroyInstance();
    MultiplayerServicePlatform::destroyInstance();
    SpecialBlockNodeDataManager::destroyInstance();
    SoundNotePlayer::destroyInstance();
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    GameData::getInstance()->setIsVoiceEnable(true);
}

// Drops the engine's picture caches: frames, the armatures holding their atlases' frames, animations made
// of those frames, and textures, so the next test adds them again from its own files.
inline void dropPictureCaches() {
    tf::SpriteFrameCache::destroyInstance();
    tf::ArmatureDataManager::destroyInstance();
    tf::AnimationCache::destroyInstance();
    tf::TextureCache::destroyInstance();
}

}  // namespace tftest
