// The main menu: a background with three particle effects, the top bar of counters, four pages switched
// by the bottom tab bar (0 shop, 1 song list, the start tab, 2 battle card, 3 profile), the daily sign-in
// check shortly after it is built, and the back key (closing the topmost known pop-up, else asking
// whether to quit). Callers construct it, run init() and autorelease it, then replace the running scene.
#pragma once

#include "frame/CSceneEx.h"

namespace tf {
class Sprite;
}
class TopBarLayer;
class TabUiControl;
class PersonLayer;
class LevelLayer;
class ChallengeLayer;
class ShopStore;
class InterstitialAdsView;

class HomeScene : public CSceneEx {
  public:
    enum Tab { TAB_SHOP = 0, TAB_SONGS = 1, TAB_BATTLE = 2, TAB_PERSON = 3 };

    HomeScene();
    // Marks the home scene gone and stops observing.
    ~HomeScene() override;
    // The base scene, then the sign-in check in 0.2 s, the view and the observers; false when the base
    // scene or the tab bar cannot be built.
    bool init() override;
    // Hides the banner; when the scene comes back (after a pushed scene) refreshes the bar and the page.
    void onEnter() override;
    // Stops every timer and action of the scene.
    void onExit() override;

    // The daily sign-in check: posts "medal", "song_list", "notification_shopstore", then opens the card
    // unless today's sign-in is taken or a card is open already.
    void onLogin(float dt);
    // The card's confirm: signs in, credits today's reward, enables the sign-in medals; nothing once today's
    // sign-in is taken.
    void onSignInCallback(tf::Ref* sender);
    // The finish of a sign-in box's reward dialog: credits its diamonds.
    void onBoxCollected(tf::Ref* sender);
    void onTabBeginActived(int index);
    void onTabEndActived(int index);
    // Observer of "medal": the dot of tab 3 while a medal waits to be collected.
    void onPersonNotified(tf::Ref* payload);
    // Observer of "notification_shopstore": the dot of tab 0 while the daily goods are free.
    void onShopStore(tf::Ref* payload);
    void onkeyBack() override;

    // Present and unconnected: the shapes of the top bar's hooks and of scheduled steps.
    bool onDiamond();
    bool onGold();
    void onSongListNotified();
    void onSongsInfoPrint();
    void onAdsShow(float dt);
    void onRequestMobileBannerAds(float) {}
    void onRequestMobileFullAds(float) {}
    void onRequestMobileNativeAds(float) {}
    void onMerryChrismasCallback(tf::Ref* sender);

    TopBarLayer* getTopBar() const { return m_topBar; }
    TabUiControl* getTabBar() const { return m_tabBar; }
    PersonLayer* getPersonLayer() const { return m_personLayer; }
    LevelLayer* getLevelLayer() const { return m_levelLayer; }
    ChallengeLayer* getChallengeLayer() const { return m_challengeLayer; }
    ShopStore* getShopStore() const { return m_shopStore; }
    bool getIsEnteredBefore() const { return m_enteredBefore; }

  protected:
    bool initView();
    // Opens the sign-in card on host with its confirm bound to host.
    static void openSignInCard(HomeScene* host);
    // The sign-in occasion's rate prompt, from the second day of the cycle on, while it may still show.
    void offerSignInRating();

    tf::Sprite* m_bg = nullptr;
    TopBarLayer* m_topBar = nullptr;
    TabUiControl* m_tabBar = nullptr;
    PersonLayer* m_personLayer = nullptr;
    LevelLayer* m_levelLayer = nullptr;
    ChallengeLayer* m_challengeLayer = nullptr;
    ShopStore* m_shopStore = nullptr;
    InterstitialAdsView* m_adsView = nullptr;
    bool m_enteredBefore = false;
};
