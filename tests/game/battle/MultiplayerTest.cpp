// Battle messages read and written, and the multiplayer bridge: inert requests, held opponent and flags,
// callback slots, and the Java side's reports handed to the game thread without effect.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/MultiplayerMessage.h"
#include "battle/MultiplayerServicePlatform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/GameThreadQueue.h"

namespace {

struct ReadCase {
    const char* name;
    const char* json;  // null: a null text
    bool read;
    int type;
    const char* value;
};

const ReadCase kReadCases[] = {
    {"score", "{\"type\":1,\"value\":\"57\"}", true, 1, "57"},
    {"finished with an empty value", "{\"type\":2,\"value\":\"\"}", true, 2, ""},
    {"members in the other order, spaces", " { \"value\" : \"17\" , \"type\" : 0 } ", true, 0, "17"},
    {"no type reads as 0", "{\"value\":\"9\"}", true, 0, "9"},
    {"other members ignored", "{\"type\":5,\"value\":\"300\",\"extra\":[1,2]}", true, 5, "300"},
    {"unknown type kept", "{\"type\":3,\"value\":\"x\"}", true, 3, "x"},
    {"negative type", "{\"type\":-4,\"value\":\"1\"}", true, -4, "1"},
    {"escaped text", "{\"type\":1,\"value\":\"a\\\"b\\u00e9\"}", true, 1, "a\"b\xC3\xA9"},
    {"null text", nullptr, false, 0, ""},
    {"empty text", "", false, 0, ""},
    {"not JSON", "type=1", false, 0, ""},
    {"cut short", "{\"type\":1,\"value\":\"5", false, 0, ""},
    {"trailing text", "{\"type\":1,\"value\":\"5\"}x", false, 0, ""},
    {"array root", "[1,\"5\"]", false, 0, ""},
    {"string root", "\"57\"", false, 0, ""},
    {"null root", "null", false, 0, ""},
    {"type as text", "{\"type\":\"1\",\"value\":\"5\"}", false, 0, ""},
    {"type fractional", "{\"type\":1.5,\"value\":\"5\"}", false, 0, ""},
    {"type past int", "{\"type\":4294967297,\"value\":\"5\"}", false, 0, ""},
    {"type null", "{\"type\":null,\"value\":\"5\"}", false, 0, ""},
    {"value missing", "{\"type\":1}", false, 0, ""},
    {"value a number", "{\"type\":1,\"value\":57}", false, 0, ""},
    {"value null", "{\"type\":1,\"value\":null}", false, 0, ""},
    {"value an object", "{\"type\":1,\"value\":{}}", false, 0, ""},
};

TEST(MultiplayerMessage, ReadsOnlyWellFormedMessages) {
    int checked = 0;
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        MultiplayerMessage* message = MultiplayerMessage::create(c.json);
        ASSERT_EQ(message != nullptr, c.read);
        if (message) {
            EXPECT_EQ(message->getType(), c.type);
            EXPECT_EQ(message->getValue(), c.value);
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(sizeof(kReadCases) / sizeof(kReadCases[0])));
    tf::AutoreleasePool::getInstance()->clear();
}

TEST(MultiplayerMessage, WritesCompactJsonTypeFirst) {
    struct WriteCase {
        int type;
        std::string value;
        const char* json;
    };
    const WriteCase cases[] = {
        {MULTIPLAYER_TYPE_SCORE, "57", "{\"type\":1,\"value\":\"57\"}"},
        {MULTIPLAYER_TYPE_FINISHED, "", "{\"type\":2,\"value\":\"\"}"},
        {MULTIPLAYER_TYPE_SONG, "17", "{\"type\":0,\"value\":\"17\"}"},
        {MULTIPLAYER_TYPE_BATTLE_TOTAL, "1000", "{\"type\":4,\"value\":\"1000\"}"},
        {MULTIPLAYER_TYPE_BATTLE_WINS, "a\"b\\c", "{\"type\":5,\"value\":\"a\\\"b\\\\c\"}"},
    };
    for (const WriteCase& c : cases) {
        MultiplayerMessage* message = MultiplayerMessage::create(c.type, c.value);
        EXPECT_EQ(message->toJson(), c.json);
        // What is written reads back as the same message.
        MultiplayerMessage* again = MultiplayerMessage::create(message->toJson());
        ASSERT_NE(again, nullptr) << c.json;
        EXPECT_EQ(again->getType(), c.type);
        EXPECT_EQ(again->getValue(), c.value);
    }
    MultiplayerMessage* changed = MultiplayerMessage::create(0, "");
    changed->setType(MULTIPLAYER_TYPE_SCORE);
    changed->setValue("12");
    EXPECT_EQ(changed->toJson(), "{\"type\":1,\"value\":\"12\"}");
    tf::AutoreleasePool::getInstance()->clear();
}

TEST(MultiplayerMessage, ValuesAreReadAsWholeNumbersOnly) {
    struct NumberCase {
        const char* text;
        bool read;
        int number;
    };
    const NumberCase cases[] = {
        {"57", true, 57},
        {"0", true, 0},
        {"-3", true, -3},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12abc", false, 0},
        {" 7", false, 0},
        {"7 ", false, 0},
        {"+7", false, 0},
        {"1e3", false, 0},
        {"0x1F", false, 0},
    };
    for (const NumberCase& c : cases) {
        int number = 424242;
        EXPECT_EQ(MultiplayerMessage::create(MULTIPLAYER_TYPE_SCORE, c.text)->valueAsInt(number), c.read)
            << '"' << c.text << '"';
        EXPECT_EQ(number, c.read ? c.number : 424242) << '"' << c.text << '"';
    }
    tf::AutoreleasePool::getInstance()->clear();
}

class MultiplayerBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MultiplayerServicePlatform::destroyInstance();
        tf::GameThreadQueue::getInstance()->clear();
    }
    void TearDown() override {
        tf::GameThreadQueue::getInstance()->clear();
        MultiplayerServicePlatform::destroyInstance();
    }

    // Fills every slot with a callback that records its call.
    void fillSlots(MultiplayerServicePlatform* bridge) {
        bridge->setServiceConnectedCallback([this](bool) { m_calls.push_back("connected"); });
        bridge->setRoomCreationFinishedCallback([this](bool) { m_calls.push_back("room created"); });
        bridge->setRoomLeaveFinishedCallback([this](bool) { m_calls.push_back("room left"); });
        bridge->setOpponentJoinedCallback(
            [this](const std::string&, const std::string&) { m_calls.push_back("joined"); });
        bridge->setGameStartedCallback([this](int) { m_calls.push_back("started"); });
        bridge->setOpponentLeftCallback([this] { m_calls.push_back("opponent left"); });
        bridge->setMyLeftCallback([this] { m_calls.push_back("my left"); });
        bridge->setMessageReceivedCallback([this](MultiplayerMessage*) { m_calls.push_back("message"); });
        bridge->setBattleLeaderboardSyncedCallback(
            [this](const std::string&, int, int) { m_calls.push_back("synced"); });
    }

    std::vector<std::string> m_calls;
};

