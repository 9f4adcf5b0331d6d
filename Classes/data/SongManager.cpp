// SongManager: the catalogue, loading song files, and the tile sequencer.
#include "data/SongManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "data/GCCsvHelper.h"
#include "data/GameInitManager.h"
#include "data/NoteNames.h"
#include "data/SongChapterModel.h"
#include "data/SongFileReader.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"
#include "data/SoundWaitingForPlay.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "frame/MultiLanguageName.h"
#include "frame/ZarnCodec.h"

namespace {
SongManager* s_instance = nullptr;

// Leading optional sign and digits; anything else gives 0. Clamped to the int range.
int leadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (value < INT_MAX) value = value * 10 + (text[i] - '0');
    }
    if (digits == 0) return 0;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Leading decimal number (sign, digits, point, digits); anything else gives 0.
float leadingDecimal(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || (i == start + 1 && text[start] == '.')) return 0.0f;
    return std::strtof(text.substr(0, i).c_str(), nullptr);
}

bool rowIsBlank(const GCCsvHelper& csv, unsigned int row) {
    for (int c = 0; c < csv.getColumnCount(); ++c) {
        if (!csv.getData(row, static_cast<unsigned int>(c)).empty()) return false;
    }
    return true;
}
}  // namespace

SongManager* SongManager::getInstance() {
    if (!s_instance) s_instance = new SongManager();
    return s_instance;
}

void SongManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

SongManager::SongManager() {
    resetListenTiming();
    const auto& names = noteNameTable();
    for (int i = 0; i < kNoteNameCount; ++i) m_noteIndex[names[static_cast<size_t>(i)]] = i;
    readCatalogue();
    readSongNames();
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* song = m_songs[i];
        if (!song->getSongLanguage()) {
            TF_LOGI("No song name found for [index:%d], [id:%d]", song->getIndex(), song->getID());
        }
    }
    startBackgroundTimer();
}

SongManager::~SongManager() {
    stopAllTimers();
    for (SoundWaitingForPlay* entry : m_waitingNotes) entry->release();
    m_waitingNotes.clear();
    for (SongNoteModel* note : m_listenAccompaniment) note->release();
    m_listenAccompaniment.clear();
    for (SongModel*& song : m_songs) tf::safeRelease(song);
}

void SongManager::readCatalogue() {
    GCCsvHelper csv;
    if (!csv.openAndResolveFile("data/song_list.csv")) {
        TF_LOGW("data/song_list.csv cannot be read; the catalogue is empty");
        return;
    }
    int unusable = 0;
    for (unsigned int row = 1; row < csv.getRowCount(); ++row) {
        if (rowIsBlank(csv, row)) {
            TF_LOGW("data/song_list.csv: row %u is blank and skipped", row);
            continue;
        }
        if (m_SongCount >= kMaxSongs) {
            TF_LOGW("data/song_list.csv: more than %d songs; the rows from %u on are left out", kMaxSongs,
                    row);
            break;
        }
        auto* song = new SongModel();
        auto cell = [&](unsigned int column) -> const std::string& { return csv.getData(row, column); };
        auto setInt = [&](unsigned int column, void (SongModel::*setter)(int)) {
            if (!cell(column).empty()) (song->*setter)(leadingInt(cell(column)));
        };
        setInt(0, &SongModel::setIndex);
        setInt(1, &SongModel::setID);
        if (!cell(2).empty()) song->setFileName(cell(2));
        if (!cell(3).empty()) {
            // Kept as it stands (the screens treat an unknown type as no purchase), but said at the read.
            const int unlock = leadingInt(cell(3));
            if (unlock < SONG_UNLOCK_FREE || unlock > SONG_UNLOCK_LEVEL_REWARD)
                TF_LOGW("data/song_list.csv: row %u has unlock type %d, none of 0-5", row, unlock);
            song->setUnlockType(static_cast<SONG_UNLOCK_TYPE>(unlock));
        }
        setInt(4, &SongModel::setUnlockVal);
        setInt(5, &SongModel::setTilesNum);
        setInt(6, &SongModel::setFullScore);
        if (!cell(7).empty()) song->setBPM(leadingDecimal(cell(7)));
        if (!cell(8).empty()) {
            int icon = leadingInt(cell(8));
            song->setIconType(icon > 5 ? 0 : icon);
        }
        if (!cell(9).empty()) {
            int hard = leadingInt(cell(9));
            song->setHardType(hard > 3 ? 0 : hard);
        }
        setInt(10, &SongModel::setMall);
        if (!cell(11).empty()) song->setNewSong(leadingInt(cell(11)) == 1);
        // A row without an id or a file names no song that could ever be played (garbage, a cut line).
        if (song->getID() <= 0 || song->getFileName().empty()) {
            ++unusable;
            song->release();
            continue;
        }
        song->setIsTrial(m_SongCount == 0);
        m_songs[m_SongCount++] = song;
    }
    if (unusable > 0)
        TF_LOGW("data/song_list.csv: %d rows without a song id or a file name are left out", unusable);
}

