// The player's stored state.
#include "data/GameData.h"

#include "engine/io/UserDefault.h"

namespace {
GameData* s_gameData = nullptr;
const char* const kVoiceEnableKey = "voice_enable";
}  // namespace

GameData* GameData::getInstance() {
    if (!s_gameData) s_gameData = new GameData();
    return s_gameData;
}

void GameData::destroyInstance() { tf::safeRelease(s_gameData); }

GameData::GameData() {
    m_isVoiceEnable = tf::UserDefault::getInstance()->getBoolForKey(kVoiceEnableKey, true);
}

void GameData::setIsVoiceEnable(bool value) {
    m_isVoiceEnable = value;
    tf::UserDefault::getInstance()->setBoolForKey(kVoiceEnableKey, value);
}
