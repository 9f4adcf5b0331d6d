// The base of the song cells.
#include "level/BaseSongSelectItem.h"

#include "data/SongRecordManager.h"
#include "level/SongSelectItem.h"
#include "level/SpecialSongItemFade.h"
#include "level/SpecialSongItemLittleStar.h"

BaseSongSelectItem* BaseSongSelectItem::createLevel(SongRecordModel* record, const tf::Size& size) {
    const int id = record ? record->getID() : 0;
    if (id == kLittleStarSongId) return SpecialSongItemLittleStar::create(record, size);
    if (id == kFadeSongId) return SpecialSongItemFade::create(record, size);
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