void SongManager::readSongNames() {
    GCCsvHelper csv;
    if (!csv.openAndResolveFile("data/song_name.csv")) {
        TF_LOGW("data/song_name.csv cannot be read; songs have no names");
        return;
    }
    using Setter = void (MultiLanguageName::*)(const std::string&);
    static const Setter setters[] = {
        &MultiLanguageName::setNameEN, &MultiLanguageName::setNameCN, &MultiLanguageName::setNameTW,
        &MultiLanguageName::setNameRU, &MultiLanguageName::setNameDE, &MultiLanguageName::setNameKR,
        &MultiLanguageName::setNameJP, &MultiLanguageName::setNameFR, &MultiLanguageName::setNameAR,
        &MultiLanguageName::setNameES, &MultiLanguageName::setNameIT, &MultiLanguageName::setNamePT,
        &MultiLanguageName::setNameVN,
    };
    for (unsigned int row = 1; row < csv.getRowCount(); ++row) {
        const std::string& idText = csv.getData(row, 0);
        if (idText.empty()) continue;
        SongModel* song = getSongByID(leadingInt(idText));
        if (!song) continue;
        auto* name = new MultiLanguageName();
        for (unsigned int i = 0; i < sizeof(setters) / sizeof(setters[0]); ++i) {
            const std::string& text = csv.getData(row, 2 + i);
            if (!text.empty()) (name->*setters[i])(text);
        }
        song->setSongLanguage(name);
        name->release();
    }
}

SongModel* SongManager::getSongByID(int id) const {
    for (int i = 0; i < m_SongCount; ++i) {
        if (m_songs[i] && m_songs[i]->getID() == id) return m_songs[i];
    }
    return nullptr;
}

SongModel* SongManager::getSongAt(int place) const {
    if (place < 0 || place >= m_SongCount) return nullptr;
    return m_songs[place];
}

int SongManager::getCurSongID() const { return m_Song ? m_Song->getID() : 0; }

int SongManager::getNoteIndex(const std::string& name) {
    auto it = m_noteIndex.find(name);
    if (it != m_noteIndex.end()) return it->second;
    m_noteIndex[name] = 0;
    return 0;
}

void SongManager::loadSongByIndex(int place) {
    if (m_SongCount <= 0) return;
    if (place < 0 || place >= m_SongCount) place = 0;
    loadSong(m_songs[place]->getID());
}

void SongManager::loadSong(int id) {
    SongModel* song = getSongByID(id);
    m_Song = song;
    if (!song) return;
    if (song->getIsSongLoaded()) {
        reset();
        return;
    }
    readSongFile(song);
}

bool SongManager::readSongFile(SongModel* song) {
    const std::string path = "song/" + song->getFileName();
    auto* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        TF_LOGW("%s: no such song file", path.c_str());
        return false;
    }
    std::string text = files->getStringFromFile(path);
    if (GameInitManager::getInstance()->getIsSongDataEncrypted()) text = zarnParseData(text);
    SongFileContent content = readSongFileText(text, song->getBPM(), path);
    if (!content.ok) return false;
    m_isSongFinished = false;
    resetListenTiming();
    for (tf::RefPtr<SongChapterModel>& chapter : content.chapters) {
        chapter->setSong(song);
        chapter->retain();  // the song's reference
        song->addChapter(chapter.get());
    }
    song->setIsSongLoaded(true);
    return true;
}

void SongManager::reset() {
    m_isSongFinished = false;
    resetListenTiming();
    if (!m_Song) return;
    m_Song->setCurChapterIndex(0);
    for (SongChapterModel* chapter : m_Song->getChapters()) {
        chapter->setCurPeriodIndex(0);
        for (SongPeriodModel* period : chapter->getPeriods()) {
            period->setCurMainIndex(0);
            period->setCurSecondIndex(0);
            period->setMainBeatsIndex(0);
            period->setSecondBeatsIndex(0);
        }
    }
}

