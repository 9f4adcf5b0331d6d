// Exported entry points compiled without jni.h, exactly as the desktop game compiles its own.
#include "FakeTypedEntries.h"

#include <mutex>

#include "engine/jni/JniHelper.h"

namespace {

std::mutex s_mutex;
std::vector<std::string> s_calls;

void record(std::string line) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.push_back(std::move(line));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv* env, jclass cls) {
    record("onRewardedAdViewed");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv* env, jclass cls,
                                                                                   jboolean shown,
                                                                                   jint code) {
    record(std::string("onAppOpenAdsCompleted ") + (shown ? "true " : "false ") + std::to_string(code));
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv* env,
                                                                                        jclass cls,
                                                                                        jstring name,
                                                                                        jstring avatar) {
    record("onOpponentJoined " + tf::JniHelper::jstringToString(env, name) + "|" +
           tf::JniHelper::jstringToString(env, avatar));
}

}  // extern "C"

namespace tftest {

std::vector<std::string> takeEntryCalls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    std::vector<std::string> out;
    out.swap(s_calls);
    return out;
}

std::vector<EntryPoint> entryPoints() {
    return {
        {"cn/quillbay/toolkit/AdmobLibrary", "onRewardedAdViewed", "()V",
         reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed)},
        {"cn/quillbay/toolkit/AdmobLibrary", "onAppOpenAdsCompleted", "(ZI)V",
         reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted)},
        {"cn/quillbay/toolkit/MultiplayerGameService", "onOpponentJoined",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined)},
    };
}

}  // namespace tftest
