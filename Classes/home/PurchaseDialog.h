// The exchange dialog, in its gold form (gold for diamonds, "purchase_gold") or its diamond form
// (diamonds for a rewarded video, "purchase_diamond"). Still a bare panel with its close button: the
// dialogs work builds its rows and their exchanges.
#pragma once

#include "frame/BaseDialog.h"
#include "home/RewardTypes.h"

class PurchaseDialog : public NinePNGBaseDialog {
  public:
    // The dialog of that form; null when the initialisation fails.
    static PurchaseDialog* create(PURCHASE_TYPE type);
    // Creates the diamond form, names it "purchase_diamond" and adds it to the running scene at z 101.
    static void showDiamondPurchaseDialog();

    bool init() override;
    PURCHASE_TYPE getPurchaseType() const { return m_purchaseType; }

  protected:
    PurchaseDialog();
    PURCHASE_TYPE m_purchaseType = PURCHASE_GOLD;
};
