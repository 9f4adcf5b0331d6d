// The exchange dialog that opens whenever gold or diamonds are short, and from the top bar's counters: the
// gold form trades diamonds for gold in three rows; the diamond form gives diamonds for a rewarded video.
#pragma once

#include "engine/nodes/Label.h"
#include "frame/BaseDialog.h"
#include "home/RewardTypes.h"

// One row of the gold form: the diamonds it costs, the gold it gives and the reasons the change is booked
// under.
struct GoldExchangeRow {
    int diamonds;
    int gold;
    const char* goldReason;
    const char* diamondReason;
};
// Rows 1 to 3: (5, 100), (25, 600), (50, 1300).
const GoldExchangeRow& goldExchangeRow(int row);

class PurchaseDialog : public NinePNGBaseDialog {
  public:
    static constexpr const char* kGoldName = "purchase_gold";
    static constexpr const char* kDiamondName = "purchase_diamond";
    static constexpr int kZOrder = 101;

    // Null when the initialisation fails, else the autoreleased dialog of that form.
    static PurchaseDialog* create(PURCHASE_TYPE type);
    // Opens the diamond form, named "purchase_diamond", on the running scene at z 101.
    static PurchaseDialog* showDiamondPurchaseDialog();
    ~PurchaseDialog() override;

    bool init() override;
    // The panel and its view, then the banner ad.
    void onEnter() override;
    // Drops the video flow's callbacks and hides the banner ad.
    void onExit() override;
    void initView() override;

    TF_PROPERTY(PURCHASE_TYPE, PurchaseType, PURCHASE_GOLD)

  public:
    void onItem1Callback(tf::Ref* sender);
    void onItem2Callback(tf::Ref* sender);
    void onItem3Callback(tf::Ref* sender);
    // The row picture n: "purchase/buy_coin_%d.png" or "purchase/buy_gem_%d.png".
    tf::Sprite* getGoldDiamonds(int n) const;
    void onDelayDiamondUpdate(float dt);
    void onDelayDeleteUpdate(float dt);
    // A collect-reward flight of count diamonds that credits nothing (the video's diamonds are already in).
    void playDiamondsCollectAni(int count);

    tf::Label* getCounter() const { return m_counter; }

  protected:
    PurchaseDialog();
    void exchange(int row);
    void watchVideo();
    void onVideoViewed();
    void pulseCounter();

    tf::Label* m_counter = nullptr;
    int m_pendingDiamonds = 0;
};
