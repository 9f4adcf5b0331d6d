// Reading the economy constants.
#include "data/GameInitManager.h"

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {
const char* kInitFile = "data/init.json";

bool readFlag(const rapidjson::Value& root, const char* key) {
    auto it = root.FindMember(key);
    return it != root.MemberEnd() && it->value.IsTrue();
}

int readInt(const rapidjson::Value& root, const char* key) {
    auto it = root.FindMember(key);
    if (it == root.MemberEnd()) return 0;
    if (!it->value.IsInt()) {
        TF_LOGW("%s: \"%s\" is not a 32-bit integer, using 0", kInitFile, key);
        return 0;
    }
    return it->value.GetInt();
}

// A count sizes a list, so it stays within 0 and its bound.
int readCount(const rapidjson::Value& root, const char* key, int bound) {
    int value = readInt(root, key);
    if (value < 0) {
        TF_LOGW("%s: \"%s\" is %d, using 0", kInitFile, key, value);
        return 0;
    }
    if (value > bound) {
        TF_LOGW("%s: \"%s\" is %d, more than the limit of %d; using %d", kInitFile, key, value, bound, bound);
        return bound;
    }
    return value;
}

std::vector<int> readList(const rapidjson::Value& root, const char* key, int count) {
    std::vector<int> list(static_cast<size_t>(count), 0);
    auto it = root.FindMember(key);
    int given = 0;
    if (it != root.MemberEnd() && it->value.IsArray()) {
        const auto& array = it->value;
        for (rapidjson::SizeType i = 0; i < array.Size() && static_cast<int>(i) < count; ++i) {
            if (array[i].IsInt()) {
                list[i] = array[i].GetInt();
            } else {
                TF_LOGW("%s: \"%s\"[%u] is not an integer, using 0", kInitFile, key, i);
            }
            ++given;
        }
    }
    if (given < count)
        TF_LOGW("%s: \"%s\" has %d of %d entries; the rest are 0", kInitFile, key, given, count);
    return list;
}
}  // namespace

GameInitManager* GameInitManager::getInstance() {
    static GameInitManager* instance = new GameInitManager();
    return instance;
}

GameInitManager::GameInitManager() { reload(); }

void GameInitManager::resetValues() {
    m_isImageEncrypted = m_isSongListEncrypted = m_isSongDataEncrypted = false;
    m_GoldForFirstPlay = m_DiamondForFirstPlay = m_DiamondForAds = m_GoldForAds = 0;
    m_GoldForSignInInit = m_GoldForSignInACC = m_GoldForSignInMAX = 0;
    m_DiamondForSignInInit = m_DiamondForSignInACC = m_DiamondForSignInMAX = 0;
    m_ReviveDownTimeSec = m_ReviveMAXTimes = m_RevivieScoreLeast = m_RevivieTwiceScoreLeast = 0;
    m_LotteryRewardCount = m_GoldForWinBattle = m_GoldForLoseBattle = m_DiamondForWinBattle = 0;
    m_ScoreForWinBattle = 0;
    m_reviveDiamondCost.clear();
    m_lotteryRewardType.clear();
    m_lotteryRewardVal.clear();
}

void GameInitManager::reload() {
    resetValues();
    auto* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(kInitFile)) return;
    std::string text = files->getStringFromFile(kInitFile);
    rapidjson::Document doc;
    if (!tf::parseJson(doc, text.c_str(), text.size(), kInitFile) || !doc.IsObject()) {
        TF_LOGW("%s: not a JSON object; every constant stays 0", kInitFile);
        return;
    }
    m_isImageEncrypted = readFlag(doc, "img_encrypt");
    m_isSongListEncrypted = readFlag(doc, "song_list_encrypt");
    m_isSongDataEncrypted = readFlag(doc, "song_data_encrypt");
    m_GoldForFirstPlay = readInt(doc, "gold_for_first_play");
    m_DiamondForFirstPlay = readInt(doc, "diamond_for_first_play");
    m_DiamondForAds = readInt(doc, "diamond_for_ads");
    m_GoldForAds = readInt(doc, "gold_for_ads");
    m_GoldForSignInInit = readInt(doc, "gold_for_signin_init");
    m_GoldForSignInACC = readInt(doc, "gold_for_signin_acc");
    m_GoldForSignInMAX = readInt(doc, "gold_for_signin_max");
    m_DiamondForSignInInit = readInt(doc, "diamond_for_signin_init");
    m_DiamondForSignInACC = readInt(doc, "diamond_for_signin_acc");
    m_DiamondForSignInMAX = readInt(doc, "diamond_for_signin_max");
    m_ReviveDownTimeSec = readInt(doc, "revive_downtime_sec");
    m_ReviveMAXTimes = readCount(doc, "revive_max_times", kMaxReviveTimes);
    m_RevivieScoreLeast = readInt(doc, "revive_score_least");
    m_RevivieTwiceScoreLeast = readInt(doc, "revive_twice_score_least");
    m_reviveDiamondCost = readList(doc, "revive_diamond_cost", m_ReviveMAXTimes);
    m_LotteryRewardCount = readCount(doc, "lottery_reward_count", kMaxLotteryRewardCount);
    m_lotteryRewardType = readList(doc, "lottery_reward_type", m_LotteryRewardCount);
    m_lotteryRewardVal = readList(doc, "lottery_reward_val", m_LotteryRewardCount);
    m_GoldForWinBattle = readInt(doc, "gold_for_win_battle");
    m_GoldForLoseBattle = readInt(doc, "gold_for_lose_battle");
    m_DiamondForWinBattle = readInt(doc, "diamond_for_win_battle");
    m_ScoreForWinBattle = readInt(doc, "score_for_win_battle");
}
