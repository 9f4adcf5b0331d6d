// The level reward song's cell.
#include "level/RewardSongSelectItem.h"

#include <new>
#include <string>

#include "data/LevelInfoManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"
#include "level/SongSelectItem.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr float kButtonWidth = 178.0f;
constexpr float kButtonHeight = 50.0f;

}  // namespace

RewardSongSelectItem* RewardSongSelectItem::create(SongRecordModel* record, const tf::Size& size) {
    auto* item = new (std::nothrow) RewardSongSelectItem();
    if (!item) return nullptr;
    item->m_record = record;
    item->m_itemSize = size;
    item->m_itemType = SONG_ITEM_LEVEL;
    if (!item->tf::Sprite::init() || !item->initView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

RewardSongSelectItem::~RewardSongSelectItem() {
    tf::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool RewardSongSelectItem::initView() {
    setContentSize(m_itemSize);
    // The cell follows language and preview changes like the other cells; it shows nothing for them.
    tf::NotificationCenter::getInstance()->addObserver(
        this, [](tf::Ref*) {}, "notify_language");
    tf::NotificationCenter::getInstance()->addObserver(
        this, [](tf::Ref*) {}, "listen");
    if (!m_record) return true;
    const float W = m_itemSize.width, H = m_itemSize.height;
    if (tf::Scale9Sprite* bg = qor_CreateScale9Sprite("song/bg.9.png")) {
        bg->setCapInsets(tf::Rect(21, 21, 2, 2));
        bg->setPreferredSize(tf::Size(W + 12, H + 11));
        bg->setPosition(W / 2, H / 2 - 5.5f);
        addChild(bg, -1);
    }
    m_cover = qor_CreateSprite(m_record->getSongIcon());
    m_cover->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_cover->setPosition(0, H / 2);
    addChild(m_cover);
    m_hardText = addLabel(this, "", 25, tf::Vec2(1, 0), tf::Vec2());
    m_hardText->setLocalZOrder(2);
    m_index = addIndexLabel();
    m_title = addLabel(this, "", 32, tf::Vec2(0, 0.5f), tf::Vec2(200, 142), tf::Color3B(72, 123, 185));
    m_likeBtn = addLikeButton();
    m_bestScore =
        addLabel(this, "", 25, tf::Vec2(0, 0.5f), tf::Vec2(200, 0.583f * H), tf::Color3B(152, 216, 232));
    // As in the ordinary cell: at x 200 the row would run under the listen button.
    m_starView = addStarView(250, buttonY());
    m_listenBtn = addListenButton("song/listen_start.png", buttonY());
    m_button = MySprite::createWithSpriteFrameName(
        "song/btn_play.png", [this](tf::Ref* s) { onStartClick(s); }, CLICK_EFFECT_SCALE);
    if (!m_button) m_button = MySprite::createEmpty(tf::Size(kButtonWidth, kButtonHeight), nullptr);
    m_button->setCallback([this](tf::Ref* s) { onStartClick(s); });
    m_button->setIsSwallowTouch(false);
    m_button->setPosition(W - 15 - kButtonWidth / 2, buttonY());
    addChild(m_button, 1);
    m_videoIcon = qor_CreateSprite("song/video.png");
    m_videoIcon->setPosition(52, 24);
    m_button->addChild(m_videoIcon, 1);
    m_unlockText = addKeyLabel(m_button, "btn_unlock", 32, tf::Vec2(125, 25));
    m_playText = addKeyLabel(m_button, "btn_play", 32, tf::Vec2(kButtonWidth / 2, 25));
    m_noticeDot = qor_CreateSprite("notify_dot.png");
    m_noticeDot->setPosition(kButtonWidth, kButtonHeight);
    m_button->addChild(m_noticeDot, 2);

    m_progress = RewardStarProgress::create(W);
    if (m_progress) addChild(m_progress, 1);
    refreshView();
    return true;
}

tf::Label* RewardSongSelectItem::getUnlockText() const { return m_unlockText; }

tf::Label* RewardSongSelectItem::getPlayText() const { return m_playText; }

void RewardSongSelectItem::refreshView() {
    if (!m_record || !m_button) return;
    m_title->setString(m_record->getTitle());
    m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
    if (m_index) m_index->setString(std::to_string(m_record->getIndex()));
    m_cover->setSpriteFrame(m_record->getSongIcon());
    const float coverHeight = m_cover->getContentSize().height;
    if (coverHeight > 0) m_cover->setScale(m_itemSize.height / coverHeight);
    m_hardPicture = SongSelectItem::placeHardBadge(this, m_record, m_cover, m_hardPicture, m_hardText);
    for (tf::Node* n :
         std::initializer_list<tf::Node*>{m_bestScore, m_starView, m_likeBtn, m_listenBtn, m_button,
                                          m_videoIcon, m_unlockText, m_playText, m_progress, m_noticeDot})
        if (n) n->setVisible(false);
    const int songLevel = rewardSongLevel(m_record);
    const int stars = LevelInfoManager::getInstance()->getCollectedStarsNum(songLevel);
    switch (rewardCellStage(LevelInfoManager::getInstance()->getLevelNum(), songLevel, stars,
                            m_record->getIsUnlcoked())) {
        case RewardCellStage::BelowLevel:
            if (m_progress) m_progress->show(0, m_unlockStarNum, false);
            return;
        case RewardCellStage::Collecting:
            if (m_progress) m_progress->show(stars, kRewardSongStars, true);
            return;
        case RewardCellStage::Unlocked: {
            m_button->setSpriteFrame("song/btn_play.png");
            if (m_playText) m_playText->setVisible(true);
            const bool played = m_record->getBestScore() > 0;
            m_bestScore->setVisible(played);
            if (m_starView) {
                m_starView->updateView(m_record->getCrownCount());
                m_starView->setVisible(played);
            }
            break;
        }
        case RewardCellStage::VideoUnlock:
            m_button->setSpriteFrame("song/btn_video.png");
            m_videoIcon->setVisible(true);
            if (m_unlockText) m_unlockText->setVisible(true);
            m_noticeDot->setVisible(true);
            break;
    }
    if (m_likeBtn) m_likeBtn->setVisible(true);
    if (m_listenBtn) m_listenBtn->setVisible(true);
    m_button->setVisible(true);
}

void RewardSongSelectItem::updateRecord(SongRecordModel* record, int itemType) {
    BaseSongSelectItem::updateRecord(record, itemType);
    if (m_likeBtn && m_record) m_likeBtn->updateIsLike(m_record->getIsLiked());
    refreshView();
}

void RewardSongSelectItem::onStartClick(tf::Ref*) {
    tapRewardCell(this, m_unlockStarNum, "REWARD_SONG_SELECT");
}

void RewardSongSelectItem::onExit() {
    unscheduleAllCallbacks();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    BaseSongSelectItem::onExit();
}
