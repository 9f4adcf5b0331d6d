// The home scene.
#include "home/HomeScene.h"

#include <new>

#include "frame/MakeNode.h"
#include "battle/ChallengeLayer.h"
#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SignInManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/AdsViewManager.h"
#include "frame/HouseAdViews.h"
#include "frame/QorUtils.h"
#include "home/LotteryRewardDialog.h"
#include "home/PersonLayer.h"
#include "home/QuitGameDialog.h"
#include "home/RateUsDialogC.h"
#include "home/RewardRules.h"
#include "home/SignInDialog.h"
#include "home/TabUiControl.h"
#include "home/TopBarLayer.h"
#include "level/LevelLayer.h"
#include "myad/FunctionLibrary.h"
#include "shop/ShopStore.h"

namespace {

constexpr int kDialogZ = 101;
constexpr int kQuitZ = 1001;
constexpr int kTopBarZ = 10;
constexpr int kTopBarOverShopZ = 100;

void addParticle(tf::Node* parent, const char* file, const tf::Vec2& position, int z) {
    tf::ParticleSystem* particles = tf::ParticleSystem::create(file);
    if (!particles) {
        TF_LOGW("HomeScene: no particle effect \"%s\"", file);
        return;
    }
    particles->setPosition(position);
    parent->addChild(particles, z);
}

void creditDiamonds(int amount, const char* reason) {
    GameData* data = GameData::getInstance();
    data->setDiamondNum(data->getDiamondNum() + amount, "GET_SCENE", reason);
    tf::NotificationCenter::getInstance()->postNotification("diamond_up", tf::Integer::create(amount));
}

}  // namespace

HomeScene::HomeScene() = default;

HomeScene::~HomeScene() {
    GameData::getInstance()->setIsMainSceneLoaded(false);
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->removeObserver(this, "medal");
    centre->removeObserver(this, "notification_shopstore");
}

bool HomeScene::init() {
    if (!CSceneEx::init()) return false;
    m_enteredBefore = false;
    scheduleOnce(&HomeScene::onLogin, 0.2f);
    GameData::getInstance()->setIsMainSceneLoaded(true);
    if (!initView()) return false;
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &HomeScene::onPersonNotified, "medal");
    centre->addObserver(this, &HomeScene::onShopStore, "notification_shopstore");
    return true;
}

bool HomeScene::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_bg = tf::Sprite::create("img/challenge_bg.jpg");
    if (m_bg) {
        m_bg->setPosition(win.width / 2, win.height / 2);
        const tf::Size size = m_bg->getContentSize();
        if (size.width > 0 && size.height > 0)
            m_bg->setScale(win.width / size.width, win.height / size.height);
        addChild(m_bg, -1);
    }
    addParticle(this, "particle/home_bg_heart.plist", tf::Vec2(win.width / 2, win.height / 2), 0);
    addParticle(this, "particle/home_bg_1.plist", tf::Vec2(win.width / 2, win.height / 2), 0);
    addParticle(this, "particle/home_bg_bubble.plist", tf::Vec2(win.width / 2, win.height * 0.1f), 1);

    m_topBar = qor_MakeNode<TopBarLayer>();
    if (m_topBar) {
        m_topBar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_topBar->setPosition(win.width / 2, win.height - m_topBar->getContentSize().height);
        addChild(m_topBar, kTopBarZ);
    }

    m_personLayer = qor_MakeNode<PersonLayer>();
    m_challengeLayer = qor_MakeNode<ChallengeLayer>();
    m_levelLayer = qor_MakeNode<LevelLayer>();
    m_shopStore = qor_MakeNode<ShopStore>();
    if (!m_personLayer || !m_challengeLayer || !m_levelLayer || !m_shopStore) {
        TF_LOGE("HomeScene: a tab page could not be built");
        return false;
    }
    m_shopStore->setName("noInitView");
    addChild(m_personLayer, 0);
    addChild(m_challengeLayer, 0);
    addChild(m_levelLayer, 0);
    addChild(m_shopStore, 0);

    // Handed to the tab bar, which keeps it; it stays an invisible full-window node.
    tf::Scale9Sprite* mask =
        tf::Scale9Sprite::createWithSpriteFrameName("bg_white.9.png", tf::Rect(10, 10, 30, 30));
    if (mask) {
        mask->setColor(tf::Color3B::BLACK);
        mask->setContentSize(win);
        mask->setPosition(win.width / 2, win.height / 2);
        mask->setOpacity(0);
        addChild(mask, 2);
    }

    FunctionLibrary* library = FunctionLibrary::getInstance();
    const bool tall = library && library->isDeviceIPhoneX();
    const float iconHeight = tall ? 107.0f : 77.0f;
    const float barHeight = tall ? 163.0f : 133.0f;
    struct TabPictures {
        const char* first;
        const char* second;
        tf::Node* page;
    };
    const TabPictures pictures[4] = {
        {"shopstore/share08.png", "shopstore/share08.png", m_shopStore},
        {"menu/muisc_enable.png", "menu/muisc_disable.png", m_levelLayer},
        {"menu/challenge_enable.png", "menu/challenge_disable.png", m_challengeLayer},
        {"menu/setting_enable.png", "menu/setting_disable.png", m_personLayer},
    };
    auto* records = new (std::nothrow) STabBtnData[4];
    if (!records) return false;
    for (int i = 0; i < 4; ++i) {
        records[i].firstPicture = pictures[i].first;
        records[i].secondPicture = pictures[i].second;
        records[i].page = pictures[i].page;
        records[i].highlight = qor_CreateSprite("menu/highlight.png", false);
        records[i].iconHeight = iconHeight;
    }
    m_tabBar = TabUiControl::create(records, 4, win.width, barHeight,
                                    qor_CreateSprite("img/home/tab_bg.png", false), "notify_dot.png", mask);
    if (!m_tabBar) {
        TF_LOGE("HomeScene: the tab bar could not be built");
        return false;
    }
    m_tabBar->m_beginCallback = [this](int index) { onTabBeginActived(index); };
    m_tabBar->m_endCallback = [this](int index) { onTabEndActived(index); };
    addChild(m_tabBar, 2);
    m_tabBar->ActiveTab(TAB_SONGS, false);

    SongRecordManager* songRecords = SongRecordManager::getInstance();
    songRecords->setFormScene("");
    songRecords->setFromType("");
    return true;
}

