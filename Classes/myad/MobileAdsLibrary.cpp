// Mobile ads bridge: static Java calls out, one-shot callback slots run by the Java reports.
#include "myad/MobileAdsLibrary.h"

#include <utility>

#include "engine/core/NotificationCenter.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GameThreadQueue.h"

using tf::JniHelper;

namespace {
// Moves the callback out before calling it, so the call may empty or refill its own slot; whatever the
// slot holds afterwards is dropped as well.
template <typename F, typename... Args>
void runOnce(F& slot, Args... args) {
    // Sends ad requests to static Java methods and turns the Java reports into callbacks on the
    // game thread. A caller fills a slot and then starts an ad; later an exported function queues
    // the matching report method, which updates any state flag and runs the slot through runOnce.
    // The slots and flags live in one shared instance, so flows that use the same slot replace
    // each other's callback. Some reports also post a notification for listeners that hold no
    // slot.
    F callback = std::move(slot);
    // Moving from a std::function does not guarantee that it is empty, so the slot is cleared
    // before the callback can look at it.
    slot = nullptr;
    if (callback) callback(args...);
    slot = nullptr;
}

// Takes only reports without arguments. The lambda holds just the member pointer and fetches the
// instance when the game thread runs it.
void queue(void (MobileAdsLibrary::*report)()) {
    tf::GameThreadQueue::getInstance()->post([report] { (MobileAdsLibrary::getInstance()->*report)(); });
}
}  // namespace

MobileAdsLibrary::MobileAdsLibrary() = default;
MobileAdsLibrary::~MobileAdsLibrary() = default;

MobileAdsLibrary* MobileAdsLibrary::getInstance() {
    static MobileAdsLibrary instance;
    return &instance;
}

void MobileAdsLibrary::callVoid(const char* method) {
    // Fits only Java methods without parameters or result; the others spell out their own
    // descriptor.
    JniHelper::callStaticVoidMethod(m_javaClassName, method, "()V");
}

bool MobileAdsLibrary::callBool(const char* method) {
    return JniHelper::callStaticBooleanMethod(m_javaClassName, method, "()Z");
}

void MobileAdsLibrary::initializeMobileAds() { callVoid("initializeMobileAds"); }

void MobileAdsLibrary::requestBannerAds() { callVoid("requestBannerAds"); }

void MobileAdsLibrary::setBannerIsTop(bool top) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "setBannerIsTop", "(Z)V", {top});
}

bool MobileAdsLibrary::getBannerIsTop() { return callBool("getBannerIsTop"); }

void MobileAdsLibrary::setBannerVisible(bool visible) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "setBannerVisible", "(Z)V", {visible});
}

float MobileAdsLibrary::getBannerHeight() {
    return JniHelper::callStaticFloatMethod(m_javaClassName, "getBannerHeight", "()F");
}

void MobileAdsLibrary::setHorizontalAlignment(int alignment) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "setHorizontalAlignment", "(I)V", {alignment});
}

void MobileAdsLibrary::requestFullAds() {
    callVoid("cancelFullAdsTimer");
    callVoid("requestFullAds");
}

bool MobileAdsLibrary::isFullAdLoaded() { return callBool("isFullAdLoaded"); }

// Makes no check for a loaded ad; FullAdsHandler::showFull asks isFullAdLoaded before it gets
// here.
void MobileAdsLibrary::doShowFullAd() { callVoid("doShowFullAd"); }

void MobileAdsLibrary::requestRewardedAds() {
    callVoid("cancelRewardAdsTimer");
    callVoid("requestRewardedAds");
}

bool MobileAdsLibrary::isRewardedAdLoaded() { return callBool("isRewardedAdLoaded"); }

void MobileAdsLibrary::showRewardedAd(const std::string& tag) {
    // Returns no outcome. The viewed or canceled report brings it later, so both slots should be
    // filled before this call.
    JniHelper::callStaticVoidMethod(m_javaClassName, "showRewardedAd", "(Ljava/lang/String;)V", {tag});
}

