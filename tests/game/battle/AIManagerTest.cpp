// The computer opponents: the list read from the assets (malformed entries skipped), and the pick's slot,
// statistics and target score over scripted and seeded draws.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/AIManager.h"
#include "battle/MultiplayerServicePlatform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Random.h"
#include "support/TempAssets.h"

namespace {

class AIManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AIManager::destroyInstance();
        m_previousRandom = tf::Random::setInstance(&m_random);
    }
    void TearDown() override {
        AIManager::destroyInstance();
        MultiplayerServicePlatform::destroyInstance();
        tf::Random::setInstance(m_previousRandom);
        tf::AutoreleasePool::getInstance()->clear();
    }

    // The list as read from a file with this text ("" leaves the file out).
    AIManager* managerWith(const std::string& text) {
        if (!text.empty()) m_assets.write(AIManager::kPlayerList, text);
        return AIManager::getInstance();
    }
    static std::vector<std::string> names(const AIManager* manager) {
        std::vector<std::string> out;
        for (int k = 0; k < manager->getPlayerCount(); ++k)
            out.push_back(manager->getPlayer(k)->getNickName());
        return out;
    }

    tftest::TempAssets m_assets;
    tf::ScriptedRandom m_random{11};
    tf::Random* m_previousRandom = nullptr;
};

