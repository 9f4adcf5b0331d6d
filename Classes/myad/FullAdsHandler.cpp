// The interstitial flow.
#include "myad/FullAdsHandler.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "frame/FullTouchDialog.h"
#include "frame/TouchBlocking.h"
#include "myad/MobileAdsLibrary.h"

namespace {
// Runs one blocked-screen flow at a time. showFull and onPopScene clean up the flow before them,
// put a layer over the scene and store the caller's step. The ad bridge's slot, a delayed
// scheduler call or the layer's timeout then leads to finish, which clears everything and runs the
// step. m_flowSerial tells a late timeout whether its flow is still the current one.
tf::Scheduler* scheduler() { return tf::Director::getInstance()->getScheduler(); }
}  // namespace

FullAdsHandler* FullAdsHandler::_instance = nullptr;

FullAdsHandler::FullAdsHandler() = default;
FullAdsHandler::~FullAdsHandler() = default;

FullAdsHandler* FullAdsHandler::getInstance() {
    if (!_instance) _instance = new (std::nothrow) FullAdsHandler();
    return _instance;
}

bool FullAdsHandler::putBanLayer(bool withTimeout) {
    removeBanLayer();
    FullTouchDialog* layer = FullTouchDialog::create();
    if (layer && withTimeout) {
        // The serial is captured by value after the caller's cleanup has raised it. A layer made
        // in flow 7 finds 8 after the next cleanup and so cannot end the newer flow.
        const unsigned long long serial = m_flowSerial;
        layer->setTimeoutCallback([this, serial](tf::Ref* sender) {
            if (serial == m_flowSerial) {
                afterCallAdsCanceld();
            } else if (auto* stale = dynamic_cast<tf::Node*>(sender)) {
                stale->removeFromParent();  // its flow is over: the layer must not stay
            }
        });
    }
    // On failure m_banLayer stays empty, because removeBanLayer has already reset it.
    if (!addToRunningScene(layer, kOverlayZOrder, kBanLayerName)) return false;
    m_banLayer = layer;
    return true;
}

void FullAdsHandler::removeBanLayer() {
    if (m_banLayer && m_banLayer->getParent()) m_banLayer->removeFromParent();
    m_banLayer.reset();
}

void FullAdsHandler::showFull(Callback afterAd, bool skipAd) {
    cleanFullCallbacks();
    const bool blocked = putBanLayer(true);
    // Stored only after cleanFullCallbacks, which would empty the slot again.
    m_fullCancelCallback = std::move(afterAd);
    // Without its layer nothing would time the ad out, so it is not shown then.
    if (!MobileAdsLibrary::getInstance()->isFullAdLoaded() || skipAd || !blocked) {
        scheduler()->schedule(&FullAdsHandler::onCallAdsCanceld, this, kStepDelay, false);
    } else {
        showAvailableFull();
    }
}

void FullAdsHandler::showAvailableFull() {
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // The slot is filled before the ad starts, so the close report finds it.
    ads->fullAdsCallback = [this] { afterCallAdsCanceld(); };
    ads->doShowFullAd();
}

void FullAdsHandler::afterCallAdsCanceld() { finish(&FullAdsHandler::m_fullCancelCallback); }

void FullAdsHandler::onCallAdsCanceld(float) { afterCallAdsCanceld(); }

void FullAdsHandler::onPopScene(Callback callback) {
    cleanFullCallbacks();
    // No timeout is needed here, as the scheduled call ends this flow.
    putBanLayer(false);
    m_onPopSceneCallback = std::move(callback);
    scheduler()->schedule(&FullAdsHandler::onPopSceneCallback, this, kStepDelay, false);
}

void FullAdsHandler::onPopSceneCallback(float) { finish(&FullAdsHandler::m_onPopSceneCallback); }

void FullAdsHandler::finish(Callback FullAdsHandler::*step) {
    // The flow is cleaned before the caller's step runs, so a step that starts the next flow keeps it.
    Callback callback = std::move(this->*step);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
    this->*step = nullptr;
    removeBanLayer();
    cleanFullCallbacks();
    if (callback) callback();
}

void FullAdsHandler::cleanFullCallbacks() {
    ++m_flowSerial;
    m_fullCancelCallback = nullptr;
    m_onPopSceneCallback = nullptr;
    MobileAdsLibrary::getInstance()->fullAdsCallback = nullptr;
    scheduler()->unschedule(&FullAdsHandler::onCallAdsCanceld, this);
    scheduler()->unschedule(&FullAdsHandler::onPopSceneCallback, this);
}