void MobileAdsLibrary::requestAppOpenAds() { callVoid("requestAppOpenAds"); }

void MobileAdsLibrary::doShowAppOpenAds() { callVoid("showAppOpenAdIfAvailable"); }

void MobileAdsLibrary::checkAppOpenAdsAvailable() { callVoid("checkAppOpenAdsAvailable"); }

void MobileAdsLibrary::setIsFirstOpenGame(bool first) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "setIsFirstOpenGame", "(Z)V", {first});
}

bool MobileAdsLibrary::isPrivacySettingsEnabled() { return callBool("isPrivacySettingsEnabled"); }

void MobileAdsLibrary::showPrivacyOptions() { callVoid("showPrivacyOptions"); }

void MobileAdsLibrary::cleanRewardedCallbacks() {
    // The interstitial slot goes too, so calling this during an interstitial drops that flow's
    // after-ad callback. The two app-open slots are left alone.
    fullAdsCallback = nullptr;
    rewardedViewedCallback = nullptr;
    rewardedCanceledCallback = nullptr;
    rewardedLoadedCallback = nullptr;
}

void MobileAdsLibrary::onBannerShow() {
    // Set before the notification, so an observer that reads getIsBannerShow already sees true.
    // setBannerVisible does not touch this flag.
    setIsBannerShow(true);
    tf::NotificationCenter::getInstance()->postNotification("onBannerShow");
}

void MobileAdsLibrary::onFullAdClosed() {
    // Written before the callback runs, so the callback can ask getIsClickCloseFinish which way
    // the ad ended.
    m_isClickCloseFinish = false;
    runOnce(fullAdsCallback);
}

void MobileAdsLibrary::onFullAdClickClose() {
    // Shares the slot with onFullAdClosed; whichever report comes first uses up the callback, and
    // a second one finds the slot empty.
    m_isClickCloseFinish = true;
    runOnce(fullAdsCallback);
}

// Only the viewed slot is used up. A stored canceled callback stays until its own report or
// cleanRewardedCallbacks.
void MobileAdsLibrary::onRewardedViewed() { runOnce(rewardedViewedCallback); }

void MobileAdsLibrary::onRewardedCanceled() { runOnce(rewardedCanceledCallback); }

void MobileAdsLibrary::onRewardedAdLoaded() {
    // The callback runs before the notification, which goes out even when no callback was stored.
    runOnce(rewardedLoadedCallback);
    tf::NotificationCenter::getInstance()->postNotification("change_video_visible");
}

void MobileAdsLibrary::onAppOpenAdsCompleted(bool shown, int code) {
    // Completion and closing have separate slots, so this report leaves the closed callback in
    // place.
    runOnce(appOpenCompletedCallback, shown, code);
}

void MobileAdsLibrary::onAppOpenAdsClosed() { runOnce(appOpenClosedCallback); }

extern "C" {

// JNI finds these functions by the package, class and method in their names. setJavaClassName
// changes only the calls going out, not these entry points.
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onBannerShow);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onFullAdClosed);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onFullAdClickClose);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onRewardedViewed);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onRewardedCanceled);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onRewardedAdLoaded);
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv*, jclass,
                                                                                   jboolean shown,
                                                                                   jint code) {
    // jboolean is an unsigned byte; the comparison turns it into a real bool before the lambda
    // copies it.
    const bool wasShown = shown != 0;
    const int value = code;
    // Posts directly because queue cannot carry the two arguments.
    tf::GameThreadQueue::getInstance()->post(
        [wasShown, value] { MobileAdsLibrary::getInstance()->onAppOpenAdsCompleted(wasShown, value); });
}

JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed(JNIEnv*, jclass) {
    queue(&MobileAdsLibrary::onAppOpenAdsClosed);
}

}  // extern "C"