TEST_F(AIManagerTest, ReadsTheListSkippingWhatIsMalformed) {
    struct ListCase {
        const char* name;
        std::string text;
        std::vector<std::string> nicks;
    };
    const std::vector<ListCase> cases = {
        {"no file", "", {}},
        {"not JSON", "{\"player_list\": [", {}},
        {"array root", "[{\"name\":\"A\",\"avatar\":\"a.png\"}]", {}},
        {"no list", "{\"players\": []}", {}},
        {"list not an array", "{\"player_list\": {\"name\":\"A\",\"avatar\":\"a.png\"}}", {}},
        {"empty list", "{\"player_list\": []}", {}},
        {"in file order",
         "{\"player_list\": [{\"name\":\"Camila\",\"avatar\":\"img/avatar/avatar_22.png\"},"
         "{\"name\":\"\xD9\x86\xD9\x88\xD8\xB1\",\"avatar\":\"img/avatar/avatar_02.png\",\"level\":3}]}",
         {"Camila", "\xD9\x86\xD9\x88\xD8\xB1"}},
        {"malformed elements in the middle skipped",
         "{\"player_list\": [{\"name\":\"A\",\"avatar\":\"a.png\"}, 7, {\"avatar\":\"b.png\"},"
         "{\"name\":5,\"avatar\":\"c.png\"}, {\"name\":\"D\"}, {\"name\":\"E\",\"avatar\":null}, [],"
         "{\"name\":\"F\",\"avatar\":\"f.png\"}]}",
         {"A", "F"}},
        {"only the player's own name", "{\"player_list\": [{\"name\":\"Player\",\"avatar\":\"p.png\"}]}", {}},
        {"the player's own name skipped",
         "{\"player_list\": "
         "[{\"name\":\"Player\",\"avatar\":\"p.png\"},{\"name\":\"B\",\"avatar\":\"b.png\"}]}",
         {"B"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        tftest::TempAssets assets;
        if (!c.text.empty()) assets.write(AIManager::kPlayerList, c.text);
        AIManager::destroyInstance();
        AIManager* manager = AIManager::getInstance();
        EXPECT_EQ(names(manager), c.nicks);
        EXPECT_EQ(manager->getPlayer(manager->getPlayerCount()), nullptr);
        EXPECT_EQ(manager->getPlayer(-1), nullptr);
    }
}

TEST_F(AIManagerTest, KeepsAtMostFiveHundred) {
    std::string text = "{\"player_list\": [";
    for (int k = 0; k < 503; ++k) {
        if (k) text += ",";
        text += "{\"name\":\"P" + std::to_string(k) + "\",\"avatar\":\"a.png\"}";
    }
    text += "]}";
    AIManager* manager = managerWith(text);
    ASSERT_EQ(manager->getPlayerCount(), 500);
    EXPECT_EQ(manager->getPlayer(499)->getNickName(), "P499");
}

TEST_F(AIManagerTest, ScriptedDrawsChooseSlotWinsBandAndScore) {
    AIManager* manager = managerWith(
        "{\"player_list\": [{\"name\":\"A\",\"avatar\":\"a.png\"},{\"name\":\"B\",\"avatar\":\"b.png\"},"
        "{\"name\":\"C\",\"avatar\":\"c.png\"}]}");
    ASSERT_EQ(manager->getPlayerCount(), 3);
    struct PickCase {
        int slotDraw, winsDraw, bandDraw, scoreDraw;
        const char* nick;
        int wins, score;
    };
    const PickCase cases[] = {
        {5, 399, 9, 221, "C", 699, 608},  // the top of every range
        {3, 400, 10, 14, "A", 300, 31},   // the bottom of every range
        {1, 0, 3, 11, "B", 300, 91},      // band 3 is only 6 wide: 11 wraps to its top
        {2147483647, 2147483647, 2147483647, 2147483647, "B", 347, 188},  // the largest draw: band 7
    };
    for (const PickCase& c : cases) {
        m_random.queueInts({c.slotDraw, c.winsDraw, c.bandDraw, c.scoreDraw});
        AIPlayer* player = manager->nextAIPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(manager->getCurrentAIPlayer(), player);
        EXPECT_EQ(player->getNickName(), c.nick);
        EXPECT_EQ(player->getBattleTotalTimes(), 1000);
        EXPECT_EQ(player->getBattleWinTimes(), c.wins) << c.nick;
        EXPECT_EQ(player->getDestScore(), c.score) << c.nick;
    }
}

TEST_F(AIManagerTest, SeededPicksStayInRangeAndReachEveryOpponent) {
    AIManager* manager = managerWith(
        "{\"player_list\": [{\"name\":\"A\",\"avatar\":\"a.png\"},{\"name\":\"B\",\"avatar\":\"b.png\"},"
        "{\"name\":\"C\",\"avatar\":\"c.png\"},{\"name\":\"D\",\"avatar\":\"d.png\"}]}");
    std::set<std::string> picked;
    std::set<int> bands;
    const auto& bounds = AIManager::kScoreBands;
    for (int draw = 0; draw < 2000; ++draw) {
        AIPlayer* player = manager->nextAIPlayer();
        ASSERT_NE(player, nullptr);
        picked.insert(player->getNickName());
        EXPECT_EQ(player->getBattleTotalTimes(), 1000);
        EXPECT_GE(player->getBattleWinTimes(), 300);
        EXPECT_LE(player->getBattleWinTimes(), 699);
        EXPECT_GE(player->getDestScore(), 31);
        EXPECT_LE(player->getDestScore(), 608);
        for (unsigned band = 0; band < AIManager::kBandCount; ++band) {
            if (player->getDestScore() >= bounds[band] && player->getDestScore() < bounds[band + 1])
                bands.insert(static_cast<int>(band));
        }
    }
    EXPECT_EQ(picked.size(), 4u);
    EXPECT_EQ(bands.size(), 10u);
}

TEST_F(AIManagerTest, AnEmptyListYieldsNoOpponent) {
    AIManager* manager = managerWith("{\"player_list\": [{\"name\":\"A\",\"avatar\":\"a.png\"}]}");
    ASSERT_NE(manager->nextAIPlayer(), nullptr);
    manager->loadPlayers("data/none.json");
    EXPECT_EQ(manager->getPlayerCount(), 0);
    EXPECT_EQ(manager->getCurrentAIPlayer(), nullptr) << "a new list forgets the old pick";
    EXPECT_EQ(manager->nextAIPlayer(), nullptr);
    EXPECT_EQ(manager->getCurrentAIPlayer(), nullptr);
}

// A lowered count keeps the picks among the first opponents; a count past the list stops at the list, and a
// list read again after a lowered count starts from its own file.
TEST_F(AIManagerTest, ThePlayerCountLimitsThePicksWithinTheList) {
    AIManager* manager = managerWith(
        "{\"player_list\": [{\"name\":\"A\",\"avatar\":\"a.png\"},{\"name\":\"B\",\"avatar\":\"b.png\"},"
        "{\"name\":\"C\",\"avatar\":\"c.png\"}]}");
    ASSERT_EQ(manager->getPlayerCount(), 3);
    const struct { int set, count; } cases[] = {{1, 1}, {10, 3}, {2, 2}, {-1, 0}, {0, 0}, {3, 3}};
    for (const auto& c : cases) {
        manager->setPlayerCount(c.set);
        EXPECT_EQ(manager->getPlayerCount(), c.count) << c.set;
        std::set<std::string> picked;
        for (int slot = 0; slot < 5; ++slot) {
            m_random.queueInts({slot, 0, 0, 0});
            if (AIPlayer* p = manager->nextAIPlayer()) picked.insert(p->getNickName());
        }
        EXPECT_EQ(static_cast<int>(picked.size()), c.count) << c.set;
    }
    manager->setPlayerCount(1);
    m_assets.write(
        "data/two.json",
        "{\"player_list\": [{\"name\":\"D\",\"avatar\":\"d.png\"},{\"name\":\"E\",\"avatar\":\"e.png\"}]}");
    manager->loadPlayers("data/two.json");
    EXPECT_EQ(names(manager), (std::vector<std::string>{"D", "E"}));
    manager->setPlayerCount(3);
    EXPECT_EQ(manager->getPlayerCount(), 2) << "the old third opponent is gone";
}

}  // namespace
