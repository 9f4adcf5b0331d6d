// The result screen after its count-up: the song list and its rows, the video unlock, the home, next,
// replay and like buttons, the level-up badge and the rating prompt.
#include <algorithm>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "data/ToturialManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TableView.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "frame/SceneRoutes.h"
#include "frame/qorUITableView.h"
#include "game/GameOverLinks.h"
#include "game/GameOverScene.h"
#include "game/GameOverSongItem.h"
#include "game/LikeButton.h"
#include "game/RecommondSongSelectItem.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr int kRowTag = 1;
constexpr int kEmptyRowTag = 7;
constexpr int kTutorialHomeStep = 6;
const tf::Size kRowSize(666, 127);

void stopPreview() {
    SongManager* songs = SongManager::getInstance();
    if (songs->getIsInListen()) songs->stopPlaySong();
}

void trackUnlock(const char* event, int songId) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, "reward_scenario;reward_song",
                                                                     "unlocksong;" + std::to_string(songId));
}

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

}  // namespace

void GameOverScene::buildButtons() {
    const tf::Size win = winSize();
    const float t = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 70 : 0;
    const float barMid = m_bottomBar->getContentSize().height / 2;

    m_homeBtn = MySprite::createWithSpriteFrameName(
        "over/btn_1.png", [this](tf::Ref* s) { onHomeClick(s); }, CLICK_EFFECT_SCALE);
    if (!m_homeBtn)
        m_homeBtn = MySprite::createEmpty(tf::Size(97, 106), [this](tf::Ref* s) { onHomeClick(s); });
    m_homeBtn->setIsOnlyOnceClick(true);
    m_homeBtn->setContentSize(tf::Size(97, 106));
    if (tf::Sprite* icon = qor_CreateSprite("over/home.png")) {
        if (tf::Texture2D* house = tf::TextureCache::getInstance()->addImage("img/over/house.png"))
            icon->setTexture(house);
        icon->setPosition(97 / 2.0f, 106 / 2.0f);
        m_homeBtn->addChild(icon);
    }
    m_homeBtn->setPosition(win.width / 2 - 230, barMid);
    m_bottomBar->addChild(m_homeBtn);

    m_nextBtn = MySprite::createEmpty(
        tf::Size(309, 100), [this](tf::Ref* s) { onNextClick(s); }, CLICK_EFFECT_SCALE);
    const tf::Size next = m_nextBtn->getContentSize();
    if (tf::Scale9Sprite* face = qor_CreateScale9Sprite("img/over/js_btn_next.png", next)) {
        face->setCapInsets(tf::Rect(47, 47, 1, 1));
        face->setContentSize(next);
        face->setPosition(next.width / 2, next.height / 2);
        m_nextBtn->addChild(face);
    }
    tf::Sprite* video = qor_CreateSprite("song/video.png");
    video->setPosition(video->getContentSize().width / 2 + 50, next.height / 2);
    m_nextBtn->addChild(video);
    m_nextVideoIcon = video;
    if (MultiLangLabelTTF* label = MultiLangLabelTTF::create(
            "btn_next", 42, tf::Size(170, 90), tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER)) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(170 / 2.0f + 100, next.height / 2);
        m_nextBtn->addChild(label);
        m_nextLabel = label;
    }
    m_nextPointer = buildNextPointer();
    m_nextPointer->setPosition(next.width / 2, next.height / 2);
    m_nextBtn->addChild(m_nextPointer);
    m_nextBtn->setPosition(win.width / 2, barMid);
    m_bottomBar->addChild(m_nextBtn);

    m_replayBtn = MySprite::createWithSpriteFrameName(
        "over/btn_1.png", [this](tf::Ref* s) { onReplayClick(s); }, CLICK_EFFECT_SCALE);
    if (!m_replayBtn)
        m_replayBtn = MySprite::createEmpty(tf::Size(97, 106), [this](tf::Ref* s) { onReplayClick(s); });
    m_replayBtn->setIsOnlyOnceClick(true);
    m_replayBtn->setContentSize(tf::Size(97, 106));
    tf::Sprite* replayIcon = qor_CreateSprite("over/replay.png");
    replayIcon->setPosition(97 / 2.0f, 106 / 2.0f);
    m_replayBtn->addChild(replayIcon);
    if (m_CrownNum > 2) {
        if (tf::Texture2D* endless =
                tf::TextureCache::getInstance()->addImage("img/over/sel_btn_wuxian.png")) {
            m_replayBtn->setTexture(endless);
            m_replayBtn->setContentSize(tf::Size(97, 106));
        }
        replayIcon->setVisible(false);
    }
    m_replayBtn->setName("replay");
    m_replayBtn->setPosition(win.width / 2 + 230, barMid);
    m_bottomBar->addChild(m_replayBtn);

    LikeButton* like = LikeButton::create(m_Record && m_Record->getIsLiked(), "js_love_l.png", "js_love.png");
    if (like) {
        like->setIsLikeUpdateCallback([this](tf::Ref* s, bool liked) { onLikeUpdated(s, liked); });
        like->setPosition(win.width * 0.92f, win.height * 0.915f - t);
        addChild(like, 1);
        like->setVisible(false);
        m_likeBtn = like;
    }
    m_homeBtn->setVisible(false);
    m_nextBtn->setVisible(false);
    m_replayBtn->setVisible(false);
}

