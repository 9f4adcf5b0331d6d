// The game-services stand-in.
#include "desktop/host/GameServiceHost.h"

#include "desktop/host/HostReports.h"
#include "engine/io/UserDefault.h"

namespace tf {

namespace {
const char* const kGameService = "cn/quillbay/toolkit/GameServiceLibrary";
}  // namespace

GameServiceHost::GameServiceHost(const HostSettings& settings, HostTimeline& timeline)
    : m_settings(settings), m_timeline(timeline), m_connected(settings.gameServicesConnected) {}

void GameServiceHost::start() {
    if (m_connected && m_settings.reportGameServicesAtStart)
        m_timeline.after(0.0, [] { HostReports::send(kGameService, "onGameServiceConnected"); });
}

void GameServiceHost::connect() {
    if (!m_settings.gameServicesAvailable) return;
    m_connected = true;
    m_timeline.after(0.0, [] { HostReports::send(kGameService, "onGameServiceConnected"); });
}

void GameServiceHost::install(JniRegistry& registry) {
    auto on = [this, &registry](const char* method, const char* signature,
                                std::function<JniValue(const std::vector<JniArg>&)> fn) {
        registry.add(kGameService, method, signature, [this, method, fn](const std::vector<JniArg>& args) {
            m_calls.push(makeHostCall(method, args));
            return fn ? fn(args) : JniValue::none();
        });
    };
    const char* const kS = "(Ljava/lang/String;)V";
    on("isGooglePlayServicesAvailable", "()Z",
       [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_settings.gameServicesAvailable); });
    on("isConnected", "()Z", [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_connected); });
    auto connectCall = [this](const std::vector<JniArg>&) {
        connect();
        return JniValue::none();
    };
    on("reConnectGameService", "()V", connectCall);
    on("connectForcely", "()V", connectCall);
    on("submitScore", "(Ljava/lang/String;I)V", [](const std::vector<JniArg>& a) {
        UserDefault* store = UserDefault::getInstance();
        const std::string key = scoreKey(a[0].s);
        // A leaderboard keeps the player's best, as the real one does.
        if (store->getStringForKey(key).empty() || a[1].i > store->getIntegerForKey(key))
            store->setIntegerForKey(key, a[1].i);
        return JniValue::none();
    });
    on("showLeaderboard", kS, nullptr);
    on("showAchievement", "()V", nullptr);
    on("unlockAchievement", kS, [this](const std::vector<JniArg>& a) {
        m_achievements[a[0].s] += 1;
        return JniValue::none();
    });
    on("incrementAchievement", "(Ljava/lang/String;I)V", [this](const std::vector<JniArg>& a) {
        m_achievements[a[0].s] += a[1].i;
        return JniValue::none();
    });
    on("getTopScore", "(Ljava/lang/String;)Ljava/lang/String;", [](const std::vector<JniArg>& a) {
        std::string best = UserDefault::getInstance()->getStringForKey(scoreKey(a[0].s));
        return JniValue::ofString(best.empty() ? "0" : best);
    });
    // One player on the board: first once a score is in, else no rank ("0").
    on("getLeaderboardRank", "(Ljava/lang/String;)Ljava/lang/String;", [](const std::vector<JniArg>& a) {
        bool scored = !UserDefault::getInstance()->getStringForKey(scoreKey(a[0].s)).empty();
        return JniValue::ofString(scored ? "1" : "0");
    });
}

}  // namespace tf
