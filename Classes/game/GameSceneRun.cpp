// The playing scene's end of a run: the tutorial, the automatic relive, the relive offer, the booking of
// the run into the player's state, the hand-off record and the change to the result screen.
#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/LevelUpCredit.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "data/ToturialManager.h"
#include "engine/base/SaturatingInt.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/CStrinCfg.h"
#include "game/GameOverDataManager.h"
#include "game/GameOverScene.h"
#include "game/GameReliveDialog.h"
#include "game/GameScene.h"
#include "frame/SceneRoutes.h"
#include "myad/AHAEventsManager.h"
#include "myad/DeviceManager.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr int kDialogZ = 101;
constexpr int kFirstSongTutorialScore = 9;
constexpr int kGoldPerCrown = 5;

// The song whose notes are loaded, or null.
SongModel* loadedSong() {
    SongManager* songs = SongManager::getInstance();
    SongModel* song = songs->getSongByID(songs->getCurSongID());
    return song && !song->getChapters().empty() ? song : nullptr;
}

void trackReward(const char* event) {
    if (SongModel* song = loadedSong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(
            event, "reward_scenario;reward_song", "revive;" + std::to_string(song->getID()));
    }
}

}  // namespace

void GameScene::onGameOver(BlocksLayer* field) {
    if (m_gameOverFlag) return;
    const EGAME_MODE fieldMode = m_blocksLayer ? m_blocksLayer->getGameMode() : GAME_MODE_NORMAL;
    if (getIsFromFirstSong()) {
        if (!ToturialManager::getInstance()->isToturial(0) && m_score <= kFirstSongTutorialScore &&
            !m_skipped) {
            startTutorial();
            return;
        }
        if (!m_skipped && fieldMode != GAME_MODE_BONUS) {
            ++m_relivesUsed;
            if (m_blocksLayer) m_blocksLayer->reliveGame(true);
            return;
        }
        gameOver();
        return;
    }

    GameInitManager* economy = GameInitManager::getInstance();
    if (m_score < economy->getRevivieScoreLeast() || m_relivesUsed >= economy->getReviveMAXTimes() ||
        fieldMode == GAME_MODE_BONUS) {
        gameOver();
        return;
    }
    const std::vector<int>& costs = economy->m_reviveDiamondCost;
    const int cost = m_relivesUsed < static_cast<int>(costs.size()) ? costs[m_relivesUsed] : 0;
    GameReliveDialog* dialog = nullptr;
    // A missing or free price would hand out or take diamonds wrongly: offer the video only.
    if (cost > 0 && GameData::getInstance()->getDiamondNum() >= cost) {
        dialog = GameReliveDialog::create(RELIVE_TYPE_VIDEO_OR_DIAMOND, false);
        if (dialog) dialog->setReliveDiamondCost(cost);
    } else {
        if (cost <= 0)
            TF_LOGW("GameScene: no relive price for relive %d; offering the video only", m_relivesUsed);
        dialog = GameReliveDialog::create(RELIVE_TYPE_VIDEO, false);
    }
    if (!dialog) return;
    dialog->setCurScore(m_score);
    SongRecordModel* record =
        SongRecordManager::getInstance()->getRecord(SongManager::getInstance()->getCurSongID());
    dialog->setRecordScore(record ? record->getBestScore() : 0);
    dialog->setConfirmCallback([this](tf::Ref* sender) { onReliveConfirmed(sender); });
    dialog->setDismissCallback([this](tf::Ref* sender) { onReliveCanceled(sender); });
    if (tf::Scene* running = tf::Director::getInstance()->getRunningScene())
        running->addChild(dialog, kDialogZ);
    FirebaseAnalyticsService::getInstance()->trackEvent("yom_relive_show");
}

void GameScene::onReliveConfirmed(tf::Ref* sender) {
    auto* dialog = dynamic_cast<GameReliveDialog*>(sender);
    if (!dialog) return;
    if (m_blocksLayer) m_blocksLayer->rectifyBlocks();
    if (dialog->getReliveUsedType() == RELIVE_USED_DIAMOND) {
        SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
        GameData* data = GameData::getInstance();
        data->setDiamondNum(data->getDiamondNum() - dialog->getReliveDiamondCost(), "SPEND_REVIVAL",
                            "REVIVAL");
        if (m_blocksLayer) m_blocksLayer->reliveGame(false);
    } else if (dialog->getReliveUsedType() == RELIVE_TYPE_VIDEO) {
        if (!FunctionLibrary::getInstance()->isNetworkConnected()) {
            // The dialog is gone and nothing else could end the run: tell the player, then book it.
            FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
            gameOver();
            return;
        }
        if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) trackReward("ad_reward_show");
        tf::RefPtr<GameScene> self(this);
        VideoAdsHandler::getInstance()->showVideo(
            [self](tf::Ref*) {
                MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
                if (self->m_blocksLayer) self->m_blocksLayer->reliveGame(false);
                trackReward("ad_reward_given");
            },
            [self](tf::Ref*) {
                MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr;
                self->gameOver();
            },
            "yom_relive_1_click_fail", "REVIVAL");
    }
    ++m_relivesUsed;
}