tf::Node* GameOverScene::buildNextPointer() {
    tf::Node* pointer = tf::Node::create();
    if (tf::Sprite* ring = qor_CreateSprite("img/over/js_arrowquan.png")) {
        ring->setOpacity(0);
        pointer->addChild(ring);
        ring->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::DelayTime::create(0.75f), tf::FadeTo::create(0.0f, 255),
            tf::Spawn::create(tf::ScaleTo::create(0.75f, 3.0f), tf::FadeOut::create(0.75f)),
            tf::ScaleTo::create(0.0f, 1.0f))));
    }
    if (tf::Sprite* arrow = qor_CreateSprite("img/over/js_arrow.png")) {
        arrow->setAnchorPoint(tf::Vec2(0.0f, 1.0f));
        arrow->setPosition(25, -25);
        pointer->addChild(arrow);
        arrow->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::MoveTo::create(0.75f, tf::Vec2(0, 0)), tf::MoveTo::create(0.75f, tf::Vec2(25, -25)))));
    }
    return pointer;
}

void GameOverScene::showVideoRewards(float) {
    buildSongTable();
    pickNextSong();
    showBottomButtons();
}

void GameOverScene::buildSongTable() {
    const tf::Size win = winSize();
    const float expY = m_rewardPills.empty() ? win.height * 0.65f : m_rewardPills.front()->getPositionY();
    const float expHeight = m_rewardPills.empty() ? 0 : m_rewardPills.front()->getContentSize().height;
    const float barY = m_bottomBar->getPositionY();
    const float barHeight = m_bottomBar->getContentSize().height;
    const float length = expY - barY - (expHeight / 2 + 20) - (barHeight / 2 + 20);

    std::vector<GameOverRules::ListCandidate> catalogue;
    std::vector<SongRecordModel*> records;
    SongRecordManager* manager = SongRecordManager::getInstance();
    SongRecordModel* const* all = manager->getRecords();
    for (int i = 0; all && i < manager->getRecordCount(); ++i) {
        if (!all[i]) continue;
        records.push_back(all[i]);
        catalogue.push_back({all[i]->getUnlockType(), all[i]->getUnlockVal(), all[i]->getIsUnlcoked()});
    }
    m_songList.clear();
    for (int index : GameOverRules::resultSongList(catalogue, [](int low, int high) {
             return tf::Random::getInstance()->nextIntInRange(low, high);
         })) {
        m_songList.push_back(records[index]);
    }

    if (length <= 0) {
        TF_LOGW("GameOverScene: no room for the song list");
        return;
    }
    m_songTable = qorUITableView::create(tf::Size(win.width, length), tf::Size(win.width, 138), true);
    if (!m_songTable) return;
    m_songTable->setPosition(win.width / 2, barY + barHeight / 2 + 20 + length / 2);
    addChild(m_songTable, 1);
    m_songTable->setCellProcessCallback(
        tf::CallFuncN::create([this](tf::Node* cell) { _cellProcess(cell); }));
    m_songTable->cellCount = static_cast<std::uint32_t>(m_songList.size());
    m_songTable->reloadData();
}

void GameOverScene::pickNextSong() {
    SongRecordModel* followUp =
        SongRecordManager::getInstance()->getRecord(GameOverRules::kFirstFollowUpSongId);
    const bool first = GameData::getInstance()->GetPlayIndexCount() == 1;
    m_nextSong = GameOverRules::nextSong(GameData::getInstance()->GetPlayIndexCount(), m_songList, followUp);
    if (!m_nextSong) {
        m_nextBtn->setVisible(false);
        return;
    }
    const float middle = m_nextBtn->getContentSize().width / 2;
    m_nextBtn->setVisible(true);
    if (first) {
        m_nextVideoIcon->setVisible(false);
        if (m_nextLabel) m_nextLabel->setPositionX(middle);
        m_nextPointer->setVisible(true);
        return;
    }
    const bool locked = !m_nextSong->getIsUnlcoked();
    m_nextVideoIcon->setVisible(locked);
    if (!locked && m_nextLabel) m_nextLabel->setPositionX(middle);
    m_nextPointer->setVisible(false);
}

