// The result screen's view, its score count-up, the stars or crowns won, the reward row, the level-up and
// the screen's life on stage.
#include "game/GameOverScene.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "data/ToturialManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "game/GameOverDataManager.h"
#include "game/GameOverLinks.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr const char* kBackground = "img/over_bg.jpg";
constexpr const char* kMarkArmatureFile = "animation/overstar/NewAnimation.ExportJson";
constexpr const char* kNumberFont = "fonts/arial.ttf";
constexpr float kMarkInterval = 0.3f;
constexpr int kTallScreenShift = 70;
constexpr int kTutorialLevelUpStep = 6;

void post(const char* name, int value) {
    tf::NotificationCenter::getInstance()->postNotification(name, tf::Integer::create(value));
}

void post(const char* name) { tf::NotificationCenter::getInstance()->postNotification(name); }

std::string plusText(int value) { return "+" + std::to_string(value); }

}  // namespace

GameOverScene::~GameOverScene() {
    GameData::getInstance()->setBannterAdsVisible(false);
    tf::TextureCache::getInstance()->removeTextureForKey(kBackground);
}

bool GameOverScene::init() {
    if (!CSceneEx::init()) return false;
    copyHandOff();
    tf::TextureCache::getInstance()->addImage(kBackground);
    GameData* data = GameData::getInstance();
    data->setTotalTimesSongPlayed(data->getTotalTimesSongPlayed() + 1);
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kMarkArmatureFile);
    SongRecordManager::getInstance()->setFormScene("settlement");
    buildView();
    const GameOverRules::CountUpPace pace = GameOverRules::countUpPace(m_Score);
    m_shownScore = 0;
    m_countStep = pace.step;
    schedule(&GameOverScene::onScoreUpdate, pace.interval);
    sendAnalytics();
    return true;
}

void GameOverScene::copyHandOff() {
    GameOverDataManager* run = GameOverDataManager::getInstance();
    m_isFromFirstSong = run->getIsFromFirstSong();
    m_isTaskSong = run->getIsTaskSong();
    m_Record = run->getRecord();
    m_Score = run->getScore();
    m_Tiles = run->getTiles();
    m_CrownNum = run->getCrownNum();
    m_RewardGold = run->getRewardGold();
    m_RewardDiamond = run->getRewardDiamond();
    m_RewardEXP = run->getRewardEXP();
    m_isLevelUp = run->getIsLevelUp();
    m_isNewRecord = run->getIsNewRecord();
    m_levelUpGold = run->getLevelUpGold();
    m_levelUpDiamond = run->getLevelUpDiamond();
    m_isRateShow = false;
    m_RecommendSong = nullptr;
}

void GameOverScene::buildView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const float t = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? kTallScreenShift : 0;

    if (tf::Sprite* bg = qor_CreateSprite(kBackground)) {
        bg->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        bg->setPosition(win.width / 2, win.height);
        addChild(bg, -1);
    }
    if (GameOverLinks::get().createTopBar) m_topBar = GameOverLinks::get().createTopBar();
    if (m_topBar) {
        m_topBar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_topBar->setPosition(win.width / 2, win.height - m_topBar->getContentSize().height);
        addChild(m_topBar, 1);
    } else {
        TF_LOGW("GameOverScene: no top bar to show");
    }
    m_bottomBar = tf::Node::create();
    m_bottomBar->setContentSize(tf::Size(win.width, 106));
    m_bottomBar->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_bottomBar->setPosition(win.width / 2, 238);
    addChild(m_bottomBar, 2);

    const float top = win.height * 0.915f - t;
    buildTitle(top);
    buildMarks(win.height * 0.82f - t);

    m_scoreLabel = tf::LabelAtlas::create("0", "img/number/over_score.png", 56, 73, '0');
    if (m_scoreLabel) {
        m_scoreLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_scoreLabel->setPosition(win.width / 2, win.height * 0.72f - t);
        addChild(m_scoreLabel);
    }
    if (m_isNewRecord) {
        m_bestBadge = tf::Sprite::createWithSpriteFrameName("over/best.png");
        if (m_bestBadge) {
            m_bestBadge->setPosition(win.width / 2 + 140, win.height * 0.72f - t + 27);
            addChild(m_bestBadge);
        }
    }
    buildRewardRow(win.height * 0.65f - t);
    buildButtons();
}

void GameOverScene::buildTitle(float top) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const std::string title = m_Record ? m_Record->getTitle() : std::string();
    if (tf::Label* label =
            tf::Label::createWithTTF(title, MultiLanguageManager::getInstance()->getLanguageFont(), 42)) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(win.width / 2, top);
        label->setName("title");
        addChild(label);
    }
    if (tf::Sprite* line = tf::Sprite::createWithSpriteFrameName("over/title_line.png")) {
        line->setPosition(win.width / 2, top - 50);
        addChild(line);
    }
}

