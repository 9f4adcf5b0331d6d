// The interstitial flow: an invisible blocking layer, the ad when one is loaded, and the caller's after-ad
// step exactly once, when the ad closes, 0.1 s later when there is none, or after the layer's 5 s.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

class FullTouchDialog;

class FullAdsHandler : public tf::Ref {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kBanLayerName = "dialog_banLayer";
    static constexpr int kOverlayZOrder = 10000;
    static constexpr float kStepDelay = 0.1f;

    static FullAdsHandler* getInstance();
    ~FullAdsHandler() override;

    // With skipAd no ad is shown and afterAd runs 0.1 s later. A flow still running is replaced.
    void showFull(Callback afterAd, bool skipAd);
    void showAvailableFull();
    void afterCallAdsCanceld();
    void onCallAdsCanceld(float dt);
    // Blocks touches and runs callback 0.1 s later.
    void onPopScene(Callback callback);
    void onPopSceneCallback(float dt);
    // Ends the flow without running the after-ad step.
    void cleanFullCallbacks();

    virtual Callback getFullCancelCallback() const { return m_fullCancelCallback; }
    virtual void setFullCancelCallback(Callback cb) { m_fullCancelCallback = std::move(cb); }
    virtual Callback getOnPopSceneCallback() const { return m_onPopSceneCallback; }
    virtual void setOnPopSceneCallback(Callback cb) { m_onPopSceneCallback = std::move(cb); }

  private:
    FullAdsHandler();
    // Puts a fresh blocking layer up in place of an earlier one; false when there is no scene for it.
    bool putBanLayer(bool withTimeout);
    void removeBanLayer();
    void finish(Callback FullAdsHandler::*step);

    static FullAdsHandler* _instance;
    Callback m_fullCancelCallback;
    Callback m_onPopSceneCallback;
    unsigned long long m_flowSerial = 0;
    tf::RefPtr<FullTouchDialog> m_banLayer;
};