void GameScene::onReliveCanceled(tf::Ref*) { gameOver(); }

void GameScene::onReviveVideoViewed(tf::Ref*) {
    MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
    scheduleOnce(&GameScene::onDelayGameResume, 0.05f);
}

void GameScene::onReviveVideoCanceled(tf::Ref*) {
    MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr;
    scheduleOnce(&GameScene::onDelayGameOver, 0.05f);
}

void GameScene::onDelayGameResume(float) {
    if (m_blocksLayer) m_blocksLayer->reliveGame(false);
}

void GameScene::onDelayGameOver(float) { gameOver(); }

void GameScene::gameOver() {
    if (m_gameOverFlag) return;
    m_gameOverFlag = true;
    SongRecordManager* records = SongRecordManager::getInstance();
    records->finishGamePlay(m_tiles, m_score);
    if (getIsFromFirstSong()) AHAEventsManager::getInstance()->track(m_score < 30 ? 6 : 5);

    GameData* data = GameData::getInstance();
    const int played = m_blocksLayer ? m_blocksLayer->getCurPlayedBlockCount() : m_tiles;
    data->setBestTiles(played);
    data->setBestRate(m_blocksLayer ? m_blocksLayer->getCurPlayedBestSpeed() : 0.0f);
    data->setTotalTiles(tf::saturatingAdd(data->getTotalTiles(), played));
    if (getGameMode() == GAME_MODE_FIRST_SONG) data->setIsFirstSongGuided(true);

    SongRecordModel* record = records->getCurPlaySong();
    if (!record) {
        // Nothing to book the run against: the statistics are kept and the player goes home.
        TF_LOGW("GameScene: the run has no song record; leaving without a result");
        SceneRoutes::replaceWithHome();
        return;
    }
    const bool firstSongPlayed = data->GetPlayIndexCount() == 1;
    const int crowns = record->getCrownCountByTiles(m_tiles);
    const int diamonds = m_diamondsPicked + record->getRewardDiamondByTiles(m_tiles);
    const int experience = firstSongPlayed ? 0 : record->getRewardExpByScore(m_score, m_tiles);
    bool newRecord = false;
    bool levelUp = false;
    LevelUpCredit levelUpCredit;
    if (record->isAvailableForSaveRecord()) {
        data->setGoldNum(tf::saturatingAdd(data->getGoldNum(), kGoldPerCrown * crowns), "GET_SCENE",
                         "FINISH_COIN");
        data->setDiamondNum(tf::saturatingAdd(data->getDiamondNum(), diamonds), "GET_SCENE",
                            "FINISH_DIAMOND");
        newRecord = record->getBestScore() < m_score;
        // Tiles decide the stars, so a run with more tiles but a lower score still raises them.
        if (newRecord || record->getBestTiles() < m_tiles)
            records->saveBestScore(record->getID(), m_score, m_tiles);
        if (!firstSongPlayed) {
            // Every level the run's experience reaches is paid here, once; the result screen only shows it.
            levelUpCredit = creditExperience(experience);
            if (levelUpCredit.rose()) {
                data->SyncIsLevelUp(true);
                levelUp = true;
            }
        }
    }
    GameOverDataManager* handOff = GameOverDataManager::getInstance();
    handOff->setScore(m_score);
    handOff->setTiles(m_tiles);
    handOff->setRecord(record);
    handOff->setCrownNum(crowns);
    handOff->setRewardDiamond(diamonds);
    handOff->setRewardGold(kGoldPerCrown * crowns);
    handOff->setRewardEXP(experience);
    handOff->setIsFromFirstSong(getIsFromFirstSong());
    handOff->setIsTaskSong(getIsTaskSong());
    handOff->setIsNewRecord(newRecord);
    handOff->setIsLevelUp(levelUp);
    handOff->setLevelUpGold(levelUpCredit.gold);
    handOff->setLevelUpDiamond(levelUpCredit.diamonds);

    tf::RefPtr<GameScene> self(this);
    data->showInterstitialAd([self] { self->onGameOverCallback(); });
}

void GameScene::onGameOverCallback() {
    GameOverScene* result = GameOverScene::create();
    if (!result) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (tf::Scale9Sprite* cover =
            tf::Scale9Sprite::createWithSpriteFrameName("bg_white.9.png", tf::Rect(10, 10, 30, 30))) {
        cover->setColor(tf::Color3B::BLACK);
        cover->setContentSize(win);
        cover->setPosition(win.width / 2, win.height / 2);
        cover->setOpacity(180);
        result->addChild(cover, 101);
        cover->runAction(tf::Sequence::create(tf::FadeOut::create(0.3f), tf::RemoveSelf::create()));
    }
    tf::Director::getInstance()->replaceScene(result);
}
