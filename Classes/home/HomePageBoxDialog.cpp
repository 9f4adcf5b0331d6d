// The home page's box dialog.
#include "home/HomePageBoxDialog.h"

#include "data/GameData.h"
#include "data/SongHomePageManager.h"
#include "data/SongManager.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/BoxedNotice.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "home/HomePageGiftDialog.h"
#include "home/HomePageRules.h"
#include "home/LotteryRewardDialog.h"

namespace {

const tf::Color3B kHeaderViolet(154, 83, 251);
const tf::Color3B kInstructionBlue(106, 169, 255);
const tf::Color3B kButtonOrange(251, 135, 40);

tf::Sprite* topAnchored(tf::Node* parent, const char* picture, float x, float y) {
    tf::Sprite* sprite = qor_CreateSprite(picture);
    sprite->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

HomePageBoxDialog::HomePageBoxDialog() { setBgSize(tf::Size(615, 950)); }

HomePageBoxDialog::~HomePageBoxDialog() {
    unschedule(&HomePageBoxDialog::upReceive);
    m_upgradeCallback = nullptr;
    m_nextCallback = nullptr;
    m_vibrationCallback = nullptr;
}

void HomePageBoxDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageBoxDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    if (getCancelBtn()) getCancelBtn()->setOpacity(128);
    const int level = GameData::getInstance()->getHomePageLv();
    const HomeBoxReward now = homeBoxReward(level);
    const HomeBoxReward next = homeBoxReward(level + 1);
    m_gold = now.gold;
    m_diamonds = now.diamonds;
    const tf::Size b = bg->getContentSize();

    tf::Sprite* header = topAnchored(bg, "homepage/rw_bg_3.png", b.width / 2, b.height);
    MultiLangLabelTTF* top = MultiLangLabelTTF::create("homepage_box_top", 48, kHeaderViolet);
    top->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(top);

    addHomeRewardBox(bg, tf::Vec2(b.width / 2 - 128, b.height - 125), true, m_diamonds);
    addHomeRewardBox(bg, tf::Vec2(b.width / 2 + 128, b.height - 125), false, m_gold);
    topAnchored(bg, "homepage/rw_pic_3.png", b.width / 2, b.height - 450);

    tf::Sprite* panel = topAnchored(bg, "homepage/lhlq_bg_1.png", b.width / 2, b.height - 485);
    const tf::Size p = panel->getContentSize();
    MultiLangLabelTTF* nextLevel =
        MultiLangLabelTTF::create("homepage_box_nextlevel", 30, tf::Color3B::WHITE);
    nextLevel->setPosition(p.width / 2, p.height / 2 + 110);
    panel->addChild(nextLevel);
    MultiLangLabelTTF* instructions =
        MultiLangLabelTTF::create("homepage_box_instructions", 23, tf::Size(b.width - 180, 0),
                                  tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
    instructions->setTextColor(tf::Color4B(kInstructionBlue.r, kInstructionBlue.g, kInstructionBlue.b, 255));
    instructions->setPosition(p.width / 2, p.height / 2 - 90);
    panel->addChild(instructions);
    const struct {
        const char* picture;
        float dx;
        int amount;
    } icons[] = {{"homepage/rw_ic_1.png", -140, next.diamonds}, {"homepage/rw_ic_2.png", 80, next.gold}};
    for (const auto& i : icons) {
        tf::Sprite* icon = qor_CreateSprite(i.picture);
        icon->setScale(0.7f);
        icon->setPosition(p.width / 2 + i.dx, p.height / 2 + 10);
        panel->addChild(icon);
        tf::Label* amount = languageLabel(homePlusText(i.amount), 30);
        amount->setPosition(icon->getPositionX() + 85, icon->getPositionY());
        panel->addChild(amount);
    }

    m_openButton = dialogButton(
        "homepage/rw_bt_1.png", [this](tf::Ref* sender) { onReceive(sender); }, CLICK_EFFECT_TINT);
    m_openButton->setPosition(b.width / 2, b.height - 847);
    bg->addChild(m_openButton);
    m_openLabel = MultiLangLabelTTF::create("level_reward_open", 40, kButtonOrange);
    m_openLabel->setPosition(m_openButton->getContentSize().width / 2,
                             m_openButton->getContentSize().height / 2);
    m_openButton->addChild(m_openLabel);

    if (!SongHomePageManager::getInstance()->canTurnTableFree()) {
        m_openButton->setVisible(false);
        addTimeProgress();
    }
    upReceive(0);
    schedule(&HomePageBoxDialog::upReceive, 1.0f);
}

void HomePageBoxDialog::addTimeProgress() {
    if (m_countdown.built()) {
        m_countdown.setVisible(true);
        return;
    }
    tf::Node* bg = getBg();
    if (!bg) return;
    const tf::Size b = bg->getContentSize();
    m_countdown = addHomeCountdown(bg, tf::Vec2(b.width / 2 + 15, b.height - 847));
}

void HomePageBoxDialog::upReceive(float) {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    if (home->canTurnTableFree()) {
        if (m_openButton) m_openButton->setVisible(true);
        m_countdown.setVisible(false);
        m_isScheduled = false;
        unschedule(&HomePageBoxDialog::upReceive);
        return;
    }
    if (m_openButton) m_openButton->setVisible(false);
    addTimeProgress();
    m_countdown.show(homeSecondsUntil(home->getTurnTableFreeTime()));
}

void HomePageBoxDialog::onReceive(tf::Ref*) {
    onGiftRewardDialog();
    SongHomePageManager::getInstance()->updateTurnTabelFreeTime();
    if (Callback upgrade = m_upgradeCallback) upgrade();
    upReceive(0);
    if (!m_isScheduled) {
        m_isScheduled = true;
        schedule(&HomePageBoxDialog::upReceive, 1.0f);
    }
}

void HomePageBoxDialog::finishWith(tf::Ref*) {
    tf::RefPtr<HomePageBoxDialog> hold(this);
    if (Callback next = m_nextCallback) next();
    removeFromParent();
}

void HomePageBoxDialog::onGiftRewardDialog() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    auto* gift = new (std::nothrow) HomePageGiftDialog();
    if (!scene || !gift || !gift->init()) {
        delete gift;
        return;
    }
    gift->autorelease();
    // The gift holds this dialog until it is done with it; this dialog holds nothing of the gift.
    tf::RefPtr<HomePageBoxDialog> self(this);
    gift->setVibrationCallBack([self] {
        if (Callback vibrate = self->m_vibrationCallback) vibrate();
    });
    gift->setNextCallBack([self] { self->finishWith(self.get()); });
    gift->setDiamond(m_diamonds);
    gift->setGold(m_gold);
    scene->addChild(gift, 101);
    setVisible(false);
}

void HomePageBoxDialog::onDiamondRewardDialog() {
    if (getBg()) getBg()->setVisible(false);
    if (getWhiteBg()) getWhiteBg()->setVisible(false);
    openLotteryReward(true);
}

void HomePageBoxDialog::onGoldRewardDialog() { openLotteryReward(false); }

void HomePageBoxDialog::openLotteryReward(bool diamonds) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    LotteryRewardDialog* dialog = LotteryRewardDialog::create(
        diamonds ? LOTTERY_REWARD_DIAMOND : LOTTERY_REWARD_GOLD, diamonds ? m_diamonds : m_gold,
        tf::Vec2(win.width * 0.5f, win.height * 0.54f), false);
    if (!scene || !dialog) return;
    tf::RefPtr<HomePageBoxDialog> self(this);
    dialog->setOnFinishCallback([self, diamonds](tf::Ref* sender) {
        auto* reward = dynamic_cast<LotteryRewardDialog*>(sender);
        const int count = reward ? reward->getRewardCount() : 0;
        SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
        GameData* data = GameData::getInstance();
        if (diamonds) {
            data->setDiamondNum(data->getDiamondNum() + count, "GET_SCENE", "LOTTERY_DIAMOND");
            postBoxedInteger("diamond_up", count);
            self->onGoldRewardDialog();
        } else {
            data->setGoldNum(data->getGoldNum() + count, "GET_SCENE", "LOTTERY_GOLD");
            postBoxedInteger("gold_up", count);
            self->finishWith(self.get());
        }
    });
    scene->addChild(dialog, 101, "dialog_lottery");
}
