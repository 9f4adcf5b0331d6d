// The rewarded-video flow.
#include "myad/VideoAdsHandler.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "frame/ProgressTouchDialog.h"
#include "frame/TouchBlocking.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"

namespace {
// Runs one rewarded-video flow at a time. showVideo stores the caller's two callbacks and waits
// behind an overlay when no video is loaded; showAvailableVideo then puts up the blocking layer
// and hands over to MobileAdsLibrary. The viewed or cancelled report schedules an outcome, which
// finish passes to the caller, while a load time-out reports the cancel at once.
// cleanVideoCallbacks is the common reset: it empties the members and raises m_flowSerial, so a
// time-out left over from an earlier flow is recognised and ignored.
tf::Scheduler* scheduler() { return tf::Director::getInstance()->getScheduler(); }

}  // namespace

VideoAdsHandler* VideoAdsHandler::_instance = nullptr;

VideoAdsHandler::VideoAdsHandler() = default;
VideoAdsHandler::~VideoAdsHandler() = default;

VideoAdsHandler* VideoAdsHandler::getInstance() {
    if (!_instance) _instance = new (std::nothrow) VideoAdsHandler();
    return _instance;
}

void VideoAdsHandler::trackScene(const char* event) const {
    if (!m_rewardScene.empty())
        FirebaseAnalyticsService::getInstance()->trackEvent2(event, "REWARD_SCENE", m_rewardScene);
}

// A show-start callback is not touched here, so it has to be set before this call, which may
// already run it, and after the previous flow has ended, because cleanVideoCallbacks drops it.
void VideoAdsHandler::showVideo(Callback rewarded, Callback cancelled, const std::string& tag,
                                const std::string& scene) {
    // A flow still running is replaced: its pending outcome and its video's reports reach no one.
    ++m_flowSerial;
    scheduler()->unschedule(&VideoAdsHandler::afterVideoAdsViewed, this);
    scheduler()->unschedule(&VideoAdsHandler::afterVideoAdsCanceld, this);
    MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
    MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr;
    removeBanLayer();
    m_videoRewardedCallback = std::move(rewarded);
    m_videoCancelCallback = std::move(cancelled);
    m_rewardScene = scene;
    m_showTag = tag;
    trackScene("REWARDED_OPEN");

    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (ads->isRewardedAdLoaded()) {
        showAvailableVideo();
        return;
    }

    ProgressTouchDialog* progress = ProgressTouchDialog::create();
    if (progress) {
        progress->setTimeoutSeconds(kLoadTimeoutSeconds);
        progress->setBanLayer(false);
        // The overlay can outlive its flow, so the time-out carries the serial it was started
        // with. With serial 4 captured and the next showVideo raising the member to 5, the late
        // time-out fails the comparison in onLoadTimeout.
        const unsigned long long serial = m_flowSerial;
        progress->setTimeoutCallback([this, serial](tf::Ref*) { onLoadTimeout(serial); });
    }
    if (!addToRunningScene(progress, kOverlayZOrder, kProgressName)) {
        // Nothing could wait for the load: the flow ends unrewarded rather than never.
        onCanceledReport();
        return;
    }
    m_progress = progress;
    ads->rewardedLoadedCallback = [this] { onVideoAdsLoaded(); };
    ads->requestRewardedAds();
}

void VideoAdsHandler::onVideoAdsLoaded() {
    MobileAdsLibrary::getInstance()->rewardedLoadedCallback = nullptr;
    removeProgress();
    showAvailableVideo();
}

