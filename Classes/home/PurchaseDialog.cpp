// The exchange dialog.
#include "home/PurchaseDialog.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"

PurchaseDialog::PurchaseDialog() { setBgSize(tf::Size(664.0f, 536.0f)); }

PurchaseDialog* PurchaseDialog::create(PURCHASE_TYPE type) {
    auto* dialog = new (std::nothrow) PurchaseDialog();
    if (!dialog) return nullptr;
    dialog->m_purchaseType = type;
    if (type == PURCHASE_DIAMOND) dialog->setBgSize(tf::Size(664.0f, 635.0f));
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Gap: the rows, their exchanges and the banner come with the dialogs work.
bool PurchaseDialog::init() { return tf::Layer::init(); }

void PurchaseDialog::showDiamondPurchaseDialog() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (PurchaseDialog* dialog = create(PURCHASE_DIAMOND)) scene->addChild(dialog, 101, "purchase_diamond");
}
