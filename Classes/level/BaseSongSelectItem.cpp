// The base of the song cells.
#include "level/BaseSongSelectItem.h"

#include "data/SongRecordManager.h"
#include "level/SongSelectItem.h"

BaseSongSelectItem* BaseSongSelectItem::createLevel(SongRecordModel* record, const tf::Size& size) {
    // Gap: songs 2 and 91 have themed cells of their own that are not built yet; until they are, these
    // songs show in an ordinary level cell.
    return SongSelectItem::create(record, size, SONG_ITEM_LEVEL);
}

void BaseSongSelectItem::runSongCallback(const SongCallback& slot) {
    tf::RefPtr<BaseSongSelectItem> keep(this);
    SongCallback callback = slot;
    if (callback) callback(this, m_record);
}

void BaseSongSelectItem::onStartClick(tf::Ref*) { runSongCallback(m_selectCallback); }

void BaseSongSelectItem::onListenClick(tf::Ref*) { runSongCallback(m_listenCallback); }

void BaseSongSelectItem::onLikeUpdated(tf::Ref*, bool liked) {
    if (!m_record) return;
    m_record->setIsLiked(liked);
    SongRecordManager::getInstance()->saveIsLike(m_record->getID(), liked);
}

void BaseSongSelectItem::updateRecord(SongRecordModel* record, int itemType) {
    m_record = record;
    m_itemType = itemType;
}
