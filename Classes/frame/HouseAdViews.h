// The house-ad views: the full-screen promotion, the animated banner and the app-wall pair.
#pragma once

#include "engine/nodes/Layer.h"
#include "frame/AdsViewModel.h"
#include "frame/MySprite.h"

namespace tf {
class EventListenerTouchOneByOne;
}

// A swallowing touch listener on a node, so nothing below it can be touched while it is on stage.
tf::EventListenerTouchOneByOne* addTouchBlocker(tf::Node* node);

class InterstitialAdsView : public tf::Layer {
  public:
    // Null model: an empty layer. Null when the model's full-screen picture cannot be loaded.
    static InterstitialAdsView* create(AdsViewModel* model);
    ~InterstitialAdsView() override;
    bool init() override;
    void onEnter() override;
    // Nothing to do: the view shows once it is added.
    void show() {}
    AdsViewModel* getAdsView() const { return m_model; }
    void setAdsView(AdsViewModel* model);
    void onClose(tf::Ref* sender);
    void onOpen(tf::Ref* sender);

  private:
    InterstitialAdsView() = default;
    AdsViewModel* m_model = nullptr;
    tf::EventListenerTouchOneByOne* m_blocker = nullptr;
};

class BannerAdsView : public MySprite {
  public:
    // Null when the banner picture cannot be loaded.
    static BannerAdsView* create(AdsViewModel* model);
    ~BannerAdsView() override;
    bool init() override;
    void show() {}
    AdsViewModel* getAdsView() const { return m_model; }
    void setAdsView(AdsViewModel* model);

  private:
    BannerAdsView() = default;
    AdsViewModel* m_model = nullptr;
};

class AppwallButton : public MySprite {
  public:
    static AppwallButton* create();
    ~AppwallButton() override = default;
    bool init() override;
    void onEnter() override;
    int getAppWallIndex() const { return m_appWallIndex; }
    void setAppWallIndex(int index) { m_appWallIndex = index; }
    void onButtonClicked(tf::Ref* sender);

  private:
    AppwallButton() = default;
    void runWallAnimation();
    int m_appWallIndex = 0;
};

class AppWallLayer : public tf::Layer {
  public:
    static AppWallLayer* create();
    ~AppWallLayer() override = default;
    void onEnter() override;
    void onExit() override;

  private:
    AppWallLayer();
    tf::EventListenerTouchOneByOne* m_blocker = nullptr;
};
