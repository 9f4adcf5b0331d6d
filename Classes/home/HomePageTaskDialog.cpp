// The home page's task dialog.
#include "home/HomePageTaskDialog.h"

#include "data/SongHomePageManager.h"
#include "data/SongRecordManager.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"

namespace {

const tf::Color3B kHeaderViolet(154, 83, 251);
const tf::Color3B kTextBlue(122, 177, 252);
const tf::Color3B kButtonOrange(251, 135, 40);

}  // namespace

HomePageTaskDialog* HomePageTaskDialog::create() {
    auto* dialog = new (std::nothrow) HomePageTaskDialog();
    if (!dialog || !dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

HomePageTaskDialog::HomePageTaskDialog() { setBgSize(tf::Size(615, 950)); }

HomePageTaskDialog::~HomePageTaskDialog() { unschedule(&HomePageTaskDialog::checkLoginReward); }

void HomePageTaskDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageTaskDialog::readTask() {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    m_taskSongId = home->getTaskSongId();
    m_taskGold = home->getTaskGold();
    m_taskDiamond = home->getTaskDiamond();
}

void HomePageTaskDialog::showTask() {
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(m_taskSongId);
    if (m_titleLabel) m_titleLabel->setString(record ? record->getTitle() : "");
    if (m_goldLabel) m_goldLabel->setString(homePlusText(m_taskGold));
    if (m_diamondLabel) m_diamondLabel->setString(homePlusText(m_taskDiamond));
}

void HomePageTaskDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    if (getCancelBtn()) getCancelBtn()->setOpacity(128);
    readTask();
    const tf::Size b = bg->getContentSize();

    tf::Sprite* header = qor_CreateSprite("homepage/rw_bg_3.png");
    header->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    header->setPosition(b.width / 2, b.height);
    bg->addChild(header);
    MultiLangLabelTTF* top = MultiLangLabelTTF::create("homepage_task_top", 48, kHeaderViolet);
    top->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(top);

    tf::Sprite* panel = qor_CreateSprite("homepage/rw_bg_1.png");
    panel->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    panel->setPosition(b.width / 2, b.height - 130);
    bg->addChild(panel);
    const tf::Size p = panel->getContentSize();
    m_titleLabel = languageLabel("", 30);
    m_titleLabel->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_titleLabel->setPosition(p.width / 2 - 180, p.height / 2 + 60);
    panel->addChild(m_titleLabel);
    MultiLangLabelTTF* describe =
        MultiLangLabelTTF::create("homepage_describe", 28, tf::Size(b.width - 220, 0),
                                  tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
    describe->setTextColor(tf::Color4B(kTextBlue.r, kTextBlue.g, kTextBlue.b, 255));
    describe->setPosition(p.width / 2, p.height / 2 - 25);
    panel->addChild(describe);

    tf::Sprite* divider = qor_CreateSprite("homepage/rw_pic_3.png");
    divider->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    divider->setPosition(b.width / 2, b.height - 325);
    bg->addChild(divider);

    m_diamondLabel = addHomeRewardBox(bg, tf::Vec2(b.width / 2 - 128, b.height - 350), true, m_taskDiamond);
    m_goldLabel = addHomeRewardBox(bg, tf::Vec2(b.width / 2 + 128, b.height - 350), false, m_taskGold);
    m_countdown = addHomeCountdown(bg, tf::Vec2(b.width / 2 + 15, b.height - 720));

    m_playButton = dialogButton(
        "homepage/rw_bt_1.png", [this](tf::Ref* sender) { onPlay(sender); }, CLICK_EFFECT_TINT);
    m_playButton->setIsOnlyOnceClick(true);
    m_playButton->setPosition(b.width / 2, b.height - 847);
    bg->addChild(m_playButton);
    MultiLangLabelTTF* play = MultiLangLabelTTF::create("btn_play", 40, kButtonOrange);
    play->setPosition(m_playButton->getContentSize().width / 2, m_playButton->getContentSize().height / 2);
    m_playButton->addChild(play);

    showTask();
    checkLoginReward(0);
    schedule(&HomePageTaskDialog::checkLoginReward, 1.0f);
}

void HomePageTaskDialog::checkLoginReward(float) {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    if (home->canTurnTableTask()) {
        upNewTask();
        return;
    }
    m_countdown.show(homeSecondsUntil(home->getTurnTableTaskTime()));
}

void HomePageTaskDialog::upNewTask() {
    SongHomePageManager::getInstance()->setNewTask();
    readTask();
    showTask();
}

void HomePageTaskDialog::onPlay(tf::Ref*) { startHomePageSong(m_taskSongId, true); }