void SongManager::resetListenTiming() {
    m_mainWait = 0;
    m_accompanimentWait = 0;
    m_mainStart = -1;
    m_accompanimentStart = -1;
}

SongNoteModel* SongManager::nextTile(std::vector<SongNoteModel*>& accompaniment, SongNoteModel& mergeNote) {
    return sequence(accompaniment, &mergeNote);
}

SongNoteModel* SongManager::next(std::vector<SongNoteModel*>& accompaniment) {
    return sequence(accompaniment, nullptr);
}

SongNoteModel* SongManager::sequence(std::vector<SongNoteModel*>& accompaniment, SongNoteModel* mergeNote) {
    if (m_isSongFinished || !m_Song) return nullptr;
    accompaniment.clear();
    SongModel* song = m_Song;
    SongChapterModel* chapter = song->getChapter(song->getCurChapterIndex());
    if (!chapter) return nullptr;
    SongPeriodModel* period = chapter->getPeriod(chapter->getCurPeriodIndex());
    if (!period) return nullptr;
    SongNoteModel* main = period->getMainNote(period->getCurMainIndex());
    if (!main) return nullptr;

    // Sums of beats are 64-bit: each note is at most 2^30 beats, so no sum of a song's notes can overflow.
    int64_t span = main->getNoteBeats();
    if (mergeNote && main->getTileLength() < 1.0f &&
        period->getCurMainIndex() < period->getMainLength() - 1) {
        SongNoteModel* following = period->getMainNote(period->getCurMainIndex() + 1);
        if (following && following->getTileLength() < 1.0f) {
            mergeNote->copyAllFrom(*following);
            period->setCurMainIndex(period->getCurMainIndex() + 1);
            span += following->getNoteBeats();
        }
    }

    const int64_t mainBeats = period->getMainBeatsIndex();
    int64_t secondBeats = period->getSecondBeatsIndex();
    // A main note of no length has no span to scale a rest by.
    if (secondBeats > mainBeats && span > 0) {
        const int64_t restBeats = std::min<int64_t>({span, secondBeats - mainBeats, INT_MAX});
        SongNoteModel* rest = SongNoteModel::createEmpty(static_cast<int>(restBeats));
        const float share = static_cast<float>(restBeats) / static_cast<float>(span);
        rest->setPlayTime(main->getPlayTime() * share);
        rest->setTileLength(main->getTileLength() * share);
        rest->autorelease();
        accompaniment.push_back(rest);
    }
    while (period->getCurSecondIndex() < period->getSecondLength() && secondBeats < mainBeats + span) {
        SongNoteModel* second = period->getSecondNote(period->getCurSecondIndex());
        if (!second) break;
        accompaniment.push_back(second);
        period->setCurSecondIndex(period->getCurSecondIndex() + 1);
        secondBeats += second->getNoteBeats();
    }
    period->setSecondBeatsIndex(secondBeats);
    period->setMainBeatsIndex(mainBeats + span);

    period->setCurMainIndex(period->getCurMainIndex() + 1);
    if (period->getCurMainIndex() >= period->getMainLength()) {
        period->setCurMainIndex(0);
        period->setCurSecondIndex(0);
        chapter->setCurPeriodIndex(chapter->getCurPeriodIndex() + 1);
        if (chapter->getCurPeriodIndex() >= chapter->getPeriodLength()) {
            chapter->setCurPeriodIndex(0);
            song->setCurChapterIndex(song->getCurChapterIndex() + 1);
            if (song->getCurChapterIndex() >= song->getChapterLength()) m_isSongFinished = true;
        }
    }
    return main;
}

SoundWaitingForPlay* SoundWaitingForPlay::create(SongNoteModel* note, float waitingTime) {
    auto* entry = new SoundWaitingForPlay();
    entry->m_note = note;
    if (note) note->retain();
    entry->m_waitingTime = waitingTime;
    entry->autorelease();
    return entry;
}

void SoundWaitingForPlay::setPlayingNote(SongNoteModel* note) {
    if (note == m_note) return;
    if (note) note->retain();
    if (m_note) m_note->release();
    m_note = note;
}

SoundWaitingForPlay::~SoundWaitingForPlay() {
    if (m_note) m_note->release();
}
