// SongManager's developer tools: tile counts and speeds, name and paid-song listings, sorting by speed.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "frame/MultiLanguageName.h"

namespace {
// "解锁-" and "收藏-" in the GBK encoding the paid-song sheet is read with.
const char kUnlockGbk[] = "\xBD\xE2\xCB\xF8-";
const char kLikeGbk[] = "\xCA\xD5\xB2\xD8-";

std::string outputFolder() {
    auto* files = tf::FileUtils::getInstance();
    std::string folder = files->getWritablePath() + "output/";
    files->createDirectory(folder);
    return folder;
}

bool writeOutput(const std::string& name, const std::string& text) {
    std::string path = outputFolder() + name;
    if (!tf::FileUtils::getInstance()->writeStringToFile(text, path)) {
        TF_LOGW("song tools: %s cannot be written", path.c_str());
        return false;
    }
    return true;
}

std::string englishName(SongModel* song) {
    return song->getSongLanguage() ? song->getSongLanguage()->getNameEN() : std::string();
}
}  // namespace

void SongManager::calculateTilesSpeed() {
    int maxId = 0;
    std::string maxName;
    for (int i = 0; i < m_SongCount; ++i) {
        if (m_songs[i]->getID() > maxId) {
            maxId = m_songs[i]->getID();
            maxName = m_songs[i]->getFileName();
        }
    }
    TF_LOGI("The Max Song ID is: %d, name: %s", maxId, maxName.c_str());
    for (int id = 1; id <= maxId; ++id) {
        if (!getSongByID(id)) TF_LOGI("Missing Song ID: %d", id);
    }
    for (int i = 0; i < m_SongCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (m_songs[i]->getID() == m_songs[j]->getID()) {
                tf::MessageBox::show(tf::formatString("Duplicate Song ID:%d", m_songs[i]->getID()), "");
            }
            if (m_songs[i]->getFileName() == m_songs[j]->getFileName()) {
                tf::MessageBox::show("Duplicate Song Name:" + m_songs[i]->getFileName(), "");
            }
        }
    }
    int levelNumber = 0;
    int otherNumber = 0;
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* song = m_songs[i];
        song->setIndex(song->getUnlockType() == SONG_UNLOCK_LEVEL ? ++levelNumber : ++otherNumber);
    }
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* song = m_songs[i];
        loadSong(song->getID());
        if (m_Song != song) continue;
        int tiles = 0;
        int score = 0;
        float playTime = 0.0f;
        // The sequencer may give nothing before the song is finished (an unread file, an empty main
        // track): the count stops there instead of waiting for an end that never comes.
        while (!m_isSongFinished) {
            std::vector<SongNoteModel*> accompaniment;
            tf::RefPtr<SongNoteModel> merge(new SongNoteModel());
            merge->release();
            SongNoteModel* tile = nextTile(accompaniment, *merge);
            if (!tile) break;
            playTime += tile->getPlayTime();
            bool allEmpty = tile->getIsEmpty();
            for (SongNoteModel* n : accompaniment) allEmpty = allEmpty && n->getIsEmpty();
            if (allEmpty) continue;
            const float length = tile->getTileLength();
            int tileScore = length <= 1.0f ? 1 : static_cast<int>(std::ceil(length)) + 1;
            int count = 1;
            if (length < 1.0f && merge->getNoteBeats() >= 1 && merge->getTileLength() > 0.0f &&
                merge->getTileLength() < 1.0f) {
                tileScore += 1;
                count = 2;
            }
            score += tileScore;
            tiles += count;
        }
        song->setTilesNum(tiles);
        song->setFullScore(score);
        song->setPlayTime(playTime);
        song->setBlockSpeed(playTime > 0.0f ? static_cast<float>(tiles) / playTime : 0.0f);
        TF_LOGI("Song[Index:%d, Name:%s] Tiles:%d, Score:%d, PlayTime:%f, BlockSpeed:%f", song->getIndex(),
                song->getFileName().c_str(), tiles, score, playTime, song->getBlockSpeed());
    }
    // Every catalogue column, so the sheet can be read back as "data/song_list.csv".
    std::string text = "index,id,name,lock_type,unlock_val,tiles,max_score,bpm,icon,hard,mall,new\n";
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* s = m_songs[i];
        text += tf::formatString("%d,%d,%s,%d,%d,%d,%d,%.1f,%d,%d,%d,%d\n", s->getIndex(), s->getID(),
                                 s->getFileName().c_str(), static_cast<int>(s->getUnlockType()),
                                 s->getUnlockVal(), s->getTilesNum(), s->getFullScore(), s->getBPM(),
                                 s->getIconType(), s->getHardType(), s->getMall(), s->getNewSong() ? 1 : 0);
    }
    if (writeOutput("song_list.csv", text)) TF_LOGI("Song info print into song_list.csv successfully!");
}

