// The home page's upgrade button dialog.
#include "home/HomePageUpgradeBtnDialog.h"

#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "home/HomePageRules.h"

HomePageUpgradeBtnDialog::HomePageUpgradeBtnDialog() {
    setBgSize(tf::Size(10, 10));
    setCancelPNG("");
}

HomePageUpgradeBtnDialog::~HomePageUpgradeBtnDialog() {
    unschedule(&HomePageUpgradeBtnDialog::upArrowMove);
    m_upgradeCallback = nullptr;
}

void HomePageUpgradeBtnDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageUpgradeBtnDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    if (getWhiteBg()) getWhiteBg()->setOpacity(0);
    const tf::Size b = bg->getContentSize();
    m_button = dialogButton(
        "homepage/sy_bt_4.png", [this](tf::Ref* sender) { onUpgrade(sender); }, CLICK_EFFECT_TINT);
    m_button->setPosition(b.width / 2, b.height / 2 - 140);
    bg->addChild(m_button, 100);
    const tf::Size s = m_button->getContentSize();
    for (int i = 0; i < 3; ++i) {
        m_starts[i] = tf::Vec2(s.width / 2, s.height / 2 + 25.0f * static_cast<float>(i) - 20);
        m_arrows[i] = qor_CreateSprite("homepage/sy_bt_5.png");
        m_arrows[i]->setPosition(m_starts[i]);
        m_arrows[i]->setOpacity(static_cast<uint8_t>(homeArrowOpacity(i)));
        m_button->addChild(m_arrows[i]);
    }
    MultiLangLabelTTF* title = MultiLangLabelTTF::create("homepage_level_up_title", 80, tf::Color3B::WHITE);
    title->setPosition(s.width / 2, s.height + 70);
    m_button->addChild(title);
    schedule(&HomePageUpgradeBtnDialog::upArrowMove, 0.33f);
}

void HomePageUpgradeBtnDialog::upArrowMove(float) {
    ++m_step;
    for (int k = 0; k < 3; ++k) {
        if (m_arrows[k]) m_arrows[k]->setPosition(m_starts[homeArrowSlot(m_step, k)]);
    }
    if (m_step >= 3) m_step = 0;
}

void HomePageUpgradeBtnDialog::onUpgrade(tf::Ref* sender) {
    tf::RefPtr<HomePageUpgradeBtnDialog> hold(this);
    if (Callback upgrade = m_upgradeCallback) upgrade(sender);
    removeFromParent();
}
