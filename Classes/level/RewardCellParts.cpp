// The reward song cells' shared parts.
#include "level/RewardCellParts.h"

#include <new>

#include "data/LevelInfoManager.h"
#include "data/LevelSongGroupModel.h"
#include "data/SongRecordManager.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"
#include "level/RewardCellRules.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr const char* kRewardNames = "reward_scenario;reward_song";
// The count sits this far left of the bar, the star this far left of the count.
constexpr float kCountGap = 15.0f;
constexpr float kStarGap = 10.0f;

void trackSong(const char* event, int songId) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, kRewardNames,
                                                                     "unlocksong;" + std::to_string(songId));
}

void alertKey(const char* key) {
    if (FunctionLibrary* library = FunctionLibrary::getInstance()) library->doAlert(getLocalString(key));
}

}  // namespace

RewardStarProgress* RewardStarProgress::create(float cellWidth) {
    auto* group = new (std::nothrow) RewardStarProgress();
    if (!group) return nullptr;
    if (!group->init()) {
        delete group;
        return nullptr;
    }
    group->build(cellWidth);
    group->autorelease();
    return group;
}

void RewardStarProgress::build(float cellWidth) {
    const float x = cellWidth - 250;
    m_frame = qor_CreateSprite("special_song/fade/fade_pic_3.png");
    m_frame->setAnchorPoint(tf::Vec2(0.5f, 0));
    m_frame->setPosition(x, 5);
    addChild(m_frame);
    float barLeft = x;
    float barMid = 12;
    m_bar = qorUIProgressBar::create("special_song/fade/fade_pic_1.png", "special_song/fade/fade_pic_2.png");
    if (m_bar) {
        m_bar->setAnchorPoint(tf::Vec2(1, 0));
        const float barRight = x + m_frame->getContentSize().width / 2 - 10;
        m_bar->setPosition(barRight, 12);
        addChild(m_bar);
        barLeft = barRight - m_bar->getContentSize().width;
        barMid = 12 + m_bar->getContentSize().height / 2;
    }
    m_count = tf::Label::createWithTTF("0/7", MultiLanguageManager::getInstance()->getLanguageFont(), 31);
    m_count->setAnchorPoint(tf::Vec2(1, 0.5f));
    m_count->setColor(tf::Color3B(238, 74, 226));
    m_count->setPosition(barLeft - kCountGap, barMid);
    addChild(m_count, 1);
    m_star = qor_CreateSprite("special_song/fade/fade_pic_5.png");
    m_star->setAnchorPoint(tf::Vec2(1, 0.5f));
    addChild(m_star, 1);
    placeStar();
}

void RewardStarProgress::placeStar() {
    m_star->setPosition(m_count->getPositionX() - m_count->getContentSize().width - kStarGap,
                        m_count->getPositionY());
}

void RewardStarProgress::show(int stars, int needed, bool withStar) {
    setVisible(true);
    if (m_bar) m_bar->setPercentage(0);
    m_count->setString(std::to_string(stars) + "/" + std::to_string(needed));
    placeStar();
    m_star->setVisible(withStar);
}

int rewardSongLevel(const SongRecordModel* record) {
    if (!record) return 0;
    if (record->getUnlockVal() >= 1) return record->getUnlockVal();
    for (LevelSongGroupModel* group : SongRecordManager::getInstance()->getLevelSongGroupList())
        if (group && group->getRewardSong() == record) return group->getLevelIndex();
    return 0;
}

int rewardSongLevelStars(const SongRecordModel* record) {
    return LevelInfoManager::getInstance()->getCollectedStarsNum(rewardSongLevel(record));
}

void tapRewardCell(BaseSongSelectItem* cell, int starsNeeded, const std::string& placement) {
    SongRecordModel* record = cell ? cell->getRecord() : nullptr;
    if (!record) return;
    const RewardCellTap tap = rewardCellTap(
        LevelInfoManager::getInstance()->getLevelNum(), rewardSongLevel(record), rewardSongLevelStars(record),
        starsNeeded, record->getIsUnlcoked(), DeviceManager::getInstance()->isNetworkConnected(),
        MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    if (tap == RewardCellTap::Owner) {
        cell->BaseSongSelectItem::onStartClick(cell);
        return;
    }
    const int id = record->getID();
    trackSong("ad_reward_click", id);
    if (tap == RewardCellTap::NoNetwork) {
        alertKey("network_error");
        return;
    }
    if (tap == RewardCellTap::Video)
        trackSong("ad_reward_show", id);
    else
        alertKey("video_not_available");
    tf::RefPtr<BaseSongSelectItem> self(cell);
    VideoAdsHandler::getInstance()->showVideo(
        [self](tf::Ref*) {
            SongRecordModel* song = self->getRecord();
            if (!song) return;
            trackSong("ad_reward_given", song->getID());
            SongRecordManager::getInstance()->saveUnlock(song->getID(), true);
            self->BaseSongSelectItem::onStartClick(self.get());
        },
        [](tf::Ref*) {}, placement, "");
}
