// The gift box: an opening animation on the dim mask, a diamond and a gold icon that jump out with their
// amounts, bounce and fly into the top bar's counters, where the amounts are credited. Optionally it first
// offers to double the gift for a rewarded video (a close button and a doubling button). Openers chain
// their next step through the next callback, run once just before the dialog removes itself.
#pragma once

#include <functional>

#include "frame/BaseDialog.h"
#include "frame/Property.h"

namespace tf {
class Armature;
enum class MovementEventType;
}  // namespace tf
class TopBarLayer;

class HomePageGiftDialog : public NinePNGBaseDialog {
  public:
    using Callback = std::function<void()>;

    HomePageGiftDialog();
    ~HomePageGiftDialog() override;

    TF_PROPERTY(bool, NeedShowTopBar, false)

  public:
    void setGold(int gold) { m_gold = gold; }
    void setDiamond(int diamond) { m_diamond = diamond; }
    int getGold() const { return m_gold; }
    int getDiamond() const { return m_diamond; }
    void setIsVideoDoubleReward(bool offer) { m_isVideoDoubleReward = offer; }
    bool getIsVideoDoubleReward() const { return m_isVideoDoubleReward; }
    void setNextCallBack(const Callback& callback) { m_nextCallback = callback; }
    // Runs once when the opening animation starts.
    void setVibrationCallBack(const Callback& callback) { m_vibrationCallback = callback; }
    // Runs once, in the same step as the first credit, right after it (an opener that must remember the
    // gift as opened stores that here, so a credited gift is never offered again).
    void setCreditedCallBack(const Callback& callback) { m_creditedCallback = callback; }

    void onEnter() override;
    // Stops the dialog's actions and timers and drops every pending video callback.
    void onExit() override;
    void initView() override;

    void onGiftRewardDialog();
    void flyOutForGift(float dt);
    void m_callback(tf::Armature* armature, tf::MovementEventType type, const std::string& movement);
    void onDelayShowButtons(float dt);
    void showRecieveObtain();
    // The icons fly in and are credited, then the dialog closes; runs once however often it is called.
    void onClose(tf::Ref* sender);
    void onVideoDouble(tf::Ref* sender);
    void afterVideoAdsShowed(float dt);
    // Present and unconnected: the rewarded path through a 0.5 s timer, and the cancelled path.
    void onVideoAdsShow();
    void onVideoAdsCanceled();

    TopBarLayer* getTopBar() const { return m_topBar; }
    MySprite* getCloseButton() const { return m_closeButton; }
    MySprite* getDoubleButton() const { return m_doubleButton; }
    tf::Sprite* getGoldIcon() const { return m_goldIcon; }
    tf::Label* getGoldLabel() const { return m_goldLabel; }
    tf::Sprite* getDiamondIcon() const { return m_diamondIcon; }
    tf::Label* getDiamondLabel() const { return m_diamondLabel; }

  protected:
    // Builds one icon with its label and star; without the offer it flies in after its bounce.
    tf::Sprite* flyOutIcon(bool diamond, float dx);
    void buildOfferButtons();
    void flyIn(tf::Sprite* icon, bool diamond);
    void creditDiamonds();
    void creditGold();
    void afterCredit();
    // Waits 1.5 s, runs the next callback and leaves.
    void scheduleLeave();
    void onVideoRewarded();
    void onVideoCancelled();

    int m_diamond = 0;
    int m_gold = 0;
    bool m_isVideoDoubleReward = false;
    TopBarLayer* m_topBar = nullptr;
    MySprite* m_closeButton = nullptr;
    MySprite* m_doubleButton = nullptr;
    tf::Sprite* m_goldIcon = nullptr;
    tf::Label* m_goldLabel = nullptr;
    tf::Sprite* m_diamondIcon = nullptr;
    tf::Label* m_diamondLabel = nullptr;
    Callback m_vibrationCallback;
    Callback m_nextCallback;
    Callback m_creditedCallback;
    bool m_closing = false;
    bool m_leaving = false;
    bool m_diamondCredited = false;
    bool m_goldCredited = false;
};