void SongManager::printSongName() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("song_list");
    writer.StartArray();
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* song = m_songs[i];
        writer.StartObject();
        writer.Key("id");
        writer.Int(song->getID());
        writer.Key("name");
        writer.String(song->getFileName().c_str());
        if (MultiLanguageName* n = song->getSongLanguage()) {
            const std::pair<const char*, std::string> names[] = {
                {"nameEN", n->getNameEN()}, {"nameCN", n->getNameCN()}, {"nameTW", n->getNameTW()},
                {"nameES", n->getNameES()}, {"namePT", n->getNamePT()}, {"nameRU", n->getNameRU()},
                {"nameDE", n->getNameDE()}, {"nameIT", n->getNameIT()}, {"nameFR", n->getNameFR()},
                {"nameKR", n->getNameKR()}, {"nameJP", n->getNameJP()}, {"nameAR", n->getNameAR()},
            };
            for (const auto& entry : names) {
                if (entry.second.empty()) continue;
                writer.Key(entry.first);
                writer.String(entry.second.c_str());
            }
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    if (writeOutput("song_name.json", std::string(buffer.GetString(), buffer.GetSize()))) {
        TF_LOGI("Song info print into song_name.json successfully!");
    }
}

void SongManager::printPaidSongs() {
    std::string unlockLines;
    std::string likeLines;
    for (int i = 0; i < m_SongCount; ++i) {
        SongModel* song = m_songs[i];
        if (song->getUnlockType() == SONG_UNLOCK_FREE || song->getUnlockType() == SONG_UNLOCK_LEVEL) continue;
        std::string name = englishName(song);
        unlockLines +=
            tf::formatString("song_unlock_%03d", song->getID()) + "," + kUnlockGbk + name + ",0 \n";
        likeLines += tf::formatString("song_like_%03d", song->getID()) + "," + kLikeGbk + name + ",0 \n";
    }
    if (writeOutput("paid_song.csv", unlockLines + likeLines))
        TF_LOGI("Song info print into song_list successfully!");
}

void SongManager::sortByTilesSpeed(int firstNumber) {
    for (int place = 0; place < m_SongCount; ++place) {
        int slowest = place;
        for (int j = place + 1; j < m_SongCount; ++j) {
            if (m_songs[j]->getBlockSpeed() < m_songs[slowest]->getBlockSpeed()) slowest = j;
        }
        // Moved to its place; the songs between keep their order.
        std::rotate(m_songs + place, m_songs + slowest, m_songs + slowest + 1);
    }
    std::string text = tf::FileUtils::getInstance()->getStringFromFile("data/song_list.data");
    rapidjson::Document doc;
    if (!tf::parseJson(doc, text.c_str(), text.size(), "data/song_list.data") || !doc.IsObject()) {
        TF_LOGW("song tools: data/song_list.data is not a JSON object");
        return;
    }
    auto list = doc.FindMember("song_list");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        TF_LOGW("song tools: data/song_list.data has no \"song_list\" array");
        return;
    }
    rapidjson::Value sorted(rapidjson::kArrayType);
    auto& alloc = doc.GetAllocator();
    auto& elements = list->value;
    std::vector<bool> taken(elements.Size(), false);
    for (int place = 0; place < m_SongCount && place < kMaxSongs; ++place) {
        for (rapidjson::SizeType e = 0;
             e < elements.Size() && e < static_cast<rapidjson::SizeType>(kMaxSongs); ++e) {
            if (taken[e] || !elements[e].IsObject()) continue;
            auto index = elements[e].FindMember("index");
            if (index == elements[e].MemberEnd() || !index->value.IsInt()) continue;
            if (index->value.GetInt() != m_songs[place]->getIndex()) continue;
            taken[e] = true;
            rapidjson::Value element(elements[e], alloc);
            const int number = firstNumber + static_cast<int>(sorted.Size());
            element["index"].SetInt(number);
            if (element.HasMember("id")) {
                element["id"].SetInt(number);
            } else {
                element.AddMember("id", number, alloc);
            }
            sorted.PushBack(element, alloc);
            break;
        }
    }
    list->value = sorted;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    if (writeOutput("song_list", std::string(buffer.GetString(), buffer.GetSize()))) {
        TF_LOGI("Song info print into song_list successfully!");
    }
}
