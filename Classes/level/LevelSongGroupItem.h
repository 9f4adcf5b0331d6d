// One row of the level tab: a player level's header, its songs as song cells, the level's gift row while
// the gift is unopened, and the level's reward song.
#pragma once

#include "data/LevelSongGroupModel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "level/BaseSongSelectItem.h"

class LevelRewardItem;

class LevelSongGroupItem : public tf::Node {
  public:
    // A level has at most this many songs (the catalogue keeps to it).
    static constexpr int kMaxSongs = 5;

    // Null when the node cannot be made.
    static LevelSongGroupItem* create(LevelSongGroupModel* group, const tf::Size& itemSize,
                                      const tf::Size& songItemSize);
    // The row's height for a group: 180 a song (five at most) and 55 for the header, plus 84 for an unopened
    // gift row and 180 for a reward song.
    static float getLevlGroupItemHeight(const LevelSongGroupModel* group);

    // Reuses the row for another (or the same) group.
    void updateView(LevelSongGroupModel* group, const tf::Size& itemSize);
    void setSongSelectCallback(const BaseSongSelectItem::SongCallback& callback) {
        m_selectCallback = callback;
    }
    void setSongListenCallback(const BaseSongSelectItem::SongCallback& callback) {
        m_listenCallback = callback;
    }

    LevelSongGroupModel* getLevelGroupModel() const { return m_group; }
    void setLevelGroupModel(LevelSongGroupModel* group) { m_group = group; }
    const tf::Size& getItemSize() const { return m_itemSize; }
    void setItemSize(const tf::Size& size) { m_itemSize = size; }
    const tf::Size& getSongItemSize() const { return m_songItemSize; }
    void setSongItemSize(const tf::Size& size) { m_songItemSize = size; }
    BaseSongSelectItem* getSongItem(int i) const {
        return i >= 0 && i < kMaxSongs ? m_songItems[i] : nullptr;
    }
    LevelRewardItem* getRewardItem() const { return m_rewardItem; }
    BaseSongSelectItem* getRewardSongItem() const { return m_rewardSongItem; }
    tf::Sprite* getHeader() const { return m_header; }
    tf::Label* getHeaderLabel() const { return m_headerLabel; }

  protected:
    LevelSongGroupItem() = default;
    bool initView();
    void initSongListView();
    void setHeaderText();
    const char* headerFrame() const;
    void _songItemSelect(tf::Ref* sender, SongRecordModel* record);
    void _songItemListen(tf::Ref* sender, SongRecordModel* record);
    void wire(BaseSongSelectItem* item);

    // Owned by the record manager.
    LevelSongGroupModel* m_group = nullptr;
    // The last group whose surplus songs were reported, so a refill does not report it again.
    const LevelSongGroupModel* m_cappedGroup = nullptr;
    tf::Size m_itemSize;
    tf::Size m_songItemSize;
    tf::Sprite* m_header = nullptr;
    tf::Label* m_headerLabel = nullptr;
    BaseSongSelectItem* m_songItems[kMaxSongs] = {};
    LevelRewardItem* m_rewardItem = nullptr;
    BaseSongSelectItem* m_rewardSongItem = nullptr;
    BaseSongSelectItem::SongCallback m_selectCallback;
    BaseSongSelectItem::SongCallback m_listenCallback;
};
