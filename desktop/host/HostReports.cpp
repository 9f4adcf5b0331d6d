// The host's side of the game's exported entry points.
#include "desktop/host/HostReports.h"

#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/jni/JniRegistry.h"

// Weak references: the host links and runs whether or not the program exports a given entry point (a test
// exports its own recording ones), as a Java class loads whether or not its natives are there until called.
#define TF_WEAK __attribute__((weak))

extern "C" {
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed(JNIEnv*,
                                                                                       jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv*,
                                                                                      jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv*, jclass, jboolean,
                                                                                   jint) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(JNIEnv*,
                                                                                          jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected(JNIEnv*, jclass, jboolean) TF_WEAK;
JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished(JNIEnv*, jclass, jboolean) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv*, jclass,
                                                                                           jboolean) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv*, jclass,
                                                                                        jstring,
                                                                                        jstring) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted(JNIEnv*, jclass,
                                                                                     jint) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv*,
                                                                                      jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft(JNIEnv*, jclass) TF_WEAK;
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv*, jclass,
                                                                                             jstring) TF_WEAK;
JNIEXPORT void JNICALL
Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(JNIEnv*, jclass, jstring) TF_WEAK;
}

namespace tf {

namespace {

#define ENTRY(fn) reinterpret_cast<void*>(&fn)

using Plain = void (*)(JNIEnv*, jclass);
using WithBool = void (*)(JNIEnv*, jclass, jboolean);
using WithInt = void (*)(JNIEnv*, jclass, jint);
using WithBoolInt = void (*)(JNIEnv*, jclass, jboolean, jint);
using WithString = void (*)(JNIEnv*, jclass, jstring);
using WithTwoStrings = void (*)(JNIEnv*, jclass, jstring, jstring);

std::mutex s_loggedMutex;
std::set<std::string> s_logged;

void logOnce(const std::string& key, const char* why) {
    {
        std::lock_guard<std::mutex> lock(s_loggedMutex);
        if (!s_logged.insert(key).second) return;
    }
    TF_LOGW("host: report %s: %s", key.c_str(), why);
}

bool argsFit(const std::string& signature, const std::vector<JniArg>& args) {
    JniSignature parsed;
    if (!JniSignature::parse(signature, parsed) || parsed.params.size() != args.size()) return false;
    for (size_t k = 0; k < args.size(); ++k)
        if (parsed.params[k] != args[k].type) return false;
    return true;
}

}  // namespace

std::vector<HostReports::Entry> HostReports::entries() {
    return {
        {"cn/quillbay/toolkit/AdmobLibrary", "onBannerShow", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onInterstitialClosed", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onInterstitialClickClosed", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onRewardedAdViewed", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onRewardedAdCanceled", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onRewardedAdLoadedFinish", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onAppOpenAdsCompleted", "(ZI)V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onAppOpenAdsClosed", "()V",
         ENTRY(Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed)},
        {"cn/quillbay/toolkit/GameServiceLibrary", "onGameServiceConnected", "()V",
         ENTRY(Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected)},
        {"cn/quillbay/toolkit/NotePlayerLibrary", "onPreloadCompleted", "()V",
         ENTRY(Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onGameServiceConnected", "(Z)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onRoomCreationFinished", "(Z)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onRoomLeaveFinished", "(Z)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onOpponentJoined",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onGameStarted", "(I)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onOpponentLeft", "()V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onMyLeft", "()V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onGameMessageReceived", "(Ljava/lang/String;)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onBattleLeaderboardSynced", "(Ljava/lang/String;)V",
         ENTRY(Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced)},
    };
}

bool HostReports::send(const std::string& classPath, const std::string& method,
                       const std::vector<JniArg>& args) {
    const std::string key = classPath + "." + method;
    for (const Entry& entry : entries()) {
        if (classPath != entry.classPath || method != entry.method) continue;
        if (!argsFit(entry.signature, args)) {
            logOnce(key, "the arguments do not fit its signature");
            return false;
        }
        if (!entry.fn) {
            logOnce(key, "the program exports no entry point for it; dropped");
            return false;
        }
        // Java hands over its own strings; these live until the entry point returns, as Java's do.
        std::vector<HostJString> strings;
        strings.reserve(args.size());
        for (const JniArg& arg : args)
            if (arg.type == JniType::String) strings.emplace_back(arg.s);
        const std::string sig = entry.signature;
        if (sig == "()V") {
            reinterpret_cast<Plain>(entry.fn)(nullptr, nullptr);
        } else if (sig == "(Z)V") {
            reinterpret_cast<WithBool>(entry.fn)(nullptr, nullptr, args[0].z ? JNI_TRUE : JNI_FALSE);
        } else if (sig == "(I)V") {
            reinterpret_cast<WithInt>(entry.fn)(nullptr, nullptr, args[0].i);
        } else if (sig == "(ZI)V") {
            reinterpret_cast<WithBoolInt>(entry.fn)(nullptr, nullptr, args[0].z ? JNI_TRUE : JNI_FALSE,
                                                    args[1].i);
        } else if (sig == "(Ljava/lang/String;)V") {
            reinterpret_cast<WithString>(entry.fn)(nullptr, nullptr, strings[0].get());
        } else {
            reinterpret_cast<WithTwoStrings>(entry.fn)(nullptr, nullptr, strings[0].get(), strings[1].get());
        }
        return true;
    }
    logOnce(key, "no such report");
    return false;
}

}  // namespace tf