TEST_F(MultiplayerBridgeTest, StartsEmptyAndAnswersAsAnOfflineService) {
    ASSERT_FALSE(MultiplayerServicePlatform::hasInstance());
    MultiplayerServicePlatform* bridge = MultiplayerServicePlatform::getInstance();
    EXPECT_EQ(MultiplayerServicePlatform::getInstance(), bridge) << "one bridge for the process";
    EXPECT_EQ(bridge->getOpponentName(), "");
    EXPECT_EQ(bridge->getOpponentAvatar(), "");
    EXPECT_FALSE(bridge->getIsOpponentInRoom());
    EXPECT_FALSE(bridge->getIsAvatarDownloadShow());
    EXPECT_TRUE(bridge->isBattleAvailable());
    EXPECT_FALSE(bridge->isNetworkConnected());
    EXPECT_FALSE(bridge->isGooglePlayServicesAvailable());
    EXPECT_EQ(bridge->getPlayerName(), "Player");
    EXPECT_FALSE(bridge->getPlayerAvatarUrl().empty());
    EXPECT_EQ(bridge->getJavaClassName(), "cn/quillbay/toolkit/MultiplayerGameService");
    EXPECT_EQ(bridge->filledCallbackCount(), 0);

    bridge->setOpponentName("Akinyi7");
    bridge->setOpponentAvatar("img/avatar/avatar_16.png");
    bridge->setIsOpponentInRoom(true);
    bridge->setIsAvatarDownloadShow(true);
    EXPECT_EQ(bridge->getOpponentName(), "Akinyi7");
    EXPECT_EQ(bridge->getOpponentAvatar(), "img/avatar/avatar_16.png");
    EXPECT_TRUE(bridge->getIsOpponentInRoom());
    EXPECT_TRUE(bridge->getIsAvatarDownloadShow());
}

