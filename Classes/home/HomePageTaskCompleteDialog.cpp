// The home page's completed-task dialog.
#include "home/HomePageTaskCompleteDialog.h"

#include "data/SongHomePageManager.h"
#include "data/SongManager.h"
#include "engine/base/Ref.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "home/HomePageDialogParts.h"
#include "home/HomePageRules.h"
#include "home/HomePageTaskDialog.h"

HomePageTaskCompleteDialog::HomePageTaskCompleteDialog() { setBgSize(tf::Size(570, 360)); }

HomePageTaskCompleteDialog::~HomePageTaskCompleteDialog() {
    unschedule(&HomePageTaskCompleteDialog::checkLoginReward);
}

void HomePageTaskCompleteDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageTaskCompleteDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    if (getCancelBtn()) getCancelBtn()->setOpacity(128);
    const tf::Size b = bg->getContentSize();
    tf::Sprite* panel = qor_CreateSprite("homepage/rw_bg_4.png");
    panel->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    panel->setPosition(b.width / 2, 364);
    bg->addChild(panel);
    const tf::Size p = panel->getContentSize();
    MultiLangLabelTTF* top = MultiLangLabelTTF::create("homepage_task_completeTop", 36, tf::Color3B::WHITE);
    top->setPosition(p.width / 2 + 18, p.height / 2 + 65);
    panel->addChild(top);
    MultiLangLabelTTF* text = MultiLangLabelTTF::create("homepage_task_complete", 36, tf::Color3B::WHITE);
    text->setPosition(p.width / 2 + 18, p.height / 2 + 15);
    panel->addChild(text);
    // Placed by the picture's size, in the content node.
    m_countdownLabel = arialLabel(homeCountdownText(0), 60, tf::Color3B(253, 250, 36));
    m_countdownLabel->setPosition(p.width / 2, p.height / 2 - 50);
    bg->addChild(m_countdownLabel);
    checkLoginReward(0);
    schedule(&HomePageTaskCompleteDialog::checkLoginReward, 1.0f);
}

void HomePageTaskCompleteDialog::checkLoginReward(float) {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    tf::Node* parent = getParent();
    if (home->canTurnTableTask() && parent) {
        HomePageTaskDialog* task = HomePageTaskDialog::create();
        if (task) {
            task->setDismissCallback(
                [](tf::Ref*) { SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3"); });
            parent->addChild(task, 101);
        }
        unschedule(&HomePageTaskCompleteDialog::checkLoginReward);
        // This dialog may go with the removal; keep it until the step ends.
        tf::RefPtr<HomePageTaskCompleteDialog> hold(this);
        removeFromParent();
        return;
    }
    if (m_countdownLabel)
        m_countdownLabel->setString(homeCountdownText(homeSecondsUntil(home->getTurnTableTaskTime())));
}
