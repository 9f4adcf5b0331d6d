// The inert multiplayer bridge and the Java side's reports.
#include "battle/MultiplayerServicePlatform.h"

#include "engine/jni/JniHelper.h"
#include "engine/platform/GameThreadQueue.h"

MultiplayerServicePlatform* MultiplayerServicePlatform::s_instance = nullptr;

MultiplayerServicePlatform* MultiplayerServicePlatform::getInstance() {
    if (!s_instance) {
        s_instance = new MultiplayerServicePlatform();
        s_instance->init();
        s_instance->resetCallbacks();
    }
    return s_instance;
}

bool MultiplayerServicePlatform::hasInstance() { return s_instance != nullptr; }

void MultiplayerServicePlatform::destroyInstance() {
    MultiplayerServicePlatform* held = s_instance;
    s_instance = nullptr;
    if (held) held->release();
}

bool MultiplayerServicePlatform::init() {
    m_opponentAvatar.clear();
    m_opponentName.clear();
    m_opponentInRoom = false;
    m_javaClassName = kJavaClass;
    return true;
}

void MultiplayerServicePlatform::resetCallbacks() {
    m_serviceConnected = nullptr;
    m_roomCreationFinished = nullptr;
    m_roomLeaveFinished = nullptr;
    m_opponentJoined = nullptr;
    m_gameStarted = nullptr;
    m_opponentLeft = nullptr;
    m_myLeft = nullptr;
    m_messageReceived = nullptr;
    m_leaderboardSynced = nullptr;
}

int MultiplayerServicePlatform::filledCallbackCount() const {
    return (m_serviceConnected ? 1 : 0) + (m_roomCreationFinished ? 1 : 0) + (m_roomLeaveFinished ? 1 : 0) +
           (m_opponentJoined ? 1 : 0) + (m_gameStarted ? 1 : 0) + (m_opponentLeft ? 1 : 0) +
           (m_myLeft ? 1 : 0) + (m_messageReceived ? 1 : 0) + (m_leaderboardSynced ? 1 : 0);
}

// Without a live service no report is acted on: a live bridge would check the report against the room
// and opponent of the battle under way before calling a registered callback.
void MultiplayerServicePlatform::OnGameServiceConnected(bool) {}
void MultiplayerServicePlatform::OnRoomCreatonFinished(bool) {}
void MultiplayerServicePlatform::OnRoomLeaveFinished(bool) {}
void MultiplayerServicePlatform::GameStart(int) {}
void MultiplayerServicePlatform::OpponentJoined(const std::string&, const std::string&) {}
void MultiplayerServicePlatform::OpponentLeft() {}
void MultiplayerServicePlatform::MyLeft() {}
void MultiplayerServicePlatform::MessageReceived(const std::string&) {}
void MultiplayerServicePlatform::BattleLeaderboardSynced(const std::string&, int, int) {}
void MultiplayerServicePlatform::onTestDelayServiceConnected(float) {}

namespace {

// Hands a report to the game thread's next frame.
void onGameThread(std::function<void(MultiplayerServicePlatform*)> report) {
    tf::GameThreadQueue::getInstance()->post(
        [report = std::move(report)] { report(MultiplayerServicePlatform::getInstance()); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected(JNIEnv*, jclass, jboolean connected) {
    const bool flag = connected != 0;
    onGameThread([flag](MultiplayerServicePlatform* bridge) { bridge->OnGameServiceConnected(flag); });
}

JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished(JNIEnv*, jclass, jboolean success) {
    const bool flag = success != 0;
    onGameThread([flag](MultiplayerServicePlatform* bridge) { bridge->OnRoomCreatonFinished(flag); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv*, jclass,
                                                                                           jboolean success) {
    const bool flag = success != 0;
    onGameThread([flag](MultiplayerServicePlatform* bridge) { bridge->OnRoomLeaveFinished(flag); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv* env, jclass,
                                                                                        jstring name,
                                                                                        jstring avatar) {
    std::string nameText = tf::JniHelper::jstringToString(env, name);
    std::string avatarText = tf::JniHelper::jstringToString(env, avatar);
    onGameThread([nameText, avatarText](MultiplayerServicePlatform* bridge) {
        bridge->OpponentJoined(nameText, avatarText);
    });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted(JNIEnv*, jclass,
                                                                                     jint songNumber) {
    const int number = songNumber;
    onGameThread([number](MultiplayerServicePlatform* bridge) { bridge->GameStart(number); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv*, jclass) {
    onGameThread([](MultiplayerServicePlatform* bridge) { bridge->OpponentLeft(); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft(JNIEnv*, jclass) {
    onGameThread([](MultiplayerServicePlatform* bridge) { bridge->MyLeft(); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv* env,
                                                                                             jclass,
                                                                                             jstring json) {
    std::string text = tf::JniHelper::jstringToString(env, json);
    onGameThread([text](MultiplayerServicePlatform* bridge) { bridge->MessageReceived(text); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(
    JNIEnv* env, jclass, jstring leaderboardId) {
    std::string id = tf::JniHelper::jstringToString(env, leaderboardId);
    onGameThread([id](MultiplayerServicePlatform* bridge) { bridge->BattleLeaderboardSynced(id, 0, 0); });
}

}  // extern "C"