void VideoAdsHandler::showAvailableVideo() {
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (!ads->isRewardedAdLoaded()) {
        // The video went away between its load and the show: the caller still hears back, unrewarded.
        TF_LOGI("VideoAdsHandler: no rewarded video to show, the flow ends cancelled");
        onCanceledReport();
        return;
    }
    removeBanLayer();
    ProgressTouchDialog* banLayer = ProgressTouchDialog::create();
    if (banLayer) banLayer->setBanLayer(true);
    if (addToRunningScene(banLayer, kOverlayZOrder, kBanLayerName)) m_banLayer = banLayer;

    // Both reports are hooked up before showRewardedAd, so even one that arrives during that call
    // is heard.
    ads->rewardedViewedCallback = [this] { onViewedReport(); };
    ads->rewardedCanceledCallback = [this] { onCanceledReport(); };

    // Moved to a local and cleared first, so it runs for this video only, even if it sets a new
    // one for the next.
    Callback showStart = std::move(m_videoShowStartCallback);
    m_videoShowStartCallback = nullptr;
    if (showStart) showStart(this);

    ads->showRewardedAd(m_showTag);
}

void VideoAdsHandler::onViewedReport() {
    MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
    // The caller hears of it half a second later, but the event below goes out now, while
    // m_rewardScene is still set. If a cancelled report comes too, whichever timer fires first
    // unschedules the other through finish and cleanVideoCallbacks.
    scheduler()->schedule(&VideoAdsHandler::afterVideoAdsViewed, this, kOutcomeDelay, false);
    trackScene("REWARDED_COMPLETE");
}

void VideoAdsHandler::onCanceledReport() {
    MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr;
    scheduler()->schedule(&VideoAdsHandler::afterVideoAdsCanceld, this, kOutcomeDelay, false);
    trackScene("REWARDED_FAIL");
}

void VideoAdsHandler::afterVideoAdsViewed(float) { finish(&VideoAdsHandler::m_videoRewardedCallback); }

void VideoAdsHandler::afterVideoAdsCanceld(float) { finish(&VideoAdsHandler::m_videoCancelCallback); }

void VideoAdsHandler::finish(Callback VideoAdsHandler::*outcome) {
    // The flow is over before the caller hears of it, so an outcome that starts the next video keeps it.
    Callback callback = std::move(this->*outcome);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    this->*outcome = nullptr;
    removeBanLayer();
    cleanVideoCallbacks();
    if (callback) callback(this);
}

void VideoAdsHandler::onLoadTimeout(unsigned long long serial) {
    m_progress.reset();                  // the dialog removes itself after this
    if (serial != m_flowSerial) return;  // a flow that already ended or was replaced
    // The callback and the scene are taken out before cleanVideoCallbacks clears both members. The
    // event is then sent from the copy, since trackScene would find m_rewardScene empty, or filled
    // by a flow the callback has just started.
    Callback cancelled = std::move(m_videoCancelCallback);
    m_videoCancelCallback = nullptr;
    const std::string scene = m_rewardScene;
    MobileAdsLibrary::getInstance()->rewardedLoadedCallback = nullptr;
    cleanVideoCallbacks();
    if (cancelled) cancelled(this);
    if (!scene.empty())
        FirebaseAnalyticsService::getInstance()->trackEvent2("REWARDED_FAIL", "REWARD_SCENE", scene);
    FunctionLibrary::getInstance()->doAlert("Video cannot be loaded!");
}

void VideoAdsHandler::cleanVideoCallbacks() {
    ++m_flowSerial;
    m_videoCancelCallback = nullptr;
    m_videoRewardedCallback = nullptr;
    m_videoShowStartCallback = nullptr;
    m_videoTimeoutCallback = nullptr;
    m_showTag.clear();
    m_rewardScene.clear();
    scheduler()->unschedule(&VideoAdsHandler::afterVideoAdsViewed, this);
    scheduler()->unschedule(&VideoAdsHandler::afterVideoAdsCanceld, this);
    MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
    removeBanLayer();
    // A waiting overlay stays and counts down; its time-out now belongs to no flow.
    m_progress.reset();
}

void VideoAdsHandler::removeProgress() {
    if (m_progress && m_progress->getParent()) m_progress->removeFromParent();
    m_progress.reset();
}

void VideoAdsHandler::removeBanLayer() {
    // The scene may already have dropped the layer; the RefPtr keeps the object valid for this
    // check, and only a layer that still has a parent is removed.
    if (m_banLayer && m_banLayer->getParent()) m_banLayer->removeFromParent();
    m_banLayer.reset();
}