void GameOverScene::buildMarks(float y) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const GameOverRules::WonMarks marks = GameOverRules::wonMarks(m_CrownNum);
    tf::Sprite* crown = qor_CreateSprite("over/crown.png");
    const float v = (crown ? crown->getContentSize().width : 0.0f) + 25;
    const float x0 = (win.width - 3 * v) / 2;
    const char* slotFrame = marks.crowns ? "over/crown_disable.png" : "over/star_disable.png";
    for (int i = 0; i < 3; ++i) {
        if (tf::Sprite* slot = tf::Sprite::createWithSpriteFrameName(slotFrame)) {
            slot->setPosition(x0 + v * (0.5f + i), y);
            addChild(slot);
            m_slots.push_back(slot);
        }
    }
    if (marks.count <= 0) return;
    for (int i = 0; i < marks.count; ++i) {
        tf::Sprite* mark = tf::Sprite::create();
        mark->setPosition(x0 + v * (0.5f + i), y);
        mark->setTag(marks.crowns ? 1 : 0);
        addChild(mark, 1);
        m_crownNodes.push_back(mark);
        tf::Node* node = mark;
        mark->runAction(tf::Sequence::create(
            tf::DelayTime::create(i * kMarkInterval),
            tf::CallFunc::create([this, node] { onMarkShown(node); }), tf::DelayTime::create(kMarkInterval),
            tf::CallFunc::create([this, node] {
                if (tf::ParticleSystem* flash = tf::ParticleSystem::create("particle/star_flash.plist")) {
                    flash->setAutoRemoveOnFinish(true);
                    flash->setPosition(node->getPosition());
                    addToRunningScene(flash);
                }
            })));
    }
    SongManager::getInstance()->playEffect("audio/star" + std::to_string(marks.count) + ".mp3");
}

void GameOverScene::onMarkShown(tf::Node* mark) {
    tf::Armature* armature = tf::Armature::create("NewAnimation");
    if (!armature) return;
    armature->setPosition(mark->getPosition());
    armature->setName("mark_armature");
    addToRunningScene(armature);
    armature->getAnimation()->play(mark->getTag() != 0 ? "jiesunhuangguan" : "jiesunxingxing");
}

void GameOverScene::addToRunningScene(tf::Node* node) {
    tf::Scene* running = tf::Director::getInstance()->getRunningScene();
    (running ? static_cast<tf::Node*>(running) : this)->addChild(node, 1);
}

void GameOverScene::buildRewardRow(float y) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    for (const GameOverRules::RewardPill& reward :
         GameOverRules::rewardPills(win.width, m_RewardEXP, m_RewardGold, m_RewardDiamond)) {
        tf::Sprite* pill = tf::Sprite::createWithSpriteFrameName("over/exp_bg.png");
        if (!pill) pill = tf::Sprite::create();
        pill->setPosition(reward.x, y);
        addChild(pill);
        m_rewardPills.push_back(pill);
        const tf::Size size = pill->getContentSize();
        if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName(reward.icon)) {
            icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            icon->setPosition(8, size.height / 2 - 20);
            icon->setScale(0.01f);
            icon->setOpacity(0);
            pill->addChild(icon);
            icon->runAction(tf::Sequence::create(
                tf::Spawn::create(tf::FadeIn::create(0.15f), tf::MoveBy::create(0.15f, tf::Vec2(0, 20)),
                                  tf::ScaleTo::create(0.15f, 1.2f)),
                tf::ScaleTo::create(0.15f, 1.0f)));
        }
        tf::Label* label = tf::Label::createWithTTF(plusText(reward.amount), kNumberFont, 30);
        label->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        label->setPosition(size.width - 88, size.height / 2);
        label->setOpacity(0);
        pill->addChild(label);
        m_rewardLabels.push_back(label);
        label->runAction(
            tf::Spawn::create(tf::FadeIn::create(0.2f), tf::MoveBy::create(0.2f, tf::Vec2(78, 0))));
    }
    if (m_RewardDiamond > 0) post("diamond_up", m_RewardDiamond);
    post("level_up", m_RewardEXP);
}

