// Any text as a song file: read by the song-file reader, then sequenced to its end.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SongChapterModel.h"
#include "data/SongFileReader.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        tf::setLogSink([](tf::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    SongFileContent content =
        readSongFileText(std::string(reinterpret_cast<const char*>(data), size), 120.0f, "fuzz.json");
    if (!content.ok) return 0;
    tf::RefPtr<SongModel> song(new SongModel());
    song->release();
    for (tf::RefPtr<SongChapterModel>& chapter : content.chapters) {
        chapter->setSong(song.get());
        chapter->retain();
        song->addChapter(chapter.get());
    }
    SongManager* songs = SongManager::getInstance();
    songs->setSong(song.get());
    songs->reset();
    std::vector<SongNoteModel*> accompaniment;
    SongNoteModel merge;
    // Every tile hands out at least one main note, so the song ends within its note count.
    for (int tiles = 0; tiles < 1000000 && songs->nextTile(accompaniment, merge); ++tiles) {
    }
    songs->setSong(nullptr);
    tf::AutoreleasePool::getInstance()->clear();
    return 0;
}
