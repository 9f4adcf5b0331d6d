// The song-file reader.
#include "data/SongFileReader.h"

#include <rapidjson/document.h>

#include <utility>

#include "data/SongChapterModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "frame/StringSplit.h"

namespace {

void splitTrack(const std::string& text, std::vector<std::string>& tokens) {
    for (std::string& piece : split(text, ",")) {
        if (!piece.empty()) tokens.push_back(std::move(piece));
    }
}

void readTrack(const rapidjson::Value& periodJson, const char* key, bool isMain, float tempo, float baseBeats,
               SongPeriodModel* period, const std::string& source) {
    auto track = periodJson.FindMember(key);
    if (track == periodJson.MemberEnd()) return;
    if (!track->value.IsString()) {
        TF_LOGW("%s: \"%s\" of a period is not a string", source.c_str(), key);
        return;
    }
    std::vector<std::string> tokens;
    splitTrack(std::string(track->value.GetString(), track->value.GetStringLength()), tokens);
    for (const std::string& token : tokens) {
        SongNoteModel* note = SongNoteModel::create(token);
        note->setPeriodModel(period);
        const float beats = static_cast<float>(note->getNoteBeats());
        float playTime = beats * 60.0f / (tempo * baseBeats);
        note->setPlayTime(playTime < 0.0f ? 0.0f : playTime);
        note->setTileLength(2.0f * beats / baseBeats);
        if (isMain) {
            note->setTileIndex(period->getMainLength());
            period->addMainNote(note);
        } else {
            period->addSecondNote(note);
        }
    }
}

// A chapter object into a new chapter; empty (with a log line) when its base beats are not positive.
tf::RefPtr<SongChapterModel> readChapter(const rapidjson::Value& chapterJson, int index, float tempo,
                                         const std::string& source) {
    tf::RefPtr<SongChapterModel> chapter(new SongChapterModel());
    chapter->release();
    auto bpm = chapterJson.FindMember("bpm");
    if (bpm != chapterJson.MemberEnd() && bpm->value.IsInt()) chapter->setBPM(bpm->value.GetInt());
    auto base = chapterJson.FindMember("baseBeats");
    if (base != chapterJson.MemberEnd() && base->value.IsNumber())
        chapter->setBaseBeats(static_cast<float>(base->value.GetDouble()));
    const float baseBeats = chapter->getBaseBeats();
    if (baseBeats <= 0.0f) {
        TF_LOGW("%s: chapter %d has baseBeats %g; the song is not loaded", source.c_str(), index, baseBeats);
        return {};
    }
    auto periods = chapterJson.FindMember("periods");
    if (periods != chapterJson.MemberEnd() && periods->value.IsArray()) {
        for (const auto& periodJson : periods->value.GetArray()) {
            if (!periodJson.IsObject()) {
                TF_LOGW("%s: a period that is not an object is skipped", source.c_str());
                continue;
            }
            auto* period = new SongPeriodModel();
            period->setChapterModel(chapter.get());
            chapter->addPeriod(period);
            readTrack(periodJson, "main", true, tempo, baseBeats, period, source);
            readTrack(periodJson, "second", false, tempo, baseBeats, period, source);
        }
    }
    return chapter;
}

}  // namespace

SongFileContent readSongFileText(const std::string& text, float tempo, const std::string& source) {
    SongFileContent content;
    if (tempo <= 0.0f) {
        TF_LOGW("%s: the catalogue tempo is %g; the song is not loaded", source.c_str(), tempo);
        return content;
    }
    rapidjson::Document doc;
    if (!tf::parseJson(doc, text.c_str(), text.size(), source.c_str()) || !doc.IsObject()) {
        TF_LOGW("%s: not a JSON object; the song is not loaded", source.c_str());
        return content;
    }
    auto chaptersIt = doc.FindMember("chapters");
    if (chaptersIt != doc.MemberEnd() && chaptersIt->value.IsArray()) {
        int index = 0;
        for (const auto& chapterJson : chaptersIt->value.GetArray()) {
            if (!chapterJson.IsObject()) {
                TF_LOGW("%s: a chapter that is not an object is skipped", source.c_str());
                continue;
            }
            tf::RefPtr<SongChapterModel> chapter = readChapter(chapterJson, index++, tempo, source);
            if (!chapter) {
                content.chapters.clear();
                return content;
            }
            content.chapters.push_back(std::move(chapter));
        }
    }
    content.ok = true;
    return content;
}