void HomeScene::onEnter() {
    GameData::getInstance()->setBannterAdsVisible(false);
    CSceneEx::onEnter();
    if (m_enteredBefore) {
        if (m_topBar) m_topBar->updateView();
        switch (m_tabBar ? m_tabBar->getActiveIndex() : -1) {
            case TAB_SONGS:
                if (m_levelLayer) m_levelLayer->updateView();
                break;
            case TAB_BATTLE:
                if (m_challengeLayer) m_challengeLayer->updateView();
                break;
            case TAB_PERSON:
                if (m_personLayer) m_personLayer->updatePersonInfo(0.0f);
                break;
            default:
                break;
        }
    }
    m_enteredBefore = true;
}

void HomeScene::onExit() {
    unscheduleAllCallbacks();
    stopAllActions();
    CSceneEx::onExit();
}

void HomeScene::onLogin(float) {
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->postNotification("medal");
    centre->postNotification("song_list");
    centre->postNotification("notification_shopstore");
    // A card already open (one opened with the scene) is today's card.
    if (SignInManager::getInstance()->hasSignInToday() || getChildByName("signin")) return;
    openSignInCard(this);
}

void HomeScene::openSignInCard(HomeScene* host) {
    if (!host) return;
    auto* card = new (std::nothrow) SignInCDialog();
    if (!card) return;
    if (!card->init()) {
        delete card;
        return;
    }
    card->autorelease();
    card->setConfirmCallback([host](tf::Ref* sender) { host->onSignInCallback(sender); });
    host->addChild(card, kDialogZ, "signin");
}

void HomeScene::onSignInCallback(tf::Ref* sender) {
    SignInManager* signIn = SignInManager::getInstance();
    // One sign-in and one reward a day: a card confirmed after today's sign-in credits nothing.
    if (signIn->hasSignInToday()) {
        TF_LOGW("HomeScene: today's sign-in is taken already; the card's reward is not credited again");
        return;
    }
    signIn->signIn();
    // Only the card carries a reward; any other sender gives none.
    auto* card = dynamic_cast<SignInDialog*>(sender);
    if (!card) return;
    const int amount = card->getRewardVal();
    GameData* data = GameData::getInstance();
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const int kind = card->getSignInRewardType();
    switch (kind) {
        case SIGN_IN_REWARD_GOLD:
            data->setGoldNum(data->getGoldNum() + amount, "GET_SCENE", "SIGN_IN");
            tf::NotificationCenter::getInstance()->postNotification("gold_up", tf::Integer::create(amount));
            break;
        case SIGN_IN_REWARD_DIAMOND:
            creditDiamonds(amount, "SIGN_IN");
            break;
        case SIGN_IN_REWARD_BOX:
            if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene()) {
                if (LotteryRewardDialog* box = LotteryRewardDialog::create(
                        LOTTERY_REWARD_DIAMOND, amount, tf::Vec2(win.width / 2, win.height * 0.54f), false)) {
                    tf::RefPtr<HomeScene> self(this);
                    box->setOnFinishCallback([self](tf::Ref* finished) { self->onBoxCollected(finished); });
                    scene->addChild(box, kDialogZ, "dialog_lottery");
                }
            }
            break;
        default:
            break;
    }
    // The medals count every day ever signed in.
    if (const int medal = signInMedalFor(signIn->getSignInDays()))
        MedalsManager::getInstance()->setEnable(medal, true);
    tf::NotificationCenter::getInstance()->postNotification("medal");
    SongManager::getInstance()->playEffect("audio/sign_in.mp3", false);
    if (kind != SIGN_IN_REWARD_BOX) offerSignInRating();
}

