// Play game services through the toolkit's Java class: connection, leaderboards and achievements, and the
// Java report that the service has connected.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/jni/JniTypes.h"

class GameCenterPlatform : public tf::Ref {
  public:
    using Callback = std::function<void()>;

    static GameCenterPlatform* getInstance();
    // Drops the instance (tests).
    static void destroyInstance();
    bool init();

    bool isGooglePlayServicesAvailable();
    bool isConnected();
    void reConnectGameService();
    void connectForcely();
    void submitScore(const std::string& leaderboardId, int score);
    void showLeaderboard(const std::string& leaderboardId);
    void unlockAchievement(const std::string& achievementId);
    void incrementAchievement(const std::string& achievementId, int steps);
    void showAchievements();
    // The player's best score and rank as text; "0" when the Java side has no such method.
    std::string getTopScore(const std::string& leaderboardId);
    std::string getRank(const std::string& leaderboardId);

    // Run the stored callback if there is one; it stays stored.
    void onFinish();
    void onUnFinshed();
    void onGameCenterConnected();

    void setFinishCallback(Callback cb) { m_finishCallback = std::move(cb); }
    void setUnFinishedCallback(Callback cb) { m_unFinishedCallback = std::move(cb); }
    void setConnectedCallback(Callback cb) { m_connectedCallback = std::move(cb); }

    virtual int getTopScore() const { return m_topScore; }
    virtual void setTopScore(int score) { m_topScore = score; }
    virtual int getTmpRank() const { return m_tmpRank; }
    virtual void setTmpRank(int rank) { m_tmpRank = rank; }

    const std::string& getJavaClassName() const { return m_javaClassName; }
    void setJavaClassName(const std::string& path) { m_javaClassName = path; }

  private:
    GameCenterPlatform() = default;
    static GameCenterPlatform* _instance;

    Callback m_finishCallback;
    Callback m_unFinishedCallback;
    int m_topScore = 0;
    int m_tmpRank = 0;
    Callback m_connectedCallback;
    std::string m_javaClassName;
};

// The Java report that the game service connected; its work runs on the game thread at the next frame.
extern "C" JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(JNIEnv* env, jclass cls);
