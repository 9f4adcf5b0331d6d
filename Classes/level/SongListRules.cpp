// The song list's unlock decision and scroll position.
#include "level/SongListRules.h"

#include "data/GameData.h"

namespace {

SongUnlockDecision video(const char* scene) {
    SongUnlockDecision d;
    d.action = SongUnlockAction::Video;
    d.videoScene = scene;
    return d;
}

SongUnlockDecision pay(bool diamonds, int price, int balance) {
    SongUnlockDecision d;
    d.price = price;
    if (balance < price) {
        d.action = diamonds ? SongUnlockAction::ShortOfDiamonds : SongUnlockAction::ShortOfGold;
        d.alertKey = diamonds ? "no_enough_diamond" : "no_enough_gold";
    } else {
        d.action = diamonds ? SongUnlockAction::PayDiamonds : SongUnlockAction::PayGold;
        d.fromType = diamonds ? "diamond" : "coin";
    }
    return d;
}

}  // namespace

SongUnlockDecision decideSongUnlock(const SongUnlockRequest& r) {
    const int price = r.songId == r.discountSongId ? r.discountSongValue : r.unlockVal;
    if (r.playable) {
        if (r.unlockType != SONG_UNLOCK_VIDEO || r.unlocked) {
            SongUnlockDecision d;
            d.action = SongUnlockAction::Play;
            d.fromType = "normal";
            return d;
        }
        if (r.payMode == 1) return video("LEVEL_VIDEO_SONG");
        return pay(false, price, r.gold);
    }
    if (r.payMode == 1) return video("LEVEL_VIDEO_SONG");
    switch (r.unlockType) {
        case SONG_UNLOCK_DIAMOND:
            return pay(true, price, r.diamonds);
        case SONG_UNLOCK_GOLD:
            return pay(false, price, r.gold);
        case SONG_UNLOCK_LEVEL_REWARD:
            return video("LEVEL_REWARD_SONG");
        default:
            return SongUnlockDecision();
    }
}

std::string songStartScene(SONG_UNLOCK_TYPE catalogueType) {
    return catalogueType == SONG_UNLOCK_LEVEL ? "level" : "song";
}

float songListScrollOffset(float remembered, float viewHeight, float contentHeight, int tab, int playerLevel,
                           const std::vector<SongListGroupSpan>& groups) {
    if (remembered < GameData::kNoScrollOffset) {
        // A remembered offset never lets the list start below its top.
        return viewHeight - remembered > contentHeight ? viewHeight - contentHeight : remembered;
    }
    // The liked and the songs lists open at their top.
    if (tab != 0) return viewHeight - contentHeight;
    // The groups above the player's level scroll out of sight, but never the last one.
    float above = 0.0f;
    for (size_t i = 0; i + 1 < groups.size() && groups[i].level < playerLevel; ++i) above += groups[i].height;
    return above + viewHeight - contentHeight;
}
