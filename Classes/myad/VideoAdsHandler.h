// The rewarded-video flow a screen starts with one call: a waiting overlay while the video loads (5 s at
// most), a blocking layer while it plays, and exactly one outcome, rewarded or cancelled, with the
// analytics events "REWARDED_OPEN", "REWARDED_COMPLETE" and "REWARDED_FAIL".
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

class ProgressTouchDialog;

class VideoAdsHandler : public tf::Ref {
  public:
    using Callback = std::function<void(tf::Ref* sender)>;
    static constexpr const char* kProgressName = "dialog_progress";
    static constexpr const char* kBanLayerName = "dialog_banLayer";
    static constexpr int kOverlayZOrder = 101;
    static constexpr int kLoadTimeoutSeconds = 5;
    static constexpr float kOutcomeDelay = 0.5f;

    static VideoAdsHandler* getInstance();
    ~VideoAdsHandler() override;

    // Starts a flow; a flow still running loses its callbacks and strings to this one. tag goes to the
    // Java side unchanged; scene names the analytics scene (no events for an empty one).
    void showVideo(Callback rewarded, Callback cancelled, const std::string& tag, const std::string& scene);
    // Steps of the flow.
    void showAvailableVideo();
    void onVideoAdsLoaded();
    void afterVideoAdsViewed(float dt);
    void afterVideoAdsCanceld(float dt);
    // Ends the flow without an outcome (screens call it when they leave); the blocking layer of a playing
    // video goes with it, a waiting overlay counts down to its end and then does nothing.
    void cleanVideoCallbacks();

    virtual Callback getVideoCancelCallback() const { return m_videoCancelCallback; }
    virtual void setVideoCancelCallback(Callback cb) { m_videoCancelCallback = std::move(cb); }
    virtual Callback getVideoRewardedCallback() const { return m_videoRewardedCallback; }
    virtual void setVideoRewardedCallback(Callback cb) { m_videoRewardedCallback = std::move(cb); }
    // Runs once just before the next video is shown.
    virtual Callback getVideoShowStartCallback() const { return m_videoShowStartCallback; }
    virtual void setVideoShowStartCallback(Callback cb) { m_videoShowStartCallback = std::move(cb); }
    virtual Callback getVideoTimeoutCallback() const { return m_videoTimeoutCallback; }
    virtual void setVideoTimeoutCallback(Callback cb) { m_videoTimeoutCallback = std::move(cb); }

    const std::string& getRewardScene() const { return m_rewardScene; }
    const std::string& getShowTag() const { return m_showTag; }

  private:
    VideoAdsHandler();
    void onViewedReport();
    void onCanceledReport();
    void onLoadTimeout(unsigned long long serial);
    // Runs the stored outcome once and ends the flow.
    void finish(Callback VideoAdsHandler::*outcome);
    void trackScene(const char* event) const;
    void removeProgress();
    void removeBanLayer();

    static VideoAdsHandler* _instance;

    Callback m_videoCancelCallback;
    Callback m_videoRewardedCallback;
    Callback m_videoShowStartCallback;
    Callback m_videoTimeoutCallback;
    std::string m_rewardScene;
    std::string m_showTag;
    // Tells a flow's late time-out from the current flow's.
    unsigned long long m_flowSerial = 0;
    tf::RefPtr<ProgressTouchDialog> m_progress;
    tf::RefPtr<ProgressTouchDialog> m_banLayer;
};