TEST_F(MultiplayerBridgeTest, ResetCallbacksEmptiesEverySlot) {
    MultiplayerServicePlatform* bridge = MultiplayerServicePlatform::getInstance();
    fillSlots(bridge);
    EXPECT_EQ(bridge->filledCallbackCount(), 9);
    bridge->resetCallbacks();
    EXPECT_EQ(bridge->filledCallbackCount(), 0);
}

TEST_F(MultiplayerBridgeTest, RequestsAndReportsHaveNoEffect) {
    MultiplayerServicePlatform* bridge = MultiplayerServicePlatform::getInstance();
    fillSlots(bridge);
    bridge->setOpponentName("TilesSanne");
    bridge->connectGameService();
    bridge->connectGameServiceForcely();
    bridge->startBattle();
    bridge->sendMessage(MultiplayerMessage::create(MULTIPLAYER_TYPE_SCORE, "3"));
    bridge->syncBattleLeaderboard("battle");
    bridge->exitRoom();
    bridge->OnGameServiceConnected(true);
    bridge->OnRoomCreatonFinished(true);
    bridge->OnRoomLeaveFinished(true);
    bridge->GameStart(4);
    bridge->OpponentJoined("Someone", "img/avatar/avatar_03.png");
    bridge->OpponentLeft();
    bridge->MyLeft();
    bridge->MessageReceived("{\"type\":1,\"value\":\"57\"}");
    bridge->BattleLeaderboardSynced("battle", 10, 20);
    bridge->onTestDelayServiceConnected(1.5f);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(bridge->getOpponentName(), "TilesSanne");
    EXPECT_FALSE(bridge->getIsOpponentInRoom());
    EXPECT_EQ(bridge->filledCallbackCount(), 9);
    tf::AutoreleasePool::getInstance()->clear();
}

TEST_F(MultiplayerBridgeTest, JavaReportsWaitForTheGameThreadAndOnlyMakeTheBridge) {
    struct Report {
        const char* name;
        void (*send)();
    };
    const Report reports[] = {
        {"onGameServiceConnected",
         [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected(nullptr, nullptr, 1); }},
        {"onRoomCreationFinished",
         [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished(nullptr, nullptr, 1); }},
        {"onRoomLeaveFinished",
         [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished(nullptr, nullptr, 0); }},
        {"onOpponentJoined",
         [] {
             Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(nullptr, nullptr, nullptr,
                                                                              nullptr);
         }},
        {"onGameStarted",
         [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted(nullptr, nullptr, 7); }},
        {"onOpponentLeft",
         [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft(nullptr, nullptr); }},
        {"onMyLeft", [] { Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft(nullptr, nullptr); }},
        {"onGameMessageReceived",
         [] {
             Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived(nullptr, nullptr, nullptr);
         }},
        {"onBattleLeaderboardSynced",
         [] {
             Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(nullptr, nullptr,
                                                                                       nullptr);
         }},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.name);
        MultiplayerServicePlatform::destroyInstance();
        report.send();
        EXPECT_FALSE(MultiplayerServicePlatform::hasInstance()) << "nothing runs on the calling thread";
        EXPECT_EQ(tf::GameThreadQueue::getInstance()->drain(), 1u);
        ASSERT_TRUE(MultiplayerServicePlatform::hasInstance());

        // With the bridge there and its slots filled, the report changes nothing.
        MultiplayerServicePlatform* bridge = MultiplayerServicePlatform::getInstance();
        fillSlots(bridge);
        report.send();
        EXPECT_EQ(tf::GameThreadQueue::getInstance()->drain(), 1u);
        EXPECT_TRUE(m_calls.empty());
        EXPECT_EQ(bridge->getOpponentName(), "");
        EXPECT_FALSE(bridge->getIsOpponentInRoom());
    }
}

}  // namespace
