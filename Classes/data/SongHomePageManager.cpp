// Home page state, stored value by value.
#include "data/SongHomePageManager.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongRecordManager.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace {
SongHomePageManager* s_homePage = nullptr;
constexpr int kFallbackTaskSong = 2;
constexpr long long kWheelCooldownSeconds = 60;
constexpr long long kTaskCooldownSeconds = 300;

long long now() { return tf::Clock::getInstance()->epochSeconds(); }
tf::UserDefault* store() { return tf::UserDefault::getInstance(); }
}  // namespace

SongHomePageManager* SongHomePageManager::getInstance() {
    if (!s_homePage) {
        s_homePage = new SongHomePageManager();
        s_homePage->load();
    }
    return s_homePage;
}

void SongHomePageManager::destroyInstance() { tf::safeRelease(s_homePage); }

void SongHomePageManager::load() {
    m_unlockSong = store()->getBoolForKey("mUnlockSong", true);
    m_unlockLv = store()->getIntegerForKey("mUnlockLv", 1);
    m_taskSongId = store()->getIntegerForKey("mTaskSongId", 0);
    m_taskGold = store()->getIntegerForKey("mTaskGold", 100);
    m_taskDiamond = store()->getIntegerForKey("mTaskDiamond", 1);
    m_currentSong = store()->getIntegerForKey("mCurrentSong", 2);
    m_taskComplete = store()->getBoolForKey("mTaskComplete", false);
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int level = 0; level <= 98; ++level) {
        for (SongRecordModel* record : records->getRecordsByLevel(level)) {
            if (static_cast<int>(m_homePageList.size()) >= kMaxSongs) break;
            m_homePageList.push_back(record->getID());
        }
    }
}

void SongHomePageManager::setCurrentSong(int id) {
    m_currentSong = id;
    GameData::getInstance()->setIntegerForKey("mCurrentSong", id);
}

void SongHomePageManager::setUnlockLv(int level) {
    m_unlockLv = level;
    GameData::getInstance()->setIntegerForKey("mUnlockLv", level);
}

void SongHomePageManager::setUnlockSong(bool flag) {
    m_unlockSong = flag;
    GameData::getInstance()->setBoolForKey("mUnlockSong", flag);
}

void SongHomePageManager::setTaskComplete(bool flag) {
    m_taskComplete = flag;
    GameData::getInstance()->setBoolForKey("mTaskComplete", flag);
}

void SongHomePageManager::setTaskGold(int gold) {
    m_taskGold = gold;
    GameData::getInstance()->setIntegerForKey("mTaskGold", gold);
}

void SongHomePageManager::setTaskDiamond(int diamonds) {
    m_taskDiamond = diamonds;
    GameData::getInstance()->setIntegerForKey("mTaskDiamond", diamonds);
}

void SongHomePageManager::setTaskSongId() {
    m_taskCandidates.clear();
    const int playerLevel = LevelInfoManager::getInstance()->getLevelNum();
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int level = 0; level <= 98 && level <= playerLevel; ++level) {
        for (SongRecordModel* record : records->getRecordsByLevel(level)) {
            if (static_cast<int>(m_taskCandidates.size()) >= kMaxSongs) break;
            if (level < 10 || record->getCrownCount() >= 3) m_taskCandidates.push_back(record->getID());
        }
    }
    int drawn = 0;
    if (!m_taskCandidates.empty()) {
        const int count = static_cast<int>(m_taskCandidates.size());
        drawn =
            m_taskCandidates[static_cast<size_t>(tf::Random::getInstance()->nextIntInRange(0, count - 1))];
    }
    m_taskSongId = drawn == 0 ? kFallbackTaskSong : drawn;
    GameData::getInstance()->setIntegerForKey("mTaskSongId", m_taskSongId);
}

void SongHomePageManager::setNewTask() {
    setTaskSongId();
    setTaskComplete(false);
    GameData::getInstance()->setIntegerForKey("login8TaskTime",
                                              static_cast<int>(now() + kTaskCooldownSeconds));
    setTaskGold(tf::Random::getInstance()->nextIntInRange(100, 500));
    setTaskDiamond(tf::Random::getInstance()->nextIntInRange(1, 10));
}

long long SongHomePageManager::getTurnTableFreeTime() const {
    return store()->getIntegerForKey("login8Time", 0);
}

void SongHomePageManager::updateTurnTabelFreeTime() {
    GameData::getInstance()->setIntegerForKey("login8Time", static_cast<int>(now() + kWheelCooldownSeconds));
}

bool SongHomePageManager::canTurnTableFree() const {
    const long long due = getTurnTableFreeTime();
    return due == 0 || due < now();
}

long long SongHomePageManager::getTurnTableTaskTime() const {
    return store()->getIntegerForKey("login8TaskTime", 0);
}

void SongHomePageManager::updateTurnTabelTaskTime() {
    GameData::getInstance()->setIntegerForKey("login8TaskTime",
                                              static_cast<int>(now() + kTaskCooldownSeconds));
}

bool SongHomePageManager::canTurnTableTask() const {
    const long long due = getTurnTableTaskTime();
    return due == 0 || due < now();
}
