// The home scenery page.
#include "home/HomePage.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongHomePageManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "game/DiamondJumpAni.h"
#include "home/HomePageBoxDialog.h"
#include "home/HomePageDialogParts.h"
#include "home/HomePageRules.h"
#include "home/HomePageTaskCompleteDialog.h"
#include "home/HomePageTaskDialog.h"

namespace {

constexpr int kBoxJumpTag = 7001;
const char* const kBoxSound = "audio/bonus_diamond.mp3";

tf::ActionInterval* growIn() {
    return tf::Sequence::create(tf::ScaleTo::create(0.2f, 1.0f, 1.2f),
                                tf::ScaleTo::create(0.05f, 1.0f, 1.0f));
}

tf::ParticleSystem* particleAt(const std::string& file, tf::Node* parent, const tf::Vec2& position,
                               float scale, int zOrder) {
    tf::ParticleSystem* particle = tf::ParticleSystemQuad::create(file);
    if (!particle) {
        TF_LOGW("HomePage: no particle %s", file.c_str());
        return nullptr;
    }
    particle->setPosition(position);
    particle->setScale(scale);
    parent->addChild(particle, zOrder);
    return particle;
}

}  // namespace

HomePage* HomePage::create() {
    auto* page = new (std::nothrow) HomePage();
    if (!page || !page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

HomePage::~HomePage() { unscheduleAllCallbacks(); }

bool HomePage::init() {
    if (!tf::Layer::init()) return false;
    initView();
    return true;
}

void HomePage::onExit() {
    unscheduleAllCallbacks();
    tf::Layer::onExit();
}

tf::Vec2 HomePage::centre() const {
    const tf::Size s = m_bg->getContentSize();
    return tf::Vec2(s.width / 2, s.height / 2);
}

void HomePage::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_homePageList = SongHomePageManager::getInstance()->getHomePageList();
    m_sceneryLevel = GameData::getInstance()->getHomePageLv();
    m_playerLevel = LevelInfoManager::getInstance()->getLevelNum();

    m_bg = qor_CreateSprite("homepage/sy_bg_1.png");
    m_bg->setPosition(win.width / 2, win.height / 2);
    addChild(m_bg);
    const tf::Vec2 c = centre();
    tf::Sprite* pedestal = qor_CreateSprite("homepage/sy_pic_3.png");
    pedestal->setPosition(c + tf::Vec2(-16, -512));
    pedestal->setRotation(45);
    m_bg->addChild(pedestal);
    tf::Sprite* halo = qor_CreateSprite("homepage/sy_bg_2.png");
    halo->setPosition(c + tf::Vec2(0, 175));
    m_bg->addChild(halo);

    m_startButton = dialogButton(
        "homepage/sy_bt_2.png", [this](tf::Ref* sender) { onStart(sender); }, CLICK_EFFECT_TINT);
    m_startButton->setPosition(c + tf::Vec2(0, -342));
    m_bg->addChild(m_startButton);

    for (int stage = 0; stage <= m_sceneryLevel && stage <= kHomePageTopStage; stage += 2) {
        addScenario(stage, false);
        m_lastStage = stage;
    }

    m_upgradeButton = dialogButton("homepage/sybc_bt_2.png", [this](tf::Ref* sender) { onUpgrade(sender); });
    m_upgradeButton->setPosition(c + tf::Vec2(0, 100));
    m_bg->addChild(m_upgradeButton, 100);
    MultiLangLabelTTF* upgradeText =
        MultiLangLabelTTF::create("level_up_title", 34, tf::Color3B(255, 162, 58));
    upgradeText->setPosition(m_upgradeButton->getContentSize().width / 2,
                             m_upgradeButton->getContentSize().height / 2);
    m_upgradeButton->addChild(upgradeText);
    m_upgradePicture = qor_CreateSprite("homepage/sybc_pic_1.png");
    m_upgradePicture->setPosition(m_upgradeButton->getPosition());
    m_bg->addChild(m_upgradePicture, 99);
    judgeUpgrade();

    const tf::Size b = m_bg->getContentSize();
    m_boxPosition = tf::Vec2(0.8f * b.width, 0.835f * b.height);
    m_boxButton = dialogButton("homepage/sybc_bt_3_1.png", [this](tf::Ref* sender) { onBox(sender); });
    m_boxButton->setPosition(m_boxPosition);
    m_bg->addChild(m_boxButton, 100);
    m_boxParticles = particleAt("homepage/liwuhe_go.plist", m_bg, m_boxPosition, 1.3f, 100);
    m_badge = qor_CreateSprite("homepage/sybc_bt_3_2.png");
    m_badge->setPosition(m_boxPosition + tf::Vec2(25, -25));
    m_badge->setScale(1.3f);
    m_bg->addChild(m_badge, 100);
    m_badgeLabel =
        arialLabel(std::to_string(homeBoxBadgeNumber(m_sceneryLevel)), 16, tf::Color3B(232, 64, 162));
    m_badgeLabel->setPosition(m_badge->getContentSize().width / 2, m_badge->getContentSize().height / 2);
    m_badge->addChild(m_badgeLabel);
    m_plate = qor_CreateSprite("homepage/sybc_bt_3_3.png");
    m_plate->setPosition(m_boxPosition + tf::Vec2(0, -65));
    m_plate->setScale(1.5f);
    m_bg->addChild(m_plate, 100);
    m_plateLabel = arialLabel(homeCountdownText(0), 16);
    m_plateLabel->setPosition(m_plate->getContentSize().width / 2, m_plate->getContentSize().height / 2);
    m_plate->addChild(m_plateLabel);

    SongHomePageManager* home = SongHomePageManager::getInstance();
    if (home->canTurnTableFree()) {
        m_plate->setVisible(false);
    } else {
        showCountdown();
        if (m_boxParticles) m_boxParticles->setVisible(false);
    }
    schedule(&HomePage::checkLoginReward, 1.0f);

    m_taskButton = dialogButton("homepage/sy_bt_1.png", [this](tf::Ref* sender) { onTask(sender); });
    m_taskButton->setPosition(c + tf::Vec2(298, -372));
    m_bg->addChild(m_taskButton, 100);
    m_taskDot = qor_CreateSprite("homepage/sy_pic_7.png");
    m_taskDot->setPosition(m_taskButton->getContentSize().width / 2 + 35,
                           m_taskButton->getContentSize().height / 2 + 20);
    m_taskButton->addChild(m_taskDot);
    m_taskDot->setVisible(home->canTurnTableTask());
}

void HomePage::addScenario(int stage, bool animated) {
    for (const SceneryItem& item : sceneryItemsOfStage(stage)) {
        addItems(item.picture, item.offset, item.name, item.zOrder, item.anchor);
        if (animated) addItemsAc(item.name);
    }
    if (animated) return;
    if (stage == 8) runningWater();
    if (stage == 12) headAndTail();
    if (stage == 18) runningShip();
}

void HomePage::addItems(const std::string& picture, const tf::Vec2& offset, const std::string& name,
                        int zOrder, const tf::Vec2& anchor) {
    tf::Sprite* item = qor_CreateSprite(picture);
    item->setAnchorPoint(anchor);
    item->setPosition(centre() + offset);
    item->setName(name);
    m_bg->addChild(item, zOrder);
}

void HomePage::addItemsAc(const std::string& name) {
    tf::Node* item = m_bg->getChildByName(name);
    if (!item) return;
    switch (sceneryEntrance(name)) {
        case SceneryEntrance::FADE_IN:
            item->setOpacity(0);
            if (name == "water1") {
                item->runAction(tf::Sequence::create(tf::FadeIn::create(0.6f),
                                                     tf::CallFunc::create([this] { runningWater(); })));
            } else {
                item->runAction(tf::FadeIn::create(0.6f));
            }
            break;
        case SceneryEntrance::FADE_IN_LATE:
            item->setOpacity(0);
            item->runAction(tf::Sequence::create(tf::DelayTime::create(0.3f), tf::FadeIn::create(0.6f)));
            break;
        case SceneryEntrance::GROW: {
            item->setScaleY(0);
            std::vector<tf::FiniteTimeAction*> steps = {growIn()};
            if (name == "head" || name == "ship") {
                steps.push_back(tf::DelayTime::create(0.3f));
                steps.push_back(
                    tf::CallFunc::create([this, name] { name == "head" ? headAndTail() : runningShip(); }));
            }
            item->runAction(tf::Sequence::create(steps));
            break;
        }
        case SceneryEntrance::GROW_LATE:
            item->setScaleY(0);
            item->runAction(tf::Sequence::create(tf::DelayTime::create(0.3f), growIn()));
            break;
        case SceneryEntrance::SLIDE_IN:
            item->setOpacity(0);
            item->setPositionX(item->getPositionX() - 50);
            item->runAction(
                tf::Spawn::create(tf::FadeIn::create(0.2f), tf::MoveBy::create(0.2f, tf::Vec2(50, 0))));
            break;
        case SceneryEntrance::NONE:
            break;
    }
}

int HomePage::songForStart() const {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    HomeStartState state;
    state.unlockSongWaiting = home->getUnlockSong();
    if (state.unlockSongWaiting) {
        const std::vector<SongRecordModel*> songs = records->getRecordsByLevel(home->getUnlockLv());
        state.firstSongOfUnlockLevel = songs.empty() || !songs.front() ? 0 : songs.front()->getID();
    }
    state.currentSong = home->getCurrentSong();
    SongRecordModel* current = records->getRecord(state.currentSong);
    state.currentSongCrowns = current ? current->getCrownCount() : -1;
    state.path = &m_homePageList;
    return homeStartSong(state);
}

void HomePage::onStart(tf::Ref*) {
    const int song = songForStart();
    SongHomePageManager* home = SongHomePageManager::getInstance();
    if (home->getUnlockSong()) home->setUnlockSong(false);
    startSongPlay(song);
}

void HomePage::startSongPlay(int songId) { startHomePageSong(songId, false); }

void HomePage::onUpgrade(tf::Ref*) {
    if (!m_upgradeButton || !m_upgradePicture || !homeCanUpgrade(m_sceneryLevel, m_playerLevel)) return;
    m_sceneryLevel += 2;
    addScenario(m_sceneryLevel, true);
    m_lastStage = m_sceneryLevel;
    GameData::getInstance()->setHomePageLv(m_sceneryLevel);
    if (m_badge && m_badgeLabel) {
        const int number = homeBoxBadgeNumber(m_sceneryLevel);
        tf::Label* label = m_badgeLabel;
        m_badge->runAction(tf::Sequence::create(
            tf::ScaleTo::create(0.2f, 1.8f),
            tf::CallFunc::create([label, number] { label->setString(std::to_string(number)); }),
            tf::ScaleTo::create(0.2f, 1.3f)));
    }
    if (tf::ParticleSystem* burst = particleAt("homepage/sy_lhsj.plist", m_bg, m_boxPosition, 1.3f, 1000))
        burst->setAutoRemoveOnFinish(true);
    judgeUpgrade();
}

void HomePage::judgeUpgrade() {
    if (!m_upgradeButton || !m_upgradePicture) return;
    if (!homeUpgradeShown(m_sceneryLevel, m_playerLevel)) {
        m_upgradeButton->setVisible(false);
        m_upgradePicture->setScaleX(0);
        return;
    }
    m_upgradeButton->stopAllActions();
    m_upgradePicture->stopAllActions();
    m_upgradeButton->setScale(0);
    m_upgradeButton->setOpacity(0);
    m_upgradePicture->setScaleX(0);
    scheduleOnce(&HomePage::acUpgrade, 0.6f);
}

void HomePage::acUpgrade(float) {
    if (!m_upgradeButton || !m_upgradePicture) return;
    m_upgradePicture->runAction(tf::ScaleTo::create(0.2f, 1.0f, 1.0f));
    tf::ActionInterval* pulse =
        tf::Sequence::create(tf::ScaleTo::create(1.5f, 1.08f), tf::ScaleTo::create(1.0f, 1.0f));
    m_upgradeButton->runAction(
        tf::Sequence::create(tf::DelayTime::create(0.1f),
                             tf::Spawn::create(tf::FadeIn::create(0.1f), tf::ScaleTo::create(0.1f, 1.0f)),
                             tf::Repeat::create(pulse, 2)));
}

void HomePage::showCountdown() {
    if (m_plateLabel)
        m_plateLabel->setString(
            homeCountdownText(homeSecondsUntil(SongHomePageManager::getInstance()->getTurnTableFreeTime())));
}

void HomePage::checkLoginReward(float) {
    if (SongHomePageManager::getInstance()->canTurnTableFree()) {
        if (m_plate) m_plate->setVisible(false);
        if (m_boxButton && !m_boxButton->getActionByTag(kBoxJumpTag)) {
            tf::Action* jump = getDiamondJumpAni(15);
            jump->setTag(kBoxJumpTag);
            m_boxButton->runAction(jump);
        }
        if (m_boxParticles) m_boxParticles->setVisible(true);
        unschedule(&HomePage::checkLoginReward);
        return;
    }
    if (m_plate) m_plate->setVisible(true);
    showCountdown();
}

void HomePage::onBoxClosed() {
    if (!SongHomePageManager::getInstance()->canTurnTableFree()) {
        showCountdown();
        schedule(&HomePage::checkLoginReward, 1.0f);
        if (m_plate) m_plate->setVisible(true);
        if (m_boxButton) {
            m_boxButton->stopAllActions();
            m_boxButton->setScale(1.0f);
            m_boxButton->setPosition(m_boxPosition);
        }
        if (m_boxParticles) m_boxParticles->setVisible(false);
    }
    SongManager::getInstance()->playEffect(kBoxSound);
}

void HomePage::onBox(tf::Ref*) {
    auto* dialog = new (std::nothrow) HomePageBoxDialog();
    if (!dialog || !dialog->init()) {
        delete dialog;
        return;
    }
    dialog->autorelease();
    // The page outlives its dialogs (they are its children), so they call it back without holding it.
    dialog->setDismissCallback([this](tf::Ref*) { onBoxClosed(); });
    // An opened box leaves through the gift dialog, not its close button: the box is then no longer due
    // and its countdown must come back too.
    dialog->setNextCallBack([this] { onBoxClosed(); });
    addChild(dialog, 101);
}

void HomePage::onTask(tf::Ref*) {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    if (home->canTurnTableTask()) {
        if (m_taskDot) m_taskDot->setVisible(false);
        home->setNewTask();
    }
    NinePNGBaseDialog* dialog = nullptr;
    if (home->getTaskComplete())
        dialog = new (std::nothrow) HomePageTaskCompleteDialog();
    else
        dialog = new (std::nothrow) HomePageTaskDialog();
    if (!dialog || !dialog->init()) {
        delete dialog;
        return;
    }
    dialog->autorelease();
    dialog->setDismissCallback([](tf::Ref*) { SongManager::getInstance()->playEffect(kBoxSound); });
    addChild(dialog, 101);
}

void HomePage::addRun(float) {
    tf::Node* water = m_bg ? m_bg->getChildByName("water1") : nullptr;
    if (!water) return;
    tf::Sprite* ripple = qor_CreateSprite("homepage/sy_pic_cj_15_3.png");
    const tf::Size s = water->getContentSize();
    ripple->setPosition(s.width / 2, s.height / 2 + 99);
    ripple->setOpacity(0);
    water->addChild(ripple);
    ripple->runAction(tf::RepeatForever::create(tf::Sequence::create(
        tf::Spawn::create(tf::MoveBy::create(0.2f, tf::Vec2(0, -12)), tf::FadeTo::create(0.2f, 255)),
        tf::Spawn::create(tf::MoveBy::create(5.0f, tf::Vec2(0, -150)), tf::FadeTo::create(5.0f, 80)),
        tf::FadeTo::create(0.02f, 0), tf::MoveBy::create(0.02f, tf::Vec2(0, 162)),
        tf::FadeTo::create(0.02f, 0))));
}

void HomePage::runningWater() {
    addRun(0);
    scheduleOnce(&HomePage::addRun, 2.63f);
}

void HomePage::headAndTail() {
    if (tf::Node* tail = m_bg->getChildByName("tail")) {
        tail->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::RotateBy::create(0.1f, 8), tf::RotateBy::create(0.1f, -8), tf::RotateBy::create(0.1f, 8),
            tf::RotateBy::create(0.1f, -8), tf::DelayTime::create(0.1f))));
    }
    if (tf::Node* head = m_bg->getChildByName("head")) {
        head->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::MoveBy::create(0.05f, tf::Vec2(0, 1)), tf::MoveBy::create(0.1f, tf::Vec2(0, -2)),
            tf::MoveBy::create(0.1f, tf::Vec2(0, 2)), tf::MoveBy::create(0.1f, tf::Vec2(0, -2)),
            tf::MoveBy::create(0.05f, tf::Vec2(0, 1)), tf::DelayTime::create(0.1f))));
    }
}

void HomePage::runningShip() {
    tf::Node* ship = m_bg->getChildByName("ship");
    if (!ship) return;
    ship->runAction(tf::RepeatForever::create(tf::Sequence::create(
        tf::Spawn::create(tf::MoveBy::create(0.8f, tf::Vec2(0, -1)), tf::RotateBy::create(0.8f, -1)),
        tf::Spawn::create(tf::MoveBy::create(1.6f, tf::Vec2(0, -2)), tf::RotateBy::create(1.6f, 2)),
        tf::Spawn::create(tf::MoveBy::create(0.8f, tf::Vec2(0, 3)), tf::RotateBy::create(0.8f, -1)))));
}
