// The home page's box upgrade dialog.
#include "home/HomePageBoxUpgradeDialog.h"

#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"

HomePageBoxUpgradeDialog::HomePageBoxUpgradeDialog() {
    setBgSize(tf::Size(10, 10));
    setCancelPNG("");
}

HomePageBoxUpgradeDialog::~HomePageBoxUpgradeDialog() { m_upgradeCallback = nullptr; }

void HomePageBoxUpgradeDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageBoxUpgradeDialog::initView() {
    if (getWhiteBg()) getWhiteBg()->setOpacity(0);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const int level = GameData::getInstance()->getHomePageLv();
    m_box = qor_CreateSprite("homepage/sybc_bt_3_1_2.png");
    m_box->setPosition(win.width / 2 + 288, win.height / 2 + 525);
    m_box->setScale(1.0f / 3.0f);
    addChild(m_box, 100);
    const tf::Size s = m_box->getContentSize();
    tf::Sprite* circle = qor_CreateSprite("homepage/sybc_bt_3_2_2.png");
    circle->setName("boxCircle");
    circle->setPosition(s.width / 2 + 75, s.height / 2 - 75);
    circle->setScale(1.3f);
    m_box->addChild(circle);
    tf::Label* label = arialLabel(std::to_string(level), 48, tf::Color3B(232, 64, 162));
    label->setName("boxLabel");
    label->setPosition(circle->getContentSize().width / 2, circle->getContentSize().height / 2);
    circle->addChild(label);

    tf::Sprite* box = m_box;
    const tf::Vec2 middle(win.width / 2, win.height / 2);
    m_box->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::JumpTo::create(0.5f, middle, 20, 1), tf::ScaleTo::create(0.5f, 1.0f)),
        tf::CallFunc::create([this, middle] {
            if (tf::ParticleSystem* burst = tf::ParticleSystemQuad::create("homepage/sy_lhsj.plist")) {
                burst->setPosition(middle);
                burst->setScale(4);
                burst->setAutoRemoveOnFinish(true);
                addChild(burst, 101);
            }
        }),
        tf::DelayTime::create(0.5f), tf::CallFunc::create([circle, label, level] {
            circle->runAction(tf::Sequence::create(
                tf::ScaleTo::create(0.25f, 1.8f),
                tf::CallFunc::create([label, level] { label->setString(std::to_string(level + 1)); }),
                tf::ScaleTo::create(0.25f, 1.3f)));
        }),
        tf::DelayTime::create(0.7f), tf::CallFunc::create([this, box] { onUpgrade(box); })));
}

void HomePageBoxUpgradeDialog::onUpgrade(tf::Ref* sender) {
    if (m_upgraded) return;
    m_upgraded = true;
    if (Callback upgrade = m_upgradeCallback) upgrade(sender);
    scheduleOnce([this](float) { removeFromParent(); }, 0.5f, "box_upgrade_leave");
}
