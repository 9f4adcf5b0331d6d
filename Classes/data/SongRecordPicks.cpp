// Song picks of the record manager: neighbours, the trial song, random offers and the recommendation after
// a run; and the end of a game.
#include <algorithm>

#include "data/GameData.h"
#include "data/SongRecordManager.h"
#include "engine/platform/Random.h"
#include "myad/MobileAdsLibrary.h"

namespace {
// One draw of the shared generator over [0, 2147483647], taken modulo the candidates.
SongRecordModel* drawOne(const std::vector<SongRecordModel*>& candidates) {
    if (candidates.empty()) return nullptr;
    const int value = tf::Random::getInstance()->nextInt();
    return candidates[static_cast<size_t>(value) % candidates.size()];
}

// A locked song the player could unlock now: a video song while a video is loaded, or a priced song whose
// price is within twice what the player holds.
bool affordableLocked(const SongRecordModel* r, bool videoLoaded) {
    if (r->getIsUnlcoked()) return false;
    const GameData* data = GameData::getInstance();
    switch (r->getUnlockType()) {
        case SONG_UNLOCK_VIDEO:
            return videoLoaded;
        case SONG_UNLOCK_DIAMOND:
            return r->getUnlockVal() <= 2 * data->getDiamondNum();
        case SONG_UNLOCK_GOLD:
            return r->getUnlockVal() <= 2 * data->getGoldNum();
        default:
            return false;
    }
}

bool bought(SONG_UNLOCK_TYPE type) {
    return type == SONG_UNLOCK_GOLD || type == SONG_UNLOCK_DIAMOND || type == SONG_UNLOCK_VIDEO;
}
}  // namespace

void SongRecordManager::finishGamePlay(int tiles, int /*score*/) {
    m_isGamePlaying = false;
    if (!m_CurPlaySong) {
        m_consecutiveFails = 0;
        return;
    }
    m_consecutiveFails = m_CurPlaySong->getCrownCountByTiles(tiles) >= 3 ? 0 : m_consecutiveFails + 1;
}

SongRecordModel* SongRecordManager::getNextSong(int songId, bool forward) const {
    int place = -1;
    for (int i = 0; i < m_RecordCount; ++i) {
        if (m_records[i]->getID() == songId) {
            place = i;
            break;
        }
    }
    if (place < 0) return nullptr;
    const int step = forward ? 1 : -1;
    auto wrap = [this](int i) { return (i % m_RecordCount + m_RecordCount) % m_RecordCount; };
    place = wrap(place + step);
    SongRecordModel* record = m_records[place];
    if (record->getUnlockType() == SONG_UNLOCK_LEVEL_REWARD && !record->getIsUnlcoked()) {
        record = m_records[wrap(place + step)];
    }
    return record;
}

SongRecordModel* SongRecordManager::getFirstSong() const {
    for (int i = 0; i < m_RecordCount; ++i) {
        if (m_records[i]->getIsTrial()) return m_records[i];
    }
    return m_RecordCount > 0 ? m_records[0] : nullptr;
}

std::vector<SongRecordModel*> SongRecordManager::getNextRewardSongs(int count) const {
    std::vector<SongRecordModel*> candidates;
    for (int i = 0; i < m_RecordCount; ++i) {
        if (bought(m_records[i]->getUnlockType()) && !m_records[i]->isAvailableForPlay()) {
            candidates.push_back(m_records[i]);
        }
    }
    std::vector<SongRecordModel*> result;
    while (static_cast<int>(result.size()) < count && !candidates.empty()) {
        const size_t at = static_cast<size_t>(tf::Random::getInstance()->nextInt()) % candidates.size();
        result.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return result;
}

SongRecordModel* SongRecordManager::getRandomSongForPlay() const {
    const bool videoLoaded = MobileAdsLibrary::getInstance()->isRewardedAdLoaded();
    std::vector<SongRecordModel*> candidates;
    for (int i = 0; i < m_RecordCount && candidates.size() < 100; ++i) {
        if (affordableLocked(m_records[i], videoLoaded)) candidates.push_back(m_records[i]);
    }
    return drawOne(candidates);
}

SongRecordModel* SongRecordManager::getRandomSongForUnlock() const {
    std::vector<SongRecordModel*> candidates;
    for (int i = 0; i < m_RecordCount && candidates.size() < 20; ++i) {
        if (!m_records[i]->getIsUnlcoked() && bought(m_records[i]->getUnlockType())) {
            candidates.push_back(m_records[i]);
        }
    }
    return drawOne(candidates);
}

SongRecordModel* SongRecordManager::getRecommendSongAtGameOver(int tiles) const {
    SongRecordModel* current = m_CurPlaySong;
    if (!current) return nullptr;
    const bool threeStars = current->getCrownCountByTiles(tiles) >= 3;
    std::vector<SongRecordModel*> candidates;
    if (threeStars && current->getCrownCount() <= 2) {
        // A first three-star run: offer a song to unlock. A video song counts without asking for a video.
        for (int i = 0; i < m_RecordCount && candidates.size() < 30; ++i) {
            if (affordableLocked(m_records[i], true)) candidates.push_back(m_records[i]);
        }
    } else if (threeStars || m_consecutiveFails < 3) {
        return nullptr;
    } else {
        // Three failed runs in a row: an easier, slower song that can be played now.
        for (int i = 0; i < m_RecordCount && candidates.size() < 30; ++i) {
            SongRecordModel* r = m_records[i];
            if (r != current && r->isAvailableForPlay() && r->getHardType() <= current->getHardType() &&
                r->getBPM() < current->getBPM()) {
                candidates.push_back(r);
            }
        }
    }
    return drawOne(candidates);
}