void GameOverScene::sendAnalytics() {
    const std::string name = m_Record ? m_Record->getSongName() : std::string();
    if (name.empty()) return;
    const std::string crowns = std::to_string(m_CrownNum);
    FirebaseAnalyticsService::getInstance()->trackEvent3("SONG_GAME_FINISH", "SONG_NAME;FINISH_STATE",
                                                         name + ";" + crowns);
    ThinkingAnalyticsLibrary* thinking = ThinkingAnalyticsLibrary::getInstance();
    thinking->trackEventByNameAndList("overpage_enter", "song_star;song_name", crowns + ";" + name);
    static const char* const kFirstPages[] = {"newuser_firstoverpage", "newuser_secondoverpage",
                                              "newuser_thirdoverpage"};
    const int played = GameData::getInstance()->GetPlayIndexCount();
    if (played >= 1 && played <= 3) {
        thinking->trackFirstEventByNameAndList(kFirstPages[played - 1], "song_name;song_star",
                                               name + ";" + crowns);
    }
}

void GameOverScene::onScoreUpdate(float) {
    const GameOverRules::CountUpTick tick = GameOverRules::countUpTick(m_shownScore, m_Score, m_countStep);
    if (tick.changed || tick.shown != m_shownScore) {
        m_shownScore = tick.shown;
        if (m_scoreLabel) m_scoreLabel->setString(std::to_string(m_shownScore));
    }
    if (!tick.finished) return;
    unschedule(&GameOverScene::onScoreUpdate);
    m_countUpDone = true;
    showVideoRewards(0);
}

void GameOverScene::startLevelUp() {
    GameOverLinks& links = GameOverLinks::get();
    if (m_topBar && links.setLevelBadgeCallback) {
        links.setLevelBadgeCallback(m_topBar, [this] { showLevelUpDialog(); });
    }
    post("level_add_red");
    addGoldDiamondBeforeLvUpDialog();
    scheduleOnce(&GameOverScene::onLevelUp, 0.3f);
}

void GameOverScene::addGoldDiamondBeforeLvUpDialog() {
    post("diamond_up", m_levelUpDiamond);
    post("gold_up", m_levelUpGold);
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
}

void GameOverScene::onLevelUp(float) { m_isLevelUp = false; }

void GameOverScene::showLevelUpDialog() {
    GameOverLinks& links = GameOverLinks::get();
    if (!links.createLevelUpDialog) {
        TF_LOGW("GameOverScene: no level-up dialog to open");
        return;
    }
    tf::Node* dialog = links.createLevelUpDialog(
        [this](tf::Ref* sender, SongRecordModel* song) { onSongItemSelect(sender, song); },
        [](tf::Ref*) {
            const int level = LevelInfoManager::getInstance()->getLevelNum();
            if (level >= 3 && GameData::getInstance()->getIsOpenAppFirstTime() != 0 &&
                !ToturialManager::getInstance()->isToturial(kTutorialLevelUpStep)) {
                post("toturial_show", kTutorialLevelUpStep);
            }
            // Level 2 asks for a rating at once, whether or not the prompt would show by its own rules.
            GameOverLinks& up = GameOverLinks::get();
            if (level == 2 && up.createRateDialog) {
                tf::Scene* running = tf::Director::getInstance()->getRunningScene();
                tf::Node* rate = up.createRateDialog(nullptr);
                if (running && rate) running->addChild(rate, kDialogZ);
            }
        },
        [] { GameData::getInstance()->setBannterAdsVisible(true); });
    if (!dialog) return;
    addToRunningScene(dialog);
    dialog->setLocalZOrder(kDialogZ);
}

void GameOverScene::onSongItemSelect(tf::Ref*, SongRecordModel* song) {
    if (!song) return;
    SongRecordManager::getInstance()->startGamePlay(song->getID(), false);
}

void GameOverScene::onDialogDestoryCallback() { GameData::getInstance()->setBannterAdsVisible(true); }

void GameOverScene::onEnter() {
    CSceneEx::onEnter();
    GameData* data = GameData::getInstance();
    if (data->getIsFirstGame()) data->setIsFirstGame(false);
    SongManager::getInstance()->playEffect(m_CrownNum <= 0 ? "audio/game_over_fail.mp3"
                                                           : "audio/game_over.mp3");
    data->setBannterAdsVisible(true);
}

void GameOverScene::onExit() {
    m_isLevelUp = false;
    GameOverDataManager::getInstance()->setIsLevelUp(false);
    if (m_topBar && GameOverLinks::get().setLevelBadgeCallback)
        GameOverLinks::get().setLevelBadgeCallback(m_topBar, nullptr);
    post("level_remove_red");
    GameData::getInstance()->setBannterAdsVisible(false);
    SongManager::getInstance()->stopPlaySong();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    for (tf::Node* mark : m_crownNodes) mark->stopAllActions();
    unscheduleAllCallbacks();
    stopAllActions();
    CSceneEx::onExit();
}
