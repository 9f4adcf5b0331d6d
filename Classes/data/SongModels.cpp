// Song, chapter and period records: ownership, lookups, the written form and the star thresholds.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/SongChapterModel.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"
#include "frame/MultiLanguageName.h"

namespace {
template <typename T>
T* entryAt(const std::vector<T*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}
template <typename T>
void releaseAll(std::vector<T*>& list) {
    for (T* item : list) {
        if (item) item->release();
    }
    list.clear();
}
std::string joinTokens(const std::vector<SongNoteModel*>& notes) {
    std::string text;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) text += ',';
        text += notes[i]->toJson();
    }
    return text;
}
}  // namespace

SongPeriodModel::~SongPeriodModel() {
    releaseAll(m_mainNotes);
    releaseAll(m_secondNotes);
}

void SongPeriodModel::addMainNote(SongNoteModel* note) {
    m_mainNotes.push_back(note);
    m_MainLength = static_cast<int>(m_mainNotes.size());
}

void SongPeriodModel::addSecondNote(SongNoteModel* note) {
    m_secondNotes.push_back(note);
    m_SecondLength = static_cast<int>(m_secondNotes.size());
}

SongNoteModel* SongPeriodModel::getMainNote(int index) const { return entryAt(m_mainNotes, index); }
SongNoteModel* SongPeriodModel::getSecondNote(int index) const { return entryAt(m_secondNotes, index); }

SongChapterModel::~SongChapterModel() { releaseAll(m_periods); }

void SongChapterModel::addPeriod(SongPeriodModel* period) {
    m_periods.push_back(period);
    m_PeriodLength = static_cast<int>(m_periods.size());
}

SongPeriodModel* SongChapterModel::getPeriod(int index) const { return entryAt(m_periods, index); }

SongModel::~SongModel() {
    releaseAll(m_chapters);
    if (m_songLanguage) m_songLanguage->release();
}

void SongModel::addChapter(SongChapterModel* chapter) {
    m_chapters.push_back(chapter);
    m_ChapterLength = static_cast<int>(m_chapters.size());
}

SongChapterModel* SongModel::getChapter(int index) const { return entryAt(m_chapters, index); }

void SongModel::clearChapters() {
    releaseAll(m_chapters);
    m_ChapterLength = 0;
    m_CurChapterIndex = 0;
}

void SongModel::setSongLanguage(MultiLanguageName* name) { tf::safeAssign(m_songLanguage, name); }

int starThresholdForTiles(int star, int tilesNum, bool trial) {
    const int n = tilesNum;
    switch (star) {
        case 1:
            return trial ? 28 : n / 3;
        case 2:
            return trial ? 88 : (2 * n) / 3;
        case 3:
            return n;
        case 4:
            return static_cast<int>(n * 1.5);
        case 5:
            return 2 * n;
        case 6:
            return 3 * n;
        default:
            return 0;
    }
}

int SongModel::getScoreNeedForStar(int star) const {
    return starThresholdForTiles(star, m_TilesNum, m_isTrial);
}

std::string SongModel::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("id");
    writer.Int(m_ID);
    writer.Key("name");
    std::string name = m_songLanguage ? m_songLanguage->getNameEN() : std::string();
    writer.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    writer.Key("author");
    writer.String(m_Author.c_str(), static_cast<rapidjson::SizeType>(m_Author.size()));
    writer.Key("chapters");
    writer.StartArray();
    for (SongChapterModel* chapter : m_chapters) {
        writer.StartObject();
        writer.Key("bpm");
        writer.Int(chapter->getBPM());
        float baseBeats = chapter->getBaseBeats();
        // A chapter without a positive base beat has no meaningful metre.
        int beats = baseBeats > 0.0f ? static_cast<int>(128.0f / baseBeats) : 0;
        std::string metre = std::to_string(beats) + "/" + std::to_string(beats);
        writer.Key("beats");
        writer.String(metre.c_str());
        writer.Key("baseBeats");
        if (baseBeats == static_cast<float>(static_cast<int>(baseBeats))) {
            writer.Int(static_cast<int>(baseBeats));
        } else {
            writer.Double(baseBeats);
        }
        writer.Key("periods");
        writer.StartArray();
        for (SongPeriodModel* period : chapter->getPeriods()) {
            std::string main = joinTokens(period->getMainNotes());
            if (main.empty()) continue;
            std::string second = joinTokens(period->getSecondNotes());
            writer.StartObject();
            writer.Key("main");
            writer.String(main.c_str(), static_cast<rapidjson::SizeType>(main.size()));
            writer.Key("second");
            writer.String(second.c_str(), static_cast<rapidjson::SizeType>(second.size()));
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
