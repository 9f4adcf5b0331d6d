// The game's way to the mobile ads service in the toolkit's Java side: calls to Java for banners,
// interstitials, rewarded videos, app-open ads and the privacy form, and one-shot callback slots that the
// Java reports run.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/jni/JniTypes.h"

class MobileAdsLibrary : public tf::Ref {
  public:
    using Callback = std::function<void()>;
    using AppOpenCallback = std::function<void(bool, int)>;

    static MobileAdsLibrary* getInstance();
    ~MobileAdsLibrary() override;

    void initializeMobileAds();
    void requestBannerAds();
    void setBannerIsTop(bool top);
    bool getBannerIsTop();
    void setBannerVisible(bool visible);
    // The banner's height in node units; 0 when unknown.
    float getBannerHeight();
    void setHorizontalAlignment(int alignment);
    // Stops the Java side's retry timer for interstitials, then asks for one.
    void requestFullAds();
    bool isFullAdLoaded();
    void doShowFullAd();
    // Stops the Java side's retry timer for rewarded videos, then asks for one.
    void requestRewardedAds();
    bool isRewardedAdLoaded();
    // tag is the caller's string, passed on unchanged.
    void showRewardedAd(const std::string& tag);
    void requestAppOpenAds();
    void doShowAppOpenAds();
    void checkAppOpenAdsAvailable();
    void setIsFirstOpenGame(bool first);
    bool isPrivacySettingsEnabled();
    void showPrivacyOptions();
    // Empties the interstitial slot and the three rewarded-video slots.
    void cleanRewardedCallbacks();

    // What the Java reports do (the exported entry points queue these for the game thread).
    void onBannerShow();
    void onFullAdClosed();
    void onFullAdClickClose();
    void onRewardedViewed();
    void onRewardedCanceled();
    void onRewardedAdLoaded();
    void onAppOpenAdsCompleted(bool shown, int code);
    void onAppOpenAdsClosed();

    virtual bool getIsBannerShow() const { return m_isBannerShow; }
    virtual void setIsBannerShow(bool shown) { m_isBannerShow = shown; }
    virtual const std::string& getJavaClassName() const { return m_javaClassName; }
    virtual void setJavaClassName(const std::string& path) { m_javaClassName = path; }
    virtual bool getIsClickCloseFinish() const { return m_isClickCloseFinish; }
    virtual void setIsClickCloseFinish(bool byClick) { m_isClickCloseFinish = byClick; }

    // One-shot slots: a flow stores a callback before it starts an ad and empties it when it leaves. A
    // report runs its slot once: the callback is moved out and the slot left empty, also when the callback
    // stored a new one in it.
    Callback fullAdsCallback;
    Callback rewardedLoadedCallback;
    Callback rewardedViewedCallback;
    Callback rewardedCanceledCallback;
    AppOpenCallback appOpenCompletedCallback;
    Callback appOpenClosedCallback;

  private:
    MobileAdsLibrary();
    void callVoid(const char* method);
    bool callBool(const char* method);

    bool m_isBannerShow = false;
    std::string m_javaClassName = "cn/quillbay/toolkit/AdmobLibrary";
    bool m_isClickCloseFinish = false;
};

// The Java side's reports; each queues its work for the game thread's next frame.
extern "C" {
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onBannerShow(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onInterstitialClickClosed(JNIEnv* env,
                                                                                       jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv* env,
                                                                                      jclass cls);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv* env, jclass cls,
                                                                                   jboolean shown, jint code);
JNIEXPORT void JNICALL Java_cn_quillbay_toolkit_AdmobLibrary_onAppOpenAdsClosed(JNIEnv* env, jclass cls);
}
