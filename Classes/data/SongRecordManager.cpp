// Song records: catalogue data joined with the player's stored progress, level groups and medal checks.
#include "data/SongRecordManager.h"

#include <algorithm>
#include <cstdlib>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SongManager.h"
#include "engine/base/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MultiLanguageName.h"
#include "frame/StringSplit.h"
#include "myad/AHAEventsManager.h"

namespace {
SongRecordManager* s_records = nullptr;

struct SpecialPrice {
    int songId;
    const char* name;
    int value;
};
// Songs whose price is set here rather than in the catalogue.
const SpecialPrice kSpecialPrices[] = {
    {323, "song_price_unity", 0},
    {300, "song_price_summer_variation", 350},
    {3, "song_price_edelweiss", 250},
    {78, "song_price_kiss_the_rain", 10},
    {44, "song_price_ode_an_die_freude", 450},
    {29, "song_price_moonlight", 20},
    {33, "song_price_warblings_at_eve", 450},
    {90, "song_price_childhood_memory", 450},
    {105, "song_price_the_blue_danube", 30},
};

std::string recordKey(int songId) { return tf::formatString("%s%d", "song_record_", songId); }

bool isBought(SONG_UNLOCK_TYPE type) {
    return type == SONG_UNLOCK_GOLD || type == SONG_UNLOCK_DIAMOND || type == SONG_UNLOCK_VIDEO;
}
}  // namespace

// Record.
std::string SongRecordModel::getSongName() const { return m_SongLanguage ? m_SongLanguage->getNameEN() : ""; }

std::string SongRecordModel::getTitle() const {
    return m_SongLanguage
               ? m_SongLanguage->getNameForLanguage(MultiLanguageManager::getInstance()->getCurLanguageType())
               : "";
}

std::string SongRecordModel::getSongIcon() const {
    return tf::formatString("song_icon/song_icon_%d.png", m_IconType);
}

std::string SongRecordModel::getSongIconLocked() const {
    return tf::formatString("song_icon/song_icon_%d_lock.png", m_IconType);
}

int SongRecordModel::getCrownCountByTiles(int tiles) const {
    for (int count = 6; count >= 1; --count) {
        if (tiles >= starThresholdForTiles(count, m_TilesNum, m_isTrial)) return count;
    }
    return 0;
}

int SongRecordModel::getRewardDiamondByTiles(int tiles) const {
    if (m_isTrial && ((tiles >= 28 && tiles <= 87) || (tiles >= 88 && tiles < m_TilesNum))) return 0;
    return tiles >= 3 * m_TilesNum ? 1 : 0;
}

int SongRecordModel::getRewardExpByScore(int score, int tiles) const {
    const int level = m_UnlockType == SONG_UNLOCK_LEVEL ? m_UnlockVal : 2;
    return LevelInfoManager::getInstance()->getXPRewardByScore(level, score, getCrownCountByTiles(tiles),
                                                               getCrownCount());
}

bool SongRecordModel::isAvailableForPlay() const {
    switch (m_UnlockType) {
        case SONG_UNLOCK_FREE:
        case SONG_UNLOCK_VIDEO:
            return true;
        case SONG_UNLOCK_GOLD:
        case SONG_UNLOCK_DIAMOND:
            return m_UnlockVal < 1 || m_isUnlcoked || m_BestScore > 0;
        case SONG_UNLOCK_LEVEL_REWARD:
            return m_isUnlcoked;
        case SONG_UNLOCK_LEVEL:
            return LevelInfoManager::getInstance()->getLevelNum() >= m_UnlockVal || m_isUnlcoked ||
                   m_BestScore > 0;
        default:
            return false;
    }
}

std::string SongRecordModel::toStoredLine() const {
    return tf::formatString("%d;%d;%d;%d;%d;%d;%d;%d", m_isUnlcoked ? 1 : 0, m_BestScore, m_isLiked ? 1 : 0,
                            m_isPlayed ? 1 : 0, m_PlayStartTimes, m_BestTiles, m_NewRecordTimes,
                            m_reservedFlag ? 1 : 0);
}

void SongRecordModel::readStoredLine(const std::string& line) {
    const std::vector<std::string> parts = split(line, ";");
    auto number = [&](size_t i) { return tf::leadingInt(parts[i]); };
    const size_t n = parts.size();
    if (n > 0) m_isUnlcoked = number(0) == 1;
    if (n > 1) m_BestScore = number(1);
    if (n > 2) m_isLiked = number(2) == 1;
    if (n > 3) m_isPlayed = number(3) == 1;
    if (n > 4) m_PlayStartTimes = number(4);
    if (n > 5) m_BestTiles = number(5);
    if (n > 6) m_NewRecordTimes = number(6);
    if (n > 7) m_reservedFlag = number(7) == 1;
}

// Manager.
SongRecordManager* SongRecordManager::getInstance() {
    if (!s_records) {
        s_records = new SongRecordManager();
        s_records->load();
    }
    return s_records;
}

void SongRecordManager::destroyInstance() { tf::safeRelease(s_records); }

