// Level gifts and their stored opened state.
#include "data/LevelRewardManager.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "data/GameData.h"
#include "data/JsonFields.h"
#include "data/LevelInfoManager.h"
#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "frame/StringSplit.h"

namespace {
LevelRewardManager* s_rewards = nullptr;
const char* const kRewardTable = "data/level_reward_list.json";
const char* const kOpenedKey = "lv_red";
}  // namespace

LevelRewardManager* LevelRewardManager::getInstance() {
    if (!s_rewards) {
        s_rewards = new LevelRewardManager();
        s_rewards->load();
    }
    return s_rewards;
}

void LevelRewardManager::destroyInstance() { tf::safeRelease(s_rewards); }

LevelRewardManager::~LevelRewardManager() {
    for (LevelRewardModel* reward : m_rewards) reward->release();
}

void LevelRewardManager::load() {
    if (tf::FileUtils::getInstance()->isFileExist(kRewardTable)) {
        rapidjson::Document doc;
        if (!readJsonTable(kRewardTable, doc) || !doc.IsArray()) {
            TF_LOGW("%s is not a JSON array; there are no level gifts", kRewardTable);
        } else {
            for (const auto& entry : doc.GetArray()) {
                if (!entry.IsObject()) {
                    TF_LOGW("%s: a gift that is not an object is skipped", kRewardTable);
                    continue;
                }
                auto* reward = new LevelRewardModel();
                reward->setID(jsonInt(entry, "id"));
                reward->setLevel(jsonInt(entry, "lv"));
                reward->setNeedType(static_cast<LEVEL_REWARD_NEED_TYPE>(jsonInt(entry, "need_type")));
                reward->setNeedStarNum(jsonInt(entry, "need_val"));
                m_rewards.push_back(reward);
            }
        }
    }
    const std::string stored = tf::UserDefault::getInstance()->getStringForKey(kOpenedKey, "");
    if (stored.empty()) return;
    for (const std::string& piece : split(stored, ";")) {
        const std::vector<std::string> parts = split(piece, ",");
        if (piece.empty() || parts.size() < 2) continue;
        if (LevelRewardModel* reward = getLevelReword(tf::leadingInt(parts[0]))) {
            reward->setIsOpened(tf::leadingInt(parts[1]) == 1);
        }
    }
}

LevelRewardModel* LevelRewardManager::getLevelReword(int id) const {
    for (LevelRewardModel* reward : m_rewards) {
        if (reward->getID() == id) return reward;
    }
    return nullptr;
}

LevelRewardModel* LevelRewardManager::getLevelRewordByLevel(int level) const {
    for (LevelRewardModel* reward : m_rewards) {
        if (reward->getLevel() == level) return reward;
    }
    return nullptr;
}

void LevelRewardManager::saveRewardOpened(int id, bool opened) {
    LevelRewardModel* reward = getLevelReword(id);
    if (!reward || reward->getIsOpened() == opened) return;
    reward->setIsOpened(opened);
    std::string text;
    for (const LevelRewardModel* r : m_rewards)
        text += tf::formatString("%d,%d;", r->getID(), r->getIsOpened() ? 1 : 0);
    GameData::getInstance()->setStringForKey(kOpenedKey, text);
}

bool LevelRewardManager::hasLevelRewardAndNotOpened(int level) const {
    for (const LevelRewardModel* reward : m_rewards) {
        if (reward->getLevel() == level && !reward->getIsOpened()) return true;
    }
    return false;
}

bool LevelRewardManager::isOpenable(const LevelRewardModel* reward) const {
    if (!reward) return false;
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    return levels->getLevelNum() >= reward->getLevel() &&
           levels->getCollectedStarsNum(reward->getLevel()) >= reward->getNeedStarNum();
}
