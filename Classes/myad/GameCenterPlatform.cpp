// Game services bridge and its connection report.
#include "myad/GameCenterPlatform.h"

#include <new>

#include "engine/jni/JniHelper.h"
#include "engine/platform/GameThreadQueue.h"

using tf::JniHelper;

namespace {
// Carries game-service requests to static Java methods and brings the connection report back.
// getInstance creates and initialises the shared object, whose m_javaClassName every outgoing call
// uses. The report takes the other direction: the exported function posts to the game thread
// queue, and the posted work runs the stored connected callback. Score and rank lookups return
// Java's text directly and leave the local m_topScore and m_tmpRank as they were.
const char* const kOneString = "(Ljava/lang/String;)V";

// Copies the callback first, so a callback that replaces itself runs to its end.
void runKept(const GameCenterPlatform::Callback& slot) {
    GameCenterPlatform::Callback cb = slot;
    if (cb) cb();
}
}  // namespace

GameCenterPlatform* GameCenterPlatform::_instance = nullptr;

GameCenterPlatform* GameCenterPlatform::getInstance() {
    if (!_instance) {
        // The nothrow form yields null when memory runs out, so init is guarded and callers can
        // receive null.
        _instance = new (std::nothrow) GameCenterPlatform();
        if (_instance) _instance->init();
    }
    return _instance;
}

void GameCenterPlatform::destroyInstance() {
    // Gives up this class's reference instead of deleting, so another holder's reference still
    // counts. The next getInstance builds a new object without the callbacks stored in this one.
    if (_instance) _instance->release();
    _instance = nullptr;
}

bool GameCenterPlatform::init() {
    m_topScore = 88245;
    m_tmpRank = -1;
    // Running init again would undo a name set through setJavaClassName.
    m_javaClassName = "cn/quillbay/toolkit/GameServiceLibrary";
    return true;
}

bool GameCenterPlatform::isGooglePlayServicesAvailable() {
    return JniHelper::callStaticBooleanMethod(m_javaClassName, "isGooglePlayServicesAvailable", "()Z");
}

bool GameCenterPlatform::isConnected() {
    return JniHelper::callStaticBooleanMethod(m_javaClassName, "isConnected", "()Z");
}

void GameCenterPlatform::reConnectGameService() {
    JniHelper::callStaticVoidMethod(m_javaClassName, "reConnectGameService", "()V");
}

void GameCenterPlatform::connectForcely() {
    JniHelper::callStaticVoidMethod(m_javaClassName, "connectForcely", "()V");
}

void GameCenterPlatform::submitScore(const std::string& leaderboardId, int score) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "submitScore", "(Ljava/lang/String;I)V",
                                    {leaderboardId, score});
}

void GameCenterPlatform::showLeaderboard(const std::string& leaderboardId) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "showLeaderboard", kOneString, {leaderboardId});
}

void GameCenterPlatform::unlockAchievement(const std::string& achievementId) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "unlockAchievement", kOneString, {achievementId});
}

void GameCenterPlatform::incrementAchievement(const std::string& achievementId, int steps) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "incrementAchievement", "(Ljava/lang/String;I)V",
                                    {achievementId, steps});
}

void GameCenterPlatform::showAchievements() {
    // The Java method's name is singular, unlike this one.
    JniHelper::callStaticVoidMethod(m_javaClassName, "showAchievement", "()V");
}

std::string GameCenterPlatform::getTopScore(const std::string& leaderboardId) {
    tf::JniValue answer;
    // callStatic reports success separately from the answer, so the fallback "0" is used only when
    // the call fails. The overload without a parameter reads m_topScore and does not ask Java.
    if (!JniHelper::callStatic(m_javaClassName, "getTopScore", "(Ljava/lang/String;)Ljava/lang/String;",
                               tf::JniType::String, {leaderboardId}, answer))
        return "0";
    return answer.s;
}

std::string GameCenterPlatform::getRank(const std::string& leaderboardId) {
    tf::JniValue answer;
    // Java knows this lookup as getLeaderboardRank.
    if (!JniHelper::callStatic(m_javaClassName, "getLeaderboardRank",
                               "(Ljava/lang/String;)Ljava/lang/String;", tf::JniType::String, {leaderboardId},
                               answer))
        return "0";
    return answer.s;
}

void GameCenterPlatform::onFinish() { runKept(m_finishCallback); }

void GameCenterPlatform::onUnFinshed() { runKept(m_unFinishedCallback); }

void GameCenterPlatform::onGameCenterConnected() { runKept(m_connectedCallback); }

extern "C" JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(JNIEnv*,
                                                                                                     jclass) {
    // The Java report may arrive on another thread, so only the posting happens here and the
    // callback runs on the game thread.
    tf::GameThreadQueue::getInstance()->post([] {
        // The instance is looked up when the work runs, not when it is posted, so a
        // destroyInstance in between leaves no dangling pointer.
        if (GameCenterPlatform* platform = GameCenterPlatform::getInstance())
            platform->onGameCenterConnected();
    });
}
