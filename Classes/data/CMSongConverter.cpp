// The legacy song format converter.
#include "data/CMSongConverter.h"

#include <rapidjson/document.h>

#include "data/NoteNames.h"
#include "data/SongChapterModel.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "frame/StringSplit.h"

namespace {
// Legacy note names, place by place with the game's note-name table.
const char* const kLegacyNames[kNoteNameCount] = {
    "A-3", "B-3",   "#A-3",                                                                       //
    "C-2", "D-2",   "E-2",  "F-2",  "#F-2", "G-2", "#G-2", "A-2", "#A-2", "B-2", "#C-2", "#D-2",  //
    "C-1", "#C-1",  "D-1",  "#D-1", "E-1",  "F-1", "#F-1", "G-1", "#G-1", "A-1", "#A-1", "B-1",   //
    "c",   "d",     "e",    "f",    "g",    "a",   "b",    "#c",  "#d",   "#f",  "#g",   "#a",    //
    "c1",  "d1",    "e1",   "f1",   "g1",   "a1",  "b1",   "#c1", "#d1",  "#f1", "#g1",  "#a1",   //
    "c2",  "d2",    "e2",   "f2",   "g2",   "a2",  "b2",   "#c2", "#d2",  "#f2", "#g2",  "#a2",   //
    "c3",  "d3",    "e3",   "f3",   "g3",   "a3",  "b3",   "#c3", "#d3",  "#f3", "#g3",  "#a3",   //
    "c4",  "d4",    "e4",   "f4",   "g4",   "a4",  "b4",   "#c4", "#d4",  "#f4", "#g4",  "#a4",   //
    "c5",  "empty", "mute",
};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'G') || (c >= 'P' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '#' || c == '-';
}

std::string stringMember(const rapidjson::Value& array, rapidjson::SizeType index) {
    if (!array.IsArray() || index >= array.Size() || !array[index].IsString()) return std::string();
    return std::string(array[index].GetString(), array[index].GetStringLength());
}
}  // namespace

CMSongConverter* CMSongConverter::getInstance() {
    static CMSongConverter* instance = new CMSongConverter();
    return instance;
}

CMSongConverter::CMSongConverter() {
    const auto& names = noteNameTable();
    for (int i = 0; i < kNoteNameCount; ++i) m_nameMap[kLegacyNames[i]] = names[static_cast<size_t>(i)];
    m_nameMap["T"] = "O[J]";
    m_nameMap["U"] = "O[K]";
    m_nameMap["V"] = "O[L]";
}

std::string CMSongConverter::mapName(const std::string& legacy) const {
    auto it = m_nameMap.find(legacy);
    return it == m_nameMap.end() ? legacy : it->second;
}

std::string CMSongConverter::convertNote(const std::string& legacyToken) const {
    std::string out;
    std::string name;
    for (char c : legacyToken) {
        if (isNameChar(c)) {
            name += c;
        } else if (c >= 'H' && c <= 'O') {
            // Legacy duration letters are worth twice the game's letter of the same name.
            name += static_cast<char>(c - 1);
        } else {
            out += mapName(name);
            name.clear();
            out += (c == '.' || c == '~' || c == '@') ? '&' : c;
        }
    }
    if (!name.empty()) out += mapName(name);
    return out;
}

bool CMSongConverter::saveToFile(SongModel* song, const std::string& path) const {
    if (!song) return false;
    return tf::FileUtils::getInstance()->writeStringToFile(song->toJson(), path);
}

void CMSongConverter::convert(const std::string& inputPath, const std::string& outputPath) {
    auto* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(inputPath)) {
        TF_LOGW("song converter: %s does not exist", inputPath.c_str());
        return;
    }
    std::string text = files->getStringFromFile(inputPath);
    rapidjson::Document doc;
    if (!tf::parseJson(doc, text.c_str(), text.size(), inputPath.c_str()) || !doc.IsObject()) {
        // The old output stays: a bad input must not cost the developer a good file.
        TF_LOGW("song converter: %s is not a JSON object; %s is left as it was", inputPath.c_str(),
                outputPath.c_str());
        return;
    }
    int baseBpm = 0;
    auto baseBpmIt = doc.FindMember("baseBpm");
    if (baseBpmIt != doc.MemberEnd() && baseBpmIt->value.IsInt()) baseBpm = baseBpmIt->value.GetInt();

    tf::RefPtr<SongModel> song(new SongModel());
    song->release();
    auto musics = doc.FindMember("musics");
    if (musics != doc.MemberEnd() && musics->value.IsArray()) {
        for (const auto& music : musics->value.GetArray()) {
            if (!music.IsObject()) continue;
            auto* chapter = new SongChapterModel();
            chapter->setSong(song.get());
            song->addChapter(chapter);
            auto bpm = music.FindMember("bpm");
            chapter->setBPM(bpm != music.MemberEnd() && bpm->value.IsInt() ? bpm->value.GetInt() : baseBpm);
            auto base = music.FindMember("baseBeats");
            if (base != music.MemberEnd() && base->value.IsNumber()) {
                chapter->setBaseBeats(static_cast<float>(64.0 * base->value.GetDouble()));
            }
            std::string mainText, secondText;
            auto scores = music.FindMember("scores");
            if (scores != music.MemberEnd()) {
                mainText = stringMember(scores->value, 0);
                secondText = stringMember(scores->value, 1);
            }
            std::vector<std::string> mainPeriods = split(mainText, ";");
            std::vector<std::string> secondPeriods = split(secondText, ";");
            size_t periods = std::min(mainPeriods.size(), secondPeriods.size());
            for (size_t p = 0; p < periods; ++p) {
                auto* period = new SongPeriodModel();
                period->setChapterModel(chapter);
                chapter->addPeriod(period);
                for (const std::string& token : split(mainPeriods[p], ",")) {
                    SongNoteModel* note = SongNoteModel::create(convertNote(token));
                    note->setPeriodModel(period);
                    period->addMainNote(note);
                }
                for (const std::string& token : split(secondPeriods[p], ",")) {
                    SongNoteModel* note = SongNoteModel::create(convertNote(token));
                    note->setPeriodModel(period);
                    period->addSecondNote(note);
                }
            }
        }
    }
    if (!saveToFile(song.get(), outputPath)) {
        TF_LOGW("song converter: %s cannot be written", outputPath.c_str());
    }
}
