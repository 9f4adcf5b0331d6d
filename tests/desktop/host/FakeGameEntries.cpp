// The game's entry points as recorders; built with the engine's own JNI declarations, as the desktop game is.
#include "FakeGameEntries.h"

#include <mutex>

#include "engine/jni/JniHelper.h"

namespace {

// Guards s_calls. Both record() and takeEntryCalls() hold it, because an entry point may run on a
// different thread from the test that collects the calls.
std::mutex s_mutex;
// Calls not yet taken, in the order in which their threads got the lock. The list is shared by the
// whole process and is emptied only by takeEntryCalls(), so calls left over from one test show up
// in the next one unless they are taken first.
std::vector<tftest::EntryCall> s_calls;

// Has to run on the thread that entered the entry point, since the id stored with the line is that
// of the current thread. Callers build the whole line before calling, so string conversion through
// JNI is done before the lock is taken.
void record(const std::string& line) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.push_back({line, std::this_thread::get_id()});
}

// A jboolean is an 8-bit integer, so std::to_string would give "1" or "0". Here zero becomes
// "false" and every other value "true".
std::string flag(jboolean value) { return value ? "true" : "false"; }
// The env must belong to the calling thread, so the conversion happens inside the entry point and
// only the resulting std::string is passed on.
std::string text(JNIEnv* env, jstring value) { return tf::JniHelper::jstringToString(env, value); }

}  // namespace

extern "C" {

// JNI finds a native method by this exact symbol: Java_, then the package, class and method joined
// by underscores. Together with extern "C", which keeps C++ name mangling off, the name is
// therefore part of the contract and can't be changed freely. The jclass parameter is the form
// used for static native methods. The recorded line keeps just class and method, without the
// package.
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow(JNIEnv* env, jclass) {
    record("AdmobLibrary.onBannerShow()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv* env, jclass) {
    record("AdmobLibrary.onInterstitialClosed()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed(JNIEnv* env, jclass) {
    record("AdmobLibrary.onInterstitialClickClosed()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv* env, jclass) {
    record("AdmobLibrary.onRewardedAdViewed()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv* env, jclass) {
    record("AdmobLibrary.onRewardedAdCanceled()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv* env, jclass) {
    record("AdmobLibrary.onRewardedAdLoadedFinish()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv* env, jclass,
                                                                                   jboolean a, jint b) {
    // Arguments are joined by a comma with no space, and tests have to match that exactly:
    // JNI_FALSE and -1 give "AdmobLibrary.onAppOpenAdsCompleted(false,-1)".
    record("AdmobLibrary.onAppOpenAdsCompleted(" + std::string(flag(a) + "," + std::to_string(b)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed(JNIEnv* env, jclass) {
    record("AdmobLibrary.onAppOpenAdsClosed()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_GameServiceLibrary_onGameServiceConnected(JNIEnv* env,
                                                                                          jclass) {
    // MultiplayerGameService has a method of the same name, so the class prefix matters. This one
    // is recorded with empty parentheses, the other with its boolean, as in
    // "MultiplayerGameService.onGameServiceConnected(true)".
    record("GameServiceLibrary.onGameServiceConnected()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_NotePlayerLibrary_onPreloadCompleted(JNIEnv* env, jclass) {
    record("NotePlayerLibrary.onPreloadCompleted()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected(JNIEnv* env,
                                                                                              jclass,
                                                                                              jboolean a) {
    record("MultiplayerGameService.onGameServiceConnected(" + std::string(flag(a)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished(JNIEnv* env,
                                                                                              jclass,
                                                                                              jboolean a) {
    record("MultiplayerGameService.onRoomCreationFinished(" + std::string(flag(a)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv* env,
                                                                                           jclass,
                                                                                           jboolean a) {
    record("MultiplayerGameService.onRoomLeaveFinished(" + std::string(flag(a)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv* env, jclass,
                                                                                        jstring a,
                                                                                        jstring b) {
    // Both texts go in as they are, without quotes or escaping: "p1" and "Ann" are recorded as
    // "MultiplayerGameService.onOpponentJoined(p1,Ann)".
    record("MultiplayerGameService.onOpponentJoined(" + std::string(text(env, a) + "," + text(env, b)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted(JNIEnv* env, jclass,
                                                                                     jint a) {
    record("MultiplayerGameService.onGameStarted(" + std::string(std::to_string(a)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv* env, jclass) {
    record("MultiplayerGameService.onOpponentLeft()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft(JNIEnv* env, jclass) {
    record("MultiplayerGameService.onMyLeft()");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv* env,
                                                                                             jclass,
                                                                                             jstring a) {
    // The message is recorded whole, so commas or parentheses inside it are part of the payload
    // and don't mark further arguments.
    record("MultiplayerGameService.onGameMessageReceived(" + std::string(text(env, a)) + ")");
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(JNIEnv* env,
                                                                                                 jclass,
                                                                                                 jstring a) {
    record("MultiplayerGameService.onBattleLeaderboardSynced(" + std::string(text(env, a)) + ")");
}

}  // extern "C"

namespace tftest {

// Hands over the calls recorded so far and leaves the list empty, so a second call straight after
// returns nothing new. The swap happens under the lock: a call recorded at the same moment lands
// either in this batch or in the next, and is neither lost nor seen twice.
std::vector<EntryCall> takeEntryCalls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    std::vector<EntryCall> out;
    out.swap(s_calls);
    return out;
}

}  // namespace tftest
