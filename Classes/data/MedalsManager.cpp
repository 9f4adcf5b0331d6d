// Medals from "data/medal_list.json" with their stored state under "medal_<id>".
#include "data/MedalsManager.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "data/GameData.h"
#include "data/JsonFields.h"
#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "frame/StringSplit.h"

MedalsManager* MedalsManager::_instance = nullptr;

namespace {
const char* const kMedalTable = "data/medal_list.json";

std::string storeKey(int id) { return tf::formatString("%s%d", "medal_", id); }
}  // namespace

MedalsManager* MedalsManager::getInstance() {
    if (!_instance) {
        _instance = new MedalsManager();
        _instance->init();
    }
    return _instance;
}

void MedalsManager::destroyInstance() { tf::safeRelease(_instance); }

MedalsManager::~MedalsManager() {
    for (MedalModel*& medal : m_medals) tf::safeRelease(medal);
}

void MedalsManager::init() {
    rapidjson::Document doc;
    if (!readJsonTable(kMedalTable, doc) || !doc.IsObject()) {
        TF_LOGW("%s is missing or not a JSON object; there are no medals", kMedalTable);
        return;
    }
    auto list = doc.FindMember("medal_list");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        TF_LOGW("%s has no \"medal_list\" array; there are no medals", kMedalTable);
        return;
    }
    for (const auto& entry : list->value.GetArray()) {
        if (!entry.IsObject()) {
            TF_LOGW("%s: a medal that is not an object is skipped", kMedalTable);
            continue;
        }
        if (m_medalsCount >= kMaxMedals) {
            TF_LOGW("%s: more than %d medals; the rest are left out", kMedalTable, kMaxMedals);
            break;
        }
        auto* medal = new MedalModel();
        medal->setID(jsonInt(entry, "id"));
        medal->setRewardType(static_cast<MEDAL_REWARD_TYPE>(jsonInt(entry, "reward_type")));
        medal->setRewardVal(jsonInt(entry, "reward_val"));
        medal->setIcon(jsonString(entry, "icon"));
        medal->setmIconDisabled(jsonString(entry, "icon_disable"));
        medal->setBackground(jsonString(entry, "bg"));
        medal->setNameCN(jsonString(entry, "nameCN"));
        medal->setNameEN(jsonString(entry, "nameEN"));
        medal->setNameTW(jsonString(entry, "nameTW"));
        medal->setNamePT(jsonString(entry, "namePT"));
        medal->setNameAR(jsonString(entry, "nameAR"));
        medal->setNameES(jsonString(entry, "nameES"));
        medal->setRewardedDiamond(jsonInt(entry, "reward_diamond"));
        medal->setRewardedGold(jsonInt(entry, "reward_gold"));
        const std::string stored =
            tf::UserDefault::getInstance()->getStringForKey(storeKey(medal->getID()), "");
        if (!stored.empty()) {
            const std::vector<std::string> parts = split(stored, ";");
            medal->setIsEnable(tf::leadingInt(parts[0]) == 1);
            if (parts.size() > 1) medal->setIsRecieved(tf::leadingInt(parts[1]) == 1);
        }
        m_medals[m_medalsCount++] = medal;
    }
}

MedalModel* MedalsManager::getMedal(int id) const {
    for (int i = 0; i < m_medalsCount; ++i) {
        if (m_medals[i]->getID() == id) return m_medals[i];
    }
    return nullptr;
}

bool MedalsManager::setEnable(int id, bool flag) {
    MedalModel* medal = getMedal(id);
    if (!medal) return false;
    medal->setIsEnable(flag);
    saveRecord(medal);
    return true;
}

bool MedalsManager::setRecieved(int id, bool flag) {
    MedalModel* medal = getMedal(id);
    if (!medal) return false;
    medal->setIsRecieved(flag);
    saveRecord(medal);
    return true;
}

void MedalsManager::saveRecord(MedalModel* medal) {
    if (!medal) return;
    GameData::getInstance()->setStringForKey(
        storeKey(medal->getID()),
        tf::formatString("%d;%d", medal->getIsEnable() ? 1 : 0, medal->getIsRecieved() ? 1 : 0));
}

void MedalsManager::sortByEnable() {
    std::stable_partition(m_medals, m_medals + m_medalsCount, [](MedalModel* m) { return m->getIsEnable(); });
}

void MedalsManager::moveAndSort(int from, int to) {
    if (to < 0 || to >= from || from >= m_medalsCount) return;
    std::rotate(m_medals + to, m_medals + from, m_medals + from + 1);
}

bool MedalsManager::hasMedalToRecieve() const {
    for (int i = 0; i < m_medalsCount; ++i) {
        if (m_medals[i]->getIsEnable() && !m_medals[i]->getIsRecieved()) return true;
    }
    return false;
}