void HomeScene::offerSignInRating() {
    if (SignInManager::getInstance()->getContinuousSignInDays() < 2) return;
    if (!RateUsDialogC::shouldShow(RATE_TYPE_SIGN_IN)) return;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (RateUsDialogC* rate = scene ? create_rate_dialog(RATE_TYPE_SIGN_IN) : nullptr)
        scene->addChild(rate, kDialogZ);
}

void HomeScene::onBoxCollected(tf::Ref* sender) {
    auto* box = dynamic_cast<LotteryRewardDialog*>(sender);
    if (!box) return;
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3", false);
    creditDiamonds(box->getRewardCount(), "SIGN_IN_BOX");
    offerSignInRating();
}

void HomeScene::onTabBeginActived(int index) {
    const float winWidth = tf::Director::getInstance()->getWinSize().width;
    switch (index) {
        case TAB_SHOP:
            if (m_shopStore) {
                if (m_shopStore->getName() == "noInitView") {
                    m_shopStore->initView();
                    m_shopStore->setName("initView");
                } else {
                    m_shopStore->initSchedule();
                }
                m_shopStore->updateView(false);
            }
            if (m_topBar) {
                m_topBar->setLocalZOrder(kTopBarOverShopZ);
                m_topBar->setVisible(true);
                m_topBar->setPositionX(winWidth / 2);
            }
            break;
        case TAB_SONGS:
        case TAB_BATTLE:
            if (m_topBar) {
                m_topBar->setLocalZOrder(kTopBarZ);
                m_topBar->setVisible(true);
                m_topBar->setPositionX(winWidth / 2);
            }
            if (m_shopStore) m_shopStore->initUnschedule();
            break;
        case TAB_PERSON:
            if (m_topBar) {
                m_topBar->setLocalZOrder(kTopBarZ);
                m_topBar->setVisible(false);
                m_topBar->setPositionX(-winWidth / 2);
            }
            if (m_shopStore) m_shopStore->initUnschedule();
            break;
        default:
            break;
    }
}

void HomeScene::onTabEndActived(int index) {
    if (index == TAB_PERSON && m_personLayer) m_personLayer->updatePersonInfo(0.0f);
    if (index == TAB_BATTLE && m_challengeLayer) m_challengeLayer->updateView();
}

void HomeScene::onPersonNotified(tf::Ref*) {
    if (m_tabBar) m_tabBar->notifyTab(TAB_PERSON, MedalsManager::getInstance()->hasMedalToRecieve());
}

void HomeScene::onShopStore(tf::Ref*) {
    if (m_tabBar) m_tabBar->notifyTab(TAB_SHOP, GameData::getInstance()->getFreeGoods());
}

void HomeScene::onkeyBack() {
    tf::Scene* running = tf::Director::getInstance()->getRunningScene();
    if (running) {
        for (const char* name : {"battleLoading", "fullad", "quit", "unlock", "purchase_diamond",
                                 "purchase_gold", "dialog_rate"}) {
            if (tf::Node* found = running->getChildByName(name)) {
                found->removeFromParent();
                return;
            }
        }
    }
    // The box reward and the sign-in card cannot be dismissed with the back key.
    if (getChildByName("dialog_lottery") || getChildByName("signin")) return;
    QuitGameDialog* quit = qor_MakeNode<QuitGameDialog>();
    if (!quit) return;
    quit->setConfirmCallback([](tf::Ref*) { tf::Director::getInstance()->end(); });
    addChild(quit, kQuitZ, "quit");
}

bool HomeScene::onDiamond() {
    if (!m_tabBar || m_tabBar->getActiveIndex() != TAB_SHOP || !m_shopStore) return false;
    m_shopStore->setContentOffsetForTemplate("diamondTop");
    return true;
}

bool HomeScene::onGold() {
    if (!m_tabBar || m_tabBar->getActiveIndex() != TAB_SHOP || !m_shopStore) return false;
    m_shopStore->setContentOffsetForTemplate("goldTop");
    return true;
}

void HomeScene::onSongListNotified() {
    if (!m_tabBar) return;
    bool show = SongRecordManager::getInstance()->hasSongUnlockNotPlayed();
    if (!show)
        show = LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(
            LevelInfoManager::getInstance()->getLevelNum());
    m_tabBar->notifyTab(TAB_SONGS, show);
}

void HomeScene::onSongsInfoPrint() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    auto* rate = scene ? new (std::nothrow) RateUsDialogC() : nullptr;
    if (!rate) return;
    if (!rate->init()) {
        delete rate;
        return;
    }
    rate->autorelease();
    scene->addChild(rate, kDialogZ);
}

void HomeScene::onAdsShow(float) {
    InterstitialAdsView* view = InterstitialAdsView::create(AdsViewManager::getInstance()->getNextFullAds());
    if (!view) return;
    m_adsView = view;
    addChild(view, kDialogZ, "fullad");
    view->show();
}

void HomeScene::onMerryChrismasCallback(tf::Ref* sender) {
    auto* host = dynamic_cast<HomeScene*>(sender);
    if (!host) return;
    host->removeChildByName("MerryChrismasLayer");
    if (SignInManager::getInstance()->hasSignInToday()) return;
    openSignInCard(host);
}