SongRecordManager::~SongRecordManager() {
    tf::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    for (SongRecordModel*& record : m_records) tf::safeRelease(record);
    for (LevelSongGroupModel*& group : m_groups) tf::safeRelease(group);
}

void SongRecordManager::load() {
    m_CurPlaySong = nullptr;
    m_isGamePlaying = false;
    m_RecordCount = 0;
    m_LevelGroupCount = 0;
    m_consecutiveFails = 0;
    m_FromType.clear();
    m_FormScene.clear();

    SongManager* songs = SongManager::getInstance();
    int levelPathNumber = 1;
    int otherNumber = 1;
    int currentLevel = 0;
    int positionInLevel = 0;
    for (int place = 0; place < songs->getSongCount(); ++place) {
        SongModel* song = songs->getSongAt(place);
        if (!song) continue;
        if (m_RecordCount >= kMaxRecords) {
            TF_LOGW("song records: more than %d songs; the rest have no record", kMaxRecords);
            break;
        }
        auto* record = new SongRecordModel();
        record->setIndex(song->getIndex());
        record->setID(song->getID());
        record->setSongLanguage(song->getSongLanguage());
        record->setIconType(song->getIconType());
        record->setUnlockType(song->getUnlockType());
        record->setUnlockVal(song->getUnlockVal());
        record->setDifficult(song->getDifficult());
        record->setIsTrial(song->getIsTrial());
        record->setFullScore(song->getFullScore());
        record->setTilesNum(song->getTilesNum());
        record->setBPM(song->getBPM());
        record->setHardType(song->getHardType());
        record->setMall(song->getMall());
        record->setNewSong(song->getNewSong());
        for (const SpecialPrice& price : kSpecialPrices) {
            if (price.songId == song->getID()) record->setUnlockVal(price.value);
        }
        const std::string line =
            tf::UserDefault::getInstance()->getStringForKey(recordKey(song->getID()), "");
        if (!line.empty()) record->readStoredLine(line);
        if (record->getIsPlayed() && record->getPlayStartTimes() < 1) record->setPlayStartTimes(1);
        if (record->getBestScore() >= 1 && record->getBestTiles() < 1)
            record->setBestTiles(record->getBestScore());
        m_records[m_RecordCount++] = record;

        const SONG_UNLOCK_TYPE type = record->getUnlockType();
        const int level = record->getUnlockVal();
        if (type == SONG_UNLOCK_LEVEL && (level < 1 || level > kMaxLevels)) {
            TF_LOGW("song records: song %d has level %d outside 1-%d and is left out of the level path",
                    record->getID(), level, kMaxLevels);
            record->setIndex(otherNumber++);
        } else if (type == SONG_UNLOCK_LEVEL) {
            if (level != currentLevel) {
                currentLevel = level;
                record->setIsFirstLevelSong(true);
                positionInLevel = 0;
            }
            LevelSongGroupModel*& group = m_groups[level];
            if (!group) {
                group = new LevelSongGroupModel();
                group->setLevelIndex(level);
                group->setHasLevelReward(
                    LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(level));
                ++m_LevelGroupCount;
            }
            record->setCurLevelIndex(positionInLevel++);
            record->setIndex(levelPathNumber++);
            group->getSongs().push_back(record);
        } else if (type == SONG_UNLOCK_LEVEL_REWARD && currentLevel >= 1 && m_groups[currentLevel]) {
            m_groups[currentLevel]->setRewardSong(record);
            record->setIndex(levelPathNumber++);
        } else {
            if (type == SONG_UNLOCK_LEVEL_REWARD) {
                TF_LOGW(
                    "song records: reward song %d comes before any level song; numbered as an ordinary song",
                    record->getID());
            }
            record->setIndex(otherNumber++);
        }
    }
}

SongRecordModel* SongRecordManager::getRecord(int songId) const {
    for (int i = 0; i < m_RecordCount; ++i) {
        if (m_records[i]->getID() == songId) return m_records[i];
    }
    return nullptr;
}

std::vector<SongRecordModel*> SongRecordManager::getRecordsByLevel(int level) const {
    std::vector<SongRecordModel*> list;
    for (int i = 0; i < m_RecordCount; ++i) {
        if (m_records[i]->getUnlockType() == SONG_UNLOCK_LEVEL && m_records[i]->getUnlockVal() == level) {
            list.push_back(m_records[i]);
        }
    }
    return list;
}

std::vector<LevelSongGroupModel*> SongRecordManager::getLevelSongGroupList() const {
    return std::vector<LevelSongGroupModel*>(m_groups + 1, m_groups + kMaxLevels + 1);
}

LevelSongGroupModel* SongRecordManager::getLevelSongGroupByLevel(int level) const {
    return level >= 1 && level <= kMaxLevels ? m_groups[level] : nullptr;
}