void GameOverScene::_cellProcess(tf::Node* node) {
    if (!m_songTable) return;
    tf::Node* cell = node ? node : m_songTable->addCell();
    if (!cell) return;
    const ssize_t index = m_songTable->getCurrentIndex();
    tf::Node* content = cell->getChildByName("content");
    if (index >= 0 && index < static_cast<ssize_t>(m_songList.size())) {
        SongRecordModel* song = m_songList[static_cast<size_t>(index)];
        if (content && content->getTag() == kRowTag) {
            if (auto* row = dynamic_cast<RecommondSongSelectItem*>(content)) {
                row->updateRecord(song);
                return;
            }
        }
        if (content) cell->removeChild(content);
        RecommondSongSelectItem* row = RecommondSongSelectItem::create(song, kRowSize);
        if (!row) return;
        row->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        row->setPosition(cell->getContentSize().width / 2, 0);
        row->setSongSelectCallback(
            [this](tf::Ref* s, SongRecordModel* picked) { _songItemSelect(s, picked); });
        row->setName("content");
        row->setTag(kRowTag);
        cell->addChild(row);
        return;
    }
    if (content) cell->removeChild(content);
    tf::Node* empty = tf::Node::create();
    empty->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    empty->setName("content");
    empty->setTag(kEmptyRowTag);
    cell->addChild(empty);
}

void GameOverScene::_songItemSelect(tf::Ref*, SongRecordModel* song) {
    // The tap that ends a drag of the list is no choice.
    if (m_songTable && m_songTable->getTableView()->isTouchMoved()) return;
    unlockSong(song);
}

void GameOverScene::unlockSong(SongRecordModel* song) {
    if (!song) return;
    SongRecordManager* records = SongRecordManager::getInstance();
    if (song->getIsUnlcoked() || song->getUnlockVal() == 0) {
        records->saveUnlock(song->getID(), true);
        records->startGamePlay(song->getID(), false);
        return;
    }
    trackUnlock("ad_reward_click", song->getID());
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        stopPreview();
        trackUnlock("ad_reward_show", song->getID());
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    }
    m_pendingUnlock = song->getID();
    tf::RefPtr<GameOverScene> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [self](tf::Ref*) {
            const int id = self->m_pendingUnlock;
            SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
            SongRecordManager* manager = SongRecordManager::getInstance();
            manager->saveUnlock(id, true);
            manager->setFromType("ad");
            manager->startGamePlay(id, false);
            trackUnlock("ad_reward_given", id);
        },
        [](tf::Ref*) {}, "OVER_SONG_FAIL", "OVER_SONG");
}

void GameOverScene::onHomeClick(tf::Ref*) {
    ToturialManager* tutorial = ToturialManager::getInstance();
    if (GameData::getInstance()->getIsOpenAppFirstTime() != 0 && !tutorial->isToturial(kTutorialHomeStep))
        tutorial->setToturial(kTutorialHomeStep, true);
    stopPreview();
    SongManager::getInstance()->playClickEffect();
    tf::Scene* home = SceneRoutes::createHomeScene();
    if (!home) return;
    const tf::Size win = winSize();
    if (tf::Scale9Sprite* cover =
            tf::Scale9Sprite::createWithSpriteFrameName("bg_white.9.png", tf::Rect(10, 10, 30, 30))) {
        cover->setColor(tf::Color3B::BLACK);
        cover->setContentSize(win);
        cover->setPosition(win.width / 2, win.height / 2);
        cover->setOpacity(180);
        home->addChild(cover, kDialogZ);
        cover->runAction(tf::Sequence::create(tf::FadeOut::create(0.3f), tf::RemoveSelf::create()));
    }
    tf::Director::getInstance()->replaceScene(home);
}

void GameOverScene::onNextClick(tf::Ref*) {
    stopPreview();
    SongManager::getInstance()->playClickEffect();
    if (m_nextSong) unlockSong(m_nextSong);
}

