// Reading the computer opponents and picking one.
#include "battle/AIManager.h"

#include <algorithm>

#include "battle/MultiplayerServicePlatform.h"
#include "data/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

AIPlayer* AIPlayer::create(const std::string& nickName, const std::string& avatar) {
    auto* player = new AIPlayer();
    player->m_nickName = nickName;
    player->m_avatar = avatar;
    player->autorelease();
    return player;
}

namespace {

// One draw of the shared source, taken as unsigned so a slot or band is never negative.
unsigned draw() { return static_cast<unsigned>(tf::Random::getInstance()->nextInt()); }

}  // namespace

AIManager* AIManager::s_instance = nullptr;

AIManager* AIManager::getInstance() {
    if (!s_instance) {
        s_instance = new AIManager();
        s_instance->loadPlayers(kPlayerList);
    }
    return s_instance;
}

void AIManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

AIManager::~AIManager() { clear(); }

void AIManager::clear() {
    // Every filled slot, also those past a count that setPlayerCount lowered.
    for (AIPlayer*& player : m_players) tf::safeRelease(player);
    m_playerCount = 0;
    tf::safeRelease(m_current);
}

void AIManager::setCurrentAIPlayer(AIPlayer* player) { tf::safeAssign(m_current, player); }

void AIManager::setPlayerCount(int count) {
    int filled = 0;
    while (filled < kMaxPlayers && m_players[filled]) ++filled;
    m_playerCount = std::clamp(count, 0, filled);
}

AIPlayer* AIManager::getPlayer(int slot) const {
    return slot >= 0 && slot < m_playerCount ? m_players[slot] : nullptr;
}

void AIManager::loadPlayers(const std::string& path) {
    clear();
    rapidjson::Document doc;
    if (!readJsonTable(path, doc)) {
        TF_LOGW("%s: missing or not JSON; no computer opponents", path.c_str());
        return;
    }
    if (!doc.IsObject()) {
        TF_LOGW("%s: the root is not an object; no computer opponents", path.c_str());
        return;
    }
    auto list = doc.FindMember("player_list");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        TF_LOGW("%s: \"player_list\" is missing or not an array; no computer opponents", path.c_str());
        return;
    }
    const std::string ownName = MultiplayerServicePlatform::getInstance()->getPlayerName();
    const rapidjson::SizeType size = list->value.Size();
    for (rapidjson::SizeType k = 0; k < size; ++k) {
        if (m_playerCount >= kMaxPlayers) {
            TF_LOGW("%s: more than %d opponents; the rest are ignored", path.c_str(), kMaxPlayers);
            break;
        }
        const rapidjson::Value& entry = list->value[k];
        if (!entry.IsObject()) {
            TF_LOGW("%s: opponent %u is not an object; skipped", path.c_str(), k);
            continue;
        }
        auto name = entry.FindMember("name");
        auto avatar = entry.FindMember("avatar");
        if (name == entry.MemberEnd() || !name->value.IsString() || avatar == entry.MemberEnd() ||
            !avatar->value.IsString()) {
            TF_LOGW("%s: opponent %u lacks a text \"name\" or \"avatar\"; skipped", path.c_str(), k);
            continue;
        }
        const std::string nick(name->value.GetString(), name->value.GetStringLength());
        if (!ownName.empty() && nick == ownName) continue;
        AIPlayer* player = AIPlayer::create(nick, avatar->value.GetString());
        player->retain();
        m_players[m_playerCount++] = player;
    }
}

AIPlayer* AIManager::nextAIPlayer() {
    if (m_playerCount == 0) {
        setCurrentAIPlayer(nullptr);
        return nullptr;
    }
    AIPlayer* player = m_players[draw() % static_cast<unsigned>(m_playerCount)];
    player->setBattleTotalTimes(kBattleTotalTimes);
    player->setBattleWinTimes(static_cast<int>(draw() % kWinTimesSpread) + kLowestWinTimes);
    const unsigned band = draw() % kBandCount;
    const int lower = kScoreBands[band];
    const int upper = kScoreBands[band + 1];
    player->setDestScore(static_cast<int>(draw() % static_cast<unsigned>(upper - lower)) + lower);
    setCurrentAIPlayer(player);
    return player;
}