void SongRecordManager::saveRecord(SongRecordModel* record) {
    if (!record) return;
    GameData::getInstance()->setStringForKey(recordKey(record->getID()), record->toStoredLine());
    const int threeStars = getThreeStarCount();
    const int played = getPlayedSongCount();
    const int best = getBestScore();
    MedalsManager* medals = MedalsManager::getInstance();
    if (threeStars >= 5) medals->setEnable(4, true);
    if (threeStars >= 10) medals->setEnable(5, true);
    if (played >= 5) medals->setEnable(6, true);
    if (played >= 10) medals->setEnable(7, true);
    if (best >= 100) medals->setEnable(8, true);
    if (best >= 500) medals->setEnable(9, true);
    tf::Scheduler* scheduler = tf::Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(&SongRecordManager::onMedalNotice, this)) {
        scheduler->schedule(&SongRecordManager::onMedalNotice, this, 1.0f, 0, 0.0f, false);
    }
}

void SongRecordManager::onMedalNotice(float /*dt*/) {
    tf::Director::getInstance()->getScheduler()->unschedule(&SongRecordManager::onMedalNotice, this);
    tf::NotificationCenter::getInstance()->postNotification("medal");
}

bool SongRecordManager::saveIsPlayStarted(int songId, bool /*unused*/) {
    SongRecordModel* record = getRecord(songId);
    if (!record) return false;
    record->setPlayStartTimes(tf::saturatingAdd(record->getPlayStartTimes(), 1));
    saveRecord(record);
    tf::NotificationCenter::getInstance()->postNotification("song_list");
    return true;
}

bool SongRecordManager::saveIsPlayed(int songId, bool played) {
    SongRecordModel* record = getRecord(songId);
    if (!record) return false;
    if (!record->getIsPlayed()) {
        record->setIsPlayed(played);
        saveRecord(record);
    }
    return true;
}

bool SongRecordManager::getIsPlayed(int songId) const {
    SongRecordModel* record = getRecord(songId);
    return record && record->getIsPlayed();
}

bool SongRecordManager::saveBestScore(int songId, int score, int tiles) {
    SongRecordModel* record = getRecord(songId);
    if (!record) return false;
    if (score < record->getBestScore() && tiles < record->getBestTiles()) return false;
    if (score > record->getBestScore()) record->setBestScore(score);
    if (tiles > record->getBestTiles()) record->setBestTiles(tiles);
    record->setNewRecordTimes(tf::saturatingAdd(record->getNewRecordTimes(), 1));
    saveRecord(record);
    return true;
}

bool SongRecordManager::saveIsLike(int songId, bool liked) {
    SongRecordModel* record = getRecord(songId);
    if (!record) return false;
    record->setIsLiked(liked);
    saveRecord(record);
    return true;
}

bool SongRecordManager::saveUnlock(int songId, bool unlocked) {
    SongRecordModel* record = getRecord(songId);
    if (!record) return false;
    record->setIsUnlcoked(unlocked);
    saveRecord(record);
    int bought = 0;
    for (int i = 0; i < m_RecordCount; ++i) {
        if (isBought(m_records[i]->getUnlockType()) && m_records[i]->getIsUnlcoked()) ++bought;
    }
    const struct {
        int count;
        int event;
    } milestones[] = {{1, 13}, {3, 14}, {5, 15}, {10, 16}};
    for (const auto& m : milestones) {
        if (bought == m.count) AHAEventsManager::getInstance()->track(static_cast<AHA_EVENT_TYPE>(m.event));
    }
    return true;
}

int SongRecordManager::getPlayedSongCount() const {
    return static_cast<int>(std::count_if(m_records, m_records + m_RecordCount,
                                          [](SongRecordModel* r) { return r->getPlayStartTimes() > 0; }));
}

int SongRecordManager::getThreeStarCount() const { return getRecordCountMoreThanCrown(3); }

int SongRecordManager::getBestScore() const {
    int best = 0;
    for (int i = 0; i < m_RecordCount; ++i) best = std::max(best, m_records[i]->getBestScore());
    return best;
}

int SongRecordManager::getCrownCount(int songId, int tiles) const {
    SongRecordModel* record = getRecord(songId);
    return record ? record->getCrownCountByTiles(tiles) : 0;
}

int SongRecordManager::getRecordCountMoreThanCrown(int crowns) const {
    return static_cast<int>(std::count_if(m_records, m_records + m_RecordCount, [crowns](SongRecordModel* r) {
        return r->getCrownCount() >= crowns;
    }));
}

bool SongRecordManager::hasAnySongLiked() const {
    return std::any_of(m_records, m_records + m_RecordCount,
                       [](SongRecordModel* r) { return r->getIsLiked(); });
}

bool SongRecordManager::hasAnySongUnlocked() const {
    return std::any_of(m_records, m_records + m_RecordCount,
                       [](SongRecordModel* r) { return isBought(r->getUnlockType()) && r->getIsUnlcoked(); });
}

bool SongRecordManager::hasSongUnlockNotPlayed() const {
    return std::any_of(m_records, m_records + m_RecordCount, [](SongRecordModel* r) {
        return r->isAvailableForPlay() && r->getPlayStartTimes() == 0;
    });
}
