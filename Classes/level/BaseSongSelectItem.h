// The common base of the song cells: the record shown, the cell's size and kind, and the select and listen
// callbacks through which the cell hands taps to its owner (the cell itself never charges anything).
#pragma once

#include <functional>

#include "data/SongRecordModel.h"
#include "engine/nodes/Sprite.h"

// The kind of a song cell, given by its owner.
enum SONG_ITEM_TYPE {
    SONG_ITEM_NORMAL = 0,
    SONG_ITEM_LEVEL = 1,
    // No like heart and no listen button.
    SONG_ITEM_PLAIN = 2,
    SONG_ITEM_LITTLE_STAR = 3,
    SONG_ITEM_FADE = 4,
};

// The two songs with themed cells of their own: song 2 (the night sky) and the fading-tile song.
constexpr int kLittleStarSongId = 2;
constexpr int kFadeSongId = 91;

class BaseSongSelectItem : public tf::Sprite {
  public:
    // (cell, record)
    using SongCallback = std::function<void(tf::Ref*, SongRecordModel*)>;

    // The level group's factory: the themed cells for songs 2 and 91, an ordinary level cell for the rest.
    static BaseSongSelectItem* createLevel(SongRecordModel* record, const tf::Size& size);

    void setSongSelectCallback(const SongCallback& callback) { m_selectCallback = callback; }
    void setSongListenCallback(const SongCallback& callback) { m_listenCallback = callback; }
    // Run the select or listen callback with (this cell, record) when set.
    virtual void onStartClick(tf::Ref* sender);
    virtual void onListenClick(tf::Ref* sender);
    // The like heart's report: stores the liked flag through the record manager.
    void onLikeUpdated(tf::Ref* sender, bool liked);
    // Shows another record (table cells are reused); the base only stores both.
    virtual void updateRecord(SongRecordModel* record, int itemType);

    SongRecordModel* getRecord() const { return m_record; }
    void setRecord(SongRecordModel* record) { m_record = record; }
    const tf::Size& getItemSize() const { return m_itemSize; }
    void setItemSize(const tf::Size& size) { m_itemSize = size; }
    virtual int getItemType() const { return m_itemType; }
    virtual void setItemType(int itemType) { m_itemType = itemType; }

  protected:
    BaseSongSelectItem() = default;
    // Runs a callback once with the cell kept alive and the callable copied out of its slot.
    void runSongCallback(const SongCallback& slot);

    // Owned by the record manager.
    SongRecordModel* m_record = nullptr;
    tf::Size m_itemSize;
    int m_itemType = SONG_ITEM_NORMAL;
    SongCallback m_selectCallback;
    SongCallback m_listenCallback;
};
