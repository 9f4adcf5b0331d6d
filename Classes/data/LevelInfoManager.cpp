// Player levels from "data/level_list.json" and the stored total experience.
#include "data/LevelInfoManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/GameData.h"
#include "data/JsonFields.h"
#include "data/LevelSongGroupModel.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/base/Log.h"
#include "engine/base/SaturatingInt.h"
#include "engine/io/FileUtils.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {
LevelInfoManager* s_levels = nullptr;
const char* const kLevelTable = "data/level_list.json";
const char* const kXpKey = "xp_sec";

// The experience left after paying a level's requirement, held to the int range: a damaged store or table
// may hold numbers at its ends, and a wrapped total would drop the player back to level 1 at the next start.
int afterPaying(int experience, int need) {
    const long long rest = static_cast<long long>(experience) - need;
    return static_cast<int>(std::clamp<long long>(rest, INT_MIN, INT_MAX));
}
}  // namespace

LevelInfoManager* LevelInfoManager::getInstance() {
    if (!s_levels) {
        s_levels = new LevelInfoManager();
        s_levels->load();
    }
    return s_levels;
}

void LevelInfoManager::destroyInstance() { tf::safeRelease(s_levels); }

LevelInfoManager::~LevelInfoManager() {
    for (LevelInfoModel*& level : m_levels) tf::safeRelease(level);
}

void LevelInfoManager::load() {
    rapidjson::Document doc;
    if (!readJsonTable(kLevelTable, doc) || !doc.IsArray()) {
        TF_LOGW("%s is missing or not a JSON array; player levels are not worked out", kLevelTable);
        return;
    }
    int read = 0;
    for (const auto& entry : doc.GetArray()) {
        if (read >= kLevelCount) {
            TF_LOGW("%s: more than %d levels; the rest are left out", kLevelTable, kLevelCount);
            break;
        }
        auto* level = new LevelInfoModel();
        level->setLevelIndex(read + 1);
        if (entry.IsObject()) {
            level->setUpgradeXP(jsonInt(entry, "upgrade_xp"));
            level->setMaxRewardedXP(jsonInt(entry, "max_xp"));
            level->setStar1RewardXP(jsonInt(entry, "star1_xp"));
            level->setStar2RewardXP(jsonInt(entry, "star2_xp"));
            level->setStar3RewardXP(jsonInt(entry, "star3_xp"));
            auto perScore = entry.FindMember("score_xp");
            if (perScore != entry.MemberEnd() && perScore->value.IsNumber()) {
                level->setXPRewardPerScore(static_cast<float>(perScore->value.GetDouble()));
            }
        } else {
            TF_LOGW("%s: level %d is not an object and reads as zeros", kLevelTable, read + 1);
        }
        m_levels[read++] = level;
    }
    // Levels the file does not reach repeat its last level.
    for (int i = read; i < kLevelCount; ++i) {
        auto* level = new LevelInfoModel();
        if (read > 0) {
            const LevelInfoModel* last = m_levels[read - 1];
            level->setUpgradeXP(last->getUpgradeXP());
            level->setMaxRewardedXP(last->getMaxRewardedXP());
            level->setStar1RewardXP(last->getStar1RewardXP());
            level->setStar2RewardXP(last->getStar2RewardXP());
            level->setStar3RewardXP(last->getStar3RewardXP());
            level->setXPRewardPerScore(last->getXPRewardPerScore());
        }
        level->setLevelIndex(read + 1);
        m_levels[i] = level;
    }
    m_totalXP = GameData::getInstance()->loadIntDataByKey(kXpKey, 0);
    updateLevelByXP();
    reportLevel();
}

int LevelInfoManager::upgradeXPAt(int level) const {
    if (level < 1) return 0;
    const LevelInfoModel* model = m_levels[std::min(level, kLevelCount) - 1];
    return model ? model->getUpgradeXP() : 0;
}

void LevelInfoManager::updateLevelByXP() {
    m_levelCurrentXP = m_totalXP;
    m_LevelNum = 1;
    if (!m_levels[0]) return;
    // A level is reached once the experience is at or above its requirement (a requirement of 0
    // included), the same rule as adding, so a restart never moves a player back below a level already
    // paid out and never pays it again.
    while (m_LevelNum < kLevelCount) {
        const int need = upgradeXPAt(m_LevelNum);
        if (m_levelCurrentXP < need) break;
        m_levelCurrentXP = afterPaying(m_levelCurrentXP, need);
        ++m_LevelNum;
    }
}

bool LevelInfoManager::addLevelXPValue(int experience) {
    m_totalXP = tf::saturatingAdd(m_totalXP, experience);
    m_levelCurrentXP = tf::saturatingAdd(m_levelCurrentXP, experience);
    GameData::getInstance()->saveDataByKeyValue(kXpKey, m_totalXP);
    const int need = upgradeXPAt(m_LevelNum);
    bool rose = false;
    if (m_levelCurrentXP >= need && m_LevelNum <= kLevelCount - 1) {
        ++m_LevelNum;
        m_levelCurrentXP = afterPaying(m_levelCurrentXP, need);
        rose = true;
    }
    reportLevel();
    return rose;
}

void LevelInfoManager::reportLevel() const {
    ThinkingAnalyticsLibrary::getInstance()->updateLevel(m_LevelNum);
}

int LevelInfoManager::getNextLevelTotalXP() const { return upgradeXPAt(m_LevelNum); }

int LevelInfoManager::getNextLevelCurrentXP() const {
    return std::min(m_levelCurrentXP, getNextLevelTotalXP());
}

LevelInfoModel* LevelInfoManager::getLevelInfo(int level) const {
    return level >= 1 && level <= kLevelCount ? m_levels[level - 1] : nullptr;
}

int LevelInfoManager::getXPRewardByScore(int level, int score, int starsNow, int starsBefore) const {
    const LevelInfoModel* model = getLevelInfo(level);
    if (!model) return 0;
    // Brought back into the int range before any cast: a table's rate may be huge or not a number at all,
    // and its star rewards may add up past INT_MAX.
    const double perScore = std::ceil(model->getXPRewardPerScore() * static_cast<float>(score));
    long long reward = std::isnan(perScore) ? 0 : static_cast<long long>(std::clamp(perScore, -1e18, 1e18));
    reward = std::min<long long>(reward, model->getMaxRewardedXP());
    if (starsNow > starsBefore) {
        if (starsBefore == 0 && starsNow >= 1) reward += model->getStar1RewardXP();
        if (starsBefore <= 1 && starsNow >= 2) reward += model->getStar2RewardXP();
        if (starsBefore <= 2 && starsNow >= 3) reward += model->getStar3RewardXP();
    }
    return static_cast<int>(std::clamp<long long>(reward, INT_MIN, INT_MAX));
}

int LevelInfoManager::getLevelUpRewardGold(int level) const { return std::min(10 * level + 90, 500); }

int LevelInfoManager::getCollectedStarsNum(int level) const {
    LevelSongGroupModel* group = SongRecordManager::getInstance()->getLevelSongGroupByLevel(level);
    if (!group) return 0;
    int stars = 0;
    for (SongRecordModel* record : group->getSongs()) stars += std::min(record->getCrownCount(), 3);
    return stars;
}

int LevelInfoManager::getCollectedCrownsNum(int level) const {
    LevelSongGroupModel* group = SongRecordManager::getInstance()->getLevelSongGroupByLevel(level);
    if (!group) return 0;
    int crowns = 0;
    for (SongRecordModel* record : group->getSongs()) crowns += std::max(record->getCrownCount() - 3, 0);
    return crowns;
}
