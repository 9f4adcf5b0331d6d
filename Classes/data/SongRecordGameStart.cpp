// The single entry of every game of a song: the record becomes current, the notes load and the playing
// scene replaces the running one.
#include "data/SongChapterModel.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongPeriodModel.h"
#include "data/SongRecordManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/PlayingScenes.h"

namespace {
// Whether the song gives a first tile: the sequencer starts at the first main note of the first chapter's
// first period and never gets past a chapter, period or main track that is empty.
bool hasFirstTile(const SongModel* song) {
    if (!song || song->getChapters().empty()) return false;
    const SongChapterModel* chapter = song->getChapter(0);
    const SongPeriodModel* period = chapter ? chapter->getPeriod(0) : nullptr;
    return period && period->getMainNote(0) != nullptr;
}
}  // namespace

void SongRecordManager::startGamePlay(int songId, bool fromFirstSong) {
    if (m_isGamePlaying) return;
    if (!m_CurPlaySong || m_CurPlaySong->getID() != songId) m_consecutiveFails = 0;
    SongRecordModel* record = getRecord(songId);
    m_CurPlaySong = record;
    if (!record) {
        TF_LOGW("SongRecordManager: no song %d to start", songId);
        return;
    }
    SongManager* songs = SongManager::getInstance();
    songs->loadSong(songId);
    SongModel* song = songs->getSongByID(songId);
    if (!hasFirstTile(song) || songs->getCurSongID() != songId) {
        // A song without a first tile cannot be played: the calling screen stays.
        TF_LOGE("SongRecordManager: song %d did not load; not started", songId);
        return;
    }
    saveIsPlayStarted(songId, false);
    m_isGamePlaying = true;

    GameScene* scene = createGameSceneForSong(songId);
    if (!scene) {
        m_isGamePlaying = false;
        TF_LOGE("SongRecordManager: the playing scene for song %d could not be built", songId);
        return;
    }
    scene->setIsFromFirstSong(fromFirstSong);
    tf::Director::getInstance()->replaceScene(scene);
}