void GameOverScene::onReplayClick(tf::Ref*) {
    stopPreview();
    SongManager::getInstance()->playClickEffect();
    if (!m_Record) return;
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setFromType("replay");
    records->startGamePlay(m_Record->getID(), false);
}

void GameOverScene::onLikeUpdated(tf::Ref*, bool liked) {
    if (!m_Record) return;
    m_Record->setIsLiked(liked);
    SongRecordManager::getInstance()->saveIsLike(m_Record->getID(), liked);
    if (liked && m_likeBtn) m_likeBtn->stopAllActions();
}

void GameOverScene::popButton(tf::Node* button, bool fromTransparent) {
    if (!button) return;
    if (fromTransparent) button->setOpacity(0);
    button->runAction(
        tf::Sequence::create(tf::Spawn::create(tf::FadeIn::create(0.15f), tf::ScaleTo::create(0.15f, 1.2f)),
                             tf::ScaleTo::create(1.0f, 1.0f)));
}

void GameOverScene::showBottomButtons() {
    const int played = GameData::getInstance()->GetPlayIndexCount();
    if (played > 1) {
        m_homeBtn->setVisible(true);
        popButton(m_homeBtn, true);
    }
    if (m_nextSong) {
        m_nextBtn->setVisible(true);
        if (played != 1) popButton(m_nextBtn, true);
    }
    if (played > 1) {
        m_replayBtn->setVisible(true);
        popButton(m_replayBtn, false);
    }
    if (m_likeBtn) {
        m_likeBtn->setVisible(true);
        popButton(m_likeBtn, false);
    }
    if (m_isLevelUp) startLevelUp();

    GameOverLinks& links = GameOverLinks::get();
    GameOverRules::RateOccasion occasion;
    occasion.levelUp = m_isLevelUp;
    occasion.gamesPlayed = GameData::getInstance()->getTotalTimesSongPlayed();
    occasion.crownNum = m_CrownNum;
    occasion.playLevelGame = GameData::getInstance()->getIsPlayLevelGame();
    const GameOverRules::RatePrompt prompt =
        GameOverRules::ratePrompt(occasion, links.rateShouldShow, links.rateIsIgnore);
    if (prompt == GameOverRules::RatePrompt::Delayed) {
        m_isRateShow = true;
        scheduleOnce(&GameOverScene::onDelayShowRateDialog, 0.3f);
    } else if (prompt == GameOverRules::RatePrompt::AtOnce && links.createRateDialog) {
        if (tf::Node* rate = links.createRateDialog(nullptr)) {
            addToRunningScene(rate);
            rate->setLocalZOrder(kDialogZ);
        }
    }
}

void GameOverScene::onDelayShowRateDialog(float) {
    GameOverLinks& links = GameOverLinks::get();
    if (!links.createRateDialog) return;
    if (tf::Node* rate =
            links.createRateDialog([] { GameData::getInstance()->setBannterAdsVisible(true); })) {
        addToRunningScene(rate);
        rate->setLocalZOrder(kDialogZ);
    }
}

void GameOverScene::showRecommendSong(float) {
    if (!m_RecommendSong) return;
    const bool discounted = tf::Random::getInstance()->nextInt() % 10 > 6;
    GameOverSongItem* card = GameOverSongItem::create(m_RecommendSong, discounted);
    if (!card) return;
    card->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    card->setPosition(winSize().width / 2, winSize().height * 0.328f);
    addChild(card, 1);
}

void GameOverScene::onShowDiamondRewardFinish(tf::Ref*) {
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    GameData* data = GameData::getInstance();
    data->setDiamondNum(data->getDiamondNum() + m_RewardDiamond, "GET_SCENE", "OVER_REWARD");
    tf::NotificationCenter::getInstance()->postNotification("diamond_up",
                                                            tf::Integer::create(m_RewardDiamond));
    if (m_isLevelUp) {
        scheduleOnce(&GameOverScene::onLevelUp, 0.5f);
        return;
    }
    GameOverLinks& links = GameOverLinks::get();
    if (data->getTotalTimesSongPlayed() >= 3 && m_CrownNum >= 2 && links.rateShouldShow &&
        links.rateShouldShow())
        scheduleOnce(&GameOverScene::onDelayShowRateDialog, 1.0f);
}

void GameOverScene::onRandomClick(tf::Ref*) {
    SongManager::getInstance()->playClickEffect();
    SongRecordModel* song = SongRecordManager::getInstance()->getRandomSongForPlay();
    if (!song) song = m_Record;
    if (song) SongRecordManager::getInstance()->startGamePlay(song->getID(), false);
}
