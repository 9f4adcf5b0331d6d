// The level group row.
#include "level/LevelSongGroupItem.h"

#include <new>
#include <string>

#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/SongRecordModel.h"
#include "engine/base/Log.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "level/LevelRewardItem.h"
#include "level/RewardSongSelectItem.h"
#include "level/SongSelectItem.h"
#include "level/SpecialSongItemFade.h"

namespace {
constexpr float kRowStep = 180.0f;
constexpr float kHeaderSpace = 55.0f;
constexpr float kGiftRow = 84.0f;
const tf::Size kGiftRowSize(666, 70);

// The songs a row shows: a level has at most five; a catalogue that gives one more stops at five.
size_t shownSongCount(const LevelSongGroupModel* group) {
    const size_t most = static_cast<size_t>(LevelSongGroupItem::kMaxSongs);
    const size_t n = group ? group->getSongs().size() : 0;
    return n < most ? n : most;
}
}  // namespace

LevelSongGroupItem* LevelSongGroupItem::create(LevelSongGroupModel* group, const tf::Size& itemSize,
                                               const tf::Size& songItemSize) {
    auto* item = new (std::nothrow) LevelSongGroupItem();
    if (!item) return nullptr;
    item->m_group = group;
    item->m_itemSize = itemSize;
    item->m_songItemSize = songItemSize;
    if (!item->init() || !item->initView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

float LevelSongGroupItem::getLevlGroupItemHeight(const LevelSongGroupModel* group) {
    if (!group) return 0.0f;
    // A level with both an unopened gift and a reward song stacks the gift row above the reward song, so
    // neither covers the other.
    float height = kRowStep * static_cast<float>(shownSongCount(group)) + kHeaderSpace;
    if (group->getHasLevelReward()) height += kGiftRow;
    if (group->getRewardSong()) height += kRowStep;
    return height;
}

const char* LevelSongGroupItem::headerFrame() const {
    const bool reached =
        m_group && LevelInfoManager::getInstance()->getLevelNum() >= m_group->getLevelIndex();
    return reached ? "song/lv_bg.png" : "song/lv_bg_disable.png";
}

void LevelSongGroupItem::setHeaderText() {
    const int level = m_group ? m_group->getLevelIndex() : 0;
    m_headerLabel->setString(getLocalString("rank_level") + " " + std::to_string(level));
}

bool LevelSongGroupItem::initView() {
    const float H = m_itemSize.height;
    setContentSize(m_itemSize);
    m_header = qor_CreateSprite(headerFrame());
    m_header->setAnchorPoint(tf::Vec2(0, 1));
    m_header->setPosition(0, H);
    addChild(m_header, 1);
    m_headerLabel = tf::Label::createWithTTF("", MultiLanguageManager::getInstance()->getLanguageFont(), 26);
    m_headerLabel->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_headerLabel->setPosition(m_header->getPositionX() + 67, H - m_header->getContentSize().height / 2);
    setHeaderText();
    addChild(m_headerLabel, 1);
    initSongListView();
    return true;
}

void LevelSongGroupItem::wire(BaseSongSelectItem* item) {
    item->setSongSelectCallback([this](tf::Ref* s, SongRecordModel* r) { _songItemSelect(s, r); });
    item->setSongListenCallback([this](tf::Ref* s, SongRecordModel* r) { _songItemListen(s, r); });
}

void LevelSongGroupItem::initSongListView() {
    const float x = m_itemSize.width / 2;
    float y = m_itemSize.height - 50;
    const std::vector<SongRecordModel*> songs =
        m_group ? m_group->getSongs() : std::vector<SongRecordModel*>();
    const int count = static_cast<int>(shownSongCount(m_group));
    if (songs.size() > static_cast<size_t>(count) && m_cappedGroup != m_group) {
        m_cappedGroup = m_group;
        TF_LOGW("level %d has %zu songs; its row shows the first %d", m_group->getLevelIndex(), songs.size(),
                count);
    }
    for (int i = 0; i < count; ++i) {
        SongRecordModel* record = songs[i];
        BaseSongSelectItem*& slot = m_songItems[i];
        if (slot) {
            // An ordinary level cell is reused for an ordinary song; a themed song gets its own cell.
            const bool themed = record->getID() == kLittleStarSongId || record->getID() == kFadeSongId;
            if (!themed && slot->getItemType() == SONG_ITEM_LEVEL) {
                slot->updateRecord(record, SONG_ITEM_LEVEL);
            } else {
                slot->removeFromParent();
                slot = nullptr;
            }
        }
        if (!slot) {
            slot = BaseSongSelectItem::createLevel(record, m_songItemSize);
            if (!slot) continue;
            slot->setAnchorPoint(tf::Vec2(0.5f, 1));
            wire(slot);
            addChild(slot);
        }
        slot->setPosition(x, y);
        y -= kRowStep;
    }
    for (int i = count; i < kMaxSongs; ++i) {
        if (m_songItems[i]) m_songItems[i]->removeFromParent();
        m_songItems[i] = nullptr;
    }

    LevelRewardModel* gift =
        m_group && m_group->getHasLevelReward()
            ? LevelRewardManager::getInstance()->getLevelRewordByLevel(m_group->getLevelIndex())
            : nullptr;
    if (gift && m_rewardItem) {
        m_rewardItem->updateRecord(gift);
    } else if (gift) {
        m_rewardItem = LevelRewardItem::create(kGiftRowSize, gift);
        if (m_rewardItem) {
            m_rewardItem->setAnchorPoint(tf::Vec2(0.5f, 1));
            addChild(m_rewardItem);
        }
    } else if (m_rewardItem) {
        m_rewardItem->removeFromParent();
        m_rewardItem = nullptr;
    }
    if (m_rewardItem) {
        m_rewardItem->setPosition(x, y);
        y -= kGiftRow;
    }

    if (m_rewardSongItem) {
        m_rewardSongItem->removeFromParent();
        m_rewardSongItem = nullptr;
    }
    if (SongRecordModel* reward = m_group ? m_group->getRewardSong() : nullptr) {
        if (reward->getID() == kFadeSongId)
            m_rewardSongItem = SpecialSongItemFade::create(reward, m_songItemSize);
        else
            m_rewardSongItem = RewardSongSelectItem::create(reward, m_songItemSize);
        if (m_rewardSongItem) {
            m_rewardSongItem->setAnchorPoint(tf::Vec2(0.5f, 1));
            m_rewardSongItem->setPosition(x, y);
            wire(m_rewardSongItem);
            addChild(m_rewardSongItem);
        }
    }
}

void LevelSongGroupItem::updateView(LevelSongGroupModel* group, const tf::Size& itemSize) {
    m_group = group;
    m_itemSize = itemSize;
    const float H = itemSize.height;
    setContentSize(itemSize);
    m_header->setSpriteFrame(headerFrame());
    m_header->setPosition(0, H);
    m_headerLabel->setPosition(m_header->getPositionX() + 67, H - m_header->getContentSize().height / 2 - 4);
    setHeaderText();
    initSongListView();
}

void LevelSongGroupItem::_songItemSelect(tf::Ref* sender, SongRecordModel* record) {
    tf::RefPtr<LevelSongGroupItem> keep(this);
    BaseSongSelectItem::SongCallback callback = m_selectCallback;
    if (callback) callback(sender, record);
}

void LevelSongGroupItem::_songItemListen(tf::Ref* sender, SongRecordModel* record) {
    tf::RefPtr<LevelSongGroupItem> keep(this);
    BaseSongSelectItem::SongCallback callback = m_listenCallback;
    if (callback) callback(sender, record);
}
