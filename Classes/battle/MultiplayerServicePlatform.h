// The battle screens' one entry to the phone's multiplayer game service (rooms, opponents, messages, the
// battle leaderboard). No live service stands behind it: every request returns at once without effect,
// the network and service checks answer false and no report arrives, so every battle is played against a
// computer opponent. It still holds the opponent the screens show, the callbacks they register and the
// player's own default name and avatar.
#pragma once

#include <functional>
#include <string>

#include "battle/MultiplayerMessage.h"
#include "engine/base/Ref.h"
#include "engine/jni/JniTypes.h"

class MultiplayerServicePlatform : public tf::Ref {
  public:
    using FlagCallback = std::function<void(bool)>;
    using Callback = std::function<void()>;
    using JoinedCallback = std::function<void(const std::string& name, const std::string& avatar)>;
    using GameStartedCallback = std::function<void(int songNumber)>;
    using MessageCallback = std::function<void(MultiplayerMessage*)>;
    using LeaderboardCallback = std::function<void(const std::string& id, int local, int synced)>;

    // The Java side's class of the service.
    static constexpr const char* kJavaClass = "cn/quillbay/toolkit/MultiplayerGameService";
    // The player's own name and avatar picture shown in a battle.
    static constexpr const char* kPlayerName = "Player";
    static constexpr const char* kDefaultPlayerAvatar = "img/avatar/avatar_01.png";

    // The bridge, made on first use (init, then resetCallbacks) and kept for the process.
    static MultiplayerServicePlatform* getInstance();
    static bool hasInstance();
    // Drops the bridge (tests).
    static void destroyInstance();

    // Empties the opponent, stores the Java class; always true.
    bool init();

    std::string getPlayerName() const { return kPlayerName; }
    std::string getPlayerAvatarUrl() const { return kDefaultPlayerAvatar; }
    bool isNetworkConnected() const { return false; }
    bool isGooglePlayServicesAvailable() const { return false; }
    bool isBattleAvailable() const { return m_battleAvailable; }
    // Requests: each returns at once without effect.
    void connectGameService() {}
    void connectGameServiceForcely() {}
    void startBattle() {}
    void exitRoom() {}
    void sendMessage(MultiplayerMessage*) {}
    void syncBattleLeaderboard(const std::string&) {}

    // Empties all nine callback slots.
    void resetCallbacks();
    void setServiceConnectedCallback(FlagCallback cb) { m_serviceConnected = std::move(cb); }
    void setRoomCreationFinishedCallback(FlagCallback cb) { m_roomCreationFinished = std::move(cb); }
    void setRoomLeaveFinishedCallback(FlagCallback cb) { m_roomLeaveFinished = std::move(cb); }
    void setOpponentJoinedCallback(JoinedCallback cb) { m_opponentJoined = std::move(cb); }
    void setGameStartedCallback(GameStartedCallback cb) { m_gameStarted = std::move(cb); }
    void setOpponentLeftCallback(Callback cb) { m_opponentLeft = std::move(cb); }
    void setMyLeftCallback(Callback cb) { m_myLeft = std::move(cb); }
    void setMessageReceivedCallback(MessageCallback cb) { m_messageReceived = std::move(cb); }
    void setBattleLeaderboardSyncedCallback(LeaderboardCallback cb) { m_leaderboardSynced = std::move(cb); }
    // How many slots hold a callback (tests).
    int filledCallbackCount() const;

    // What the Java side's reports would forward. Without a live service each of them does nothing.
    void OnGameServiceConnected(bool connected);
    void OnRoomCreatonFinished(bool success);
    void OnRoomLeaveFinished(bool success);
    void GameStart(int songNumber);
    void OpponentJoined(const std::string& name, const std::string& avatar);
    void OpponentLeft();
    void MyLeft();
    void MessageReceived(const std::string& json);
    void BattleLeaderboardSynced(const std::string& leaderboardId, int local, int synced);
    void onTestDelayServiceConnected(float elapsed);

    const std::string& getJavaClassName() const { return m_javaClassName; }

    ~MultiplayerServicePlatform() override = default;
    virtual const std::string& getOpponentAvatar() const { return m_opponentAvatar; }
    virtual void setOpponentAvatar(const std::string& avatar) { m_opponentAvatar = avatar; }
    virtual const std::string& getOpponentName() const { return m_opponentName; }
    virtual void setOpponentName(const std::string& name) { m_opponentName = name; }
    virtual bool getIsOpponentInRoom() const { return m_opponentInRoom; }
    virtual void setIsOpponentInRoom(bool inRoom) { m_opponentInRoom = inRoom; }
    virtual bool getIsAvatarDownloadShow() const { return m_avatarDownloadShow; }
    virtual void setIsAvatarDownloadShow(bool shown) { m_avatarDownloadShow = shown; }

  private:
    MultiplayerServicePlatform() = default;
    static MultiplayerServicePlatform* s_instance;

    std::string m_opponentAvatar;
    std::string m_opponentName;
    bool m_opponentInRoom = false;
    bool m_avatarDownloadShow = false;
    bool m_battleAvailable = true;
    std::string m_javaClassName;

    FlagCallback m_serviceConnected;
    FlagCallback m_roomCreationFinished;
    FlagCallback m_roomLeaveFinished;
    JoinedCallback m_opponentJoined;
    GameStartedCallback m_gameStarted;
    Callback m_opponentLeft;
    Callback m_myLeft;
    MessageCallback m_messageReceived;
    LeaderboardCallback m_leaderboardSynced;
};

// The Java side's reports (native methods of its service class). Each copies its strings at once and
// queues making sure the bridge exists for the game thread's next frame; nothing more happens.
extern "C" {
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected(
    JNIEnv* env, jclass cls, jboolean connected);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished(
    JNIEnv* env, jclass cls, jboolean success);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv* env,
                                                                                           jclass cls,
                                                                                           jboolean success);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv* env,
                                                                                        jclass cls,
                                                                                        jstring name,
                                                                                        jstring avatar);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted(JNIEnv* env, jclass cls,
                                                                                     jint songNumber);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv* env,
                                                                                      jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv* env,
                                                                                             jclass cls,
                                                                                             jstring json);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(
    JNIEnv* env, jclass cls, jstring leaderboardId);
}
