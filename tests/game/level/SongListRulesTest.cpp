// The song list's unlock decision over every unlock type, playable state, pay mode, balance and discount,
// and its scroll position, with a catalogue whose levels have a gap.
#include <gtest/gtest.h>

#include "level/SongListRules.h"

namespace {

using A = SongUnlockAction;

struct UnlockCase {
    const char* what;
    SONG_UNLOCK_TYPE type;
    bool playable;
    bool unlocked;
    int payMode;
    int gold;
    int diamonds;
    A action;
    int price;
    const char* detail;  // video scene, from type or alert key
    int songId = 50;
    int discountId = -1;
};

TEST(SongUnlockDecision, EveryTypePlayableStatePayModeAndBalance) {
    const UnlockCase cases[] = {
        {"free song", SONG_UNLOCK_FREE, true, false, 0, 0, 0, A::Play, 0, "normal"},
        {"free song from a select", SONG_UNLOCK_FREE, true, false, 1, 0, 0, A::Play, 0, "normal"},
        {"gold song unlocked", SONG_UNLOCK_GOLD, true, true, 0, 0, 0, A::Play, 0, "normal"},
        {"gold song priced 0 (playable, never unlocked)", SONG_UNLOCK_GOLD, true, false, 0, 0, 0, A::Play, 0,
         "normal"},
        {"gold song, enough gold", SONG_UNLOCK_GOLD, false, false, 0, 100, 0, A::PayGold, 100, "coin"},
        {"gold song, one gold short", SONG_UNLOCK_GOLD, false, false, 0, 99, 500, A::ShortOfGold, 100,
         "no_enough_gold"},
        {"gold song from its video button", SONG_UNLOCK_GOLD, false, false, 1, 100, 0, A::Video, 0,
         "LEVEL_VIDEO_SONG"},
        {"diamond song, enough diamonds", SONG_UNLOCK_DIAMOND, false, false, 0, 0, 100, A::PayDiamonds, 100,
         "diamond"},
        {"diamond song, short (gold does not help)", SONG_UNLOCK_DIAMOND, false, false, 0, 9999, 99,
         A::ShortOfDiamonds, 100, "no_enough_diamond"},
        {"diamond song with a best score", SONG_UNLOCK_DIAMOND, true, false, 0, 0, 0, A::Play, 0, "normal"},
        {"diamond song from its video button", SONG_UNLOCK_DIAMOND, false, false, 1, 0, 0, A::Video, 0,
         "LEVEL_VIDEO_SONG"},
        {"video song from its video button", SONG_UNLOCK_VIDEO, true, false, 1, 0, 0, A::Video, 0,
         "LEVEL_VIDEO_SONG"},
        {"video song from its gold button", SONG_UNLOCK_VIDEO, true, false, 0, 100, 0, A::PayGold, 100,
         "coin"},
        {"video song from its gold button, short", SONG_UNLOCK_VIDEO, true, false, 0, 10, 0, A::ShortOfGold,
         100, "no_enough_gold"},
        {"video song unlocked", SONG_UNLOCK_VIDEO, true, true, 1, 0, 0, A::Play, 0, "normal"},
        {"level song above the level, select", SONG_UNLOCK_LEVEL, false, false, 1, 0, 0, A::Video, 0,
         "LEVEL_VIDEO_SONG"},
        {"level song above the level, pay button", SONG_UNLOCK_LEVEL, false, false, 0, 9999, 9999, A::Nothing,
         0, ""},
        {"level song reached", SONG_UNLOCK_LEVEL, true, false, 1, 0, 0, A::Play, 0, "normal"},
        {"reward song locked, select", SONG_UNLOCK_LEVEL_REWARD, false, false, 1, 0, 0, A::Video, 0,
         "LEVEL_VIDEO_SONG"},
        {"reward song locked, pay mode 0", SONG_UNLOCK_LEVEL_REWARD, false, false, 0, 0, 0, A::Video, 0,
         "LEVEL_REWARD_SONG"},
        {"reward song unlocked", SONG_UNLOCK_LEVEL_REWARD, true, true, 0, 0, 0, A::Play, 0, "normal"},
        {"today's discount song in gold", SONG_UNLOCK_GOLD, false, false, 0, 50, 0, A::PayGold, 50, "coin",
         50, 50},
        {"today's discount song in diamonds", SONG_UNLOCK_DIAMOND, false, false, 0, 0, 49, A::ShortOfDiamonds,
         50, "no_enough_diamond", 50, 50},
        {"another song on a discount day", SONG_UNLOCK_GOLD, false, false, 0, 50, 0, A::ShortOfGold, 100,
         "no_enough_gold", 51, 50},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        SongUnlockRequest r;
        r.songId = c.songId;
        r.unlockType = c.type;
        r.unlockVal = 100;
        r.playable = c.playable;
        r.unlocked = c.unlocked;
        r.payMode = c.payMode;
        r.gold = c.gold;
        r.diamonds = c.diamonds;
        r.discountSongId = c.discountId;
        r.discountSongValue = 50;
        const SongUnlockDecision d = decideSongUnlock(r);
        EXPECT_EQ(static_cast<int>(d.action), static_cast<int>(c.action));
        const bool pays = c.action == A::PayGold || c.action == A::PayDiamonds ||
                          c.action == A::ShortOfGold || c.action == A::ShortOfDiamonds;
        if (pays) {
            EXPECT_EQ(d.price, c.price);
        }
        const std::string detail = c.action == A::Video ? d.videoScene
                                   : c.action == A::ShortOfGold || c.action == A::ShortOfDiamonds
                                       ? d.alertKey
                                       : d.fromType;
        EXPECT_EQ(detail, c.detail);
    }
}

TEST(SongUnlockDecision, OnlyLevelSongsStartFromTheLevelScene) {
    for (SONG_UNLOCK_TYPE t : {SONG_UNLOCK_FREE, SONG_UNLOCK_GOLD, SONG_UNLOCK_DIAMOND, SONG_UNLOCK_VIDEO,
                               SONG_UNLOCK_LEVEL_REWARD})
        EXPECT_EQ(songStartScene(t), "song") << t;
    EXPECT_EQ(songStartScene(SONG_UNLOCK_LEVEL), "level");
}

struct ScrollCase {
    const char* what;
    float remembered;
    int tab;
    int level;
    std::vector<SongListGroupSpan> groups;
    float offset;
};

TEST(SongListScroll, RememberedClampedLevelTabToTheCurrentLevel) {
    const float V = 1000, K = 3000;  // the top of the list is at offset V - K = -2000
    const float none = 99999;
    const std::vector<SongListGroupSpan> plain = {{1, 595}, {2, 679}, {3, 595}, {4, 775}};
    // Levels 1, 2 and 4 only: nothing of level 4 may be lost.
    const std::vector<SongListGroupSpan> gap = {{1, 595}, {2, 679}, {4, 775}};
    const ScrollCase cases[] = {
        {"remembered inside the list", -1500, 2, 1, {}, -1500},
        {"remembered at the top", -2000, 1, 1, {}, -2000},
        {"remembered beyond the top of a shorter list", -2500, 0, 3, plain, -2000},
        {"remembered near the bottom", -10, 0, 1, plain, -10},
        {"nothing remembered, songs tab: the top", none, 2, 5, plain, -2000},
        {"nothing remembered, liked tab: the top", none, 1, 5, plain, -2000},
        {"level 1 starts at the top", none, 0, 1, plain, -2000},
        {"level 2 scrolls past level 1", none, 0, 2, plain, 595 - 2000},
        {"level 3 scrolls past levels 1 and 2", none, 0, 3, plain, 595 + 679 - 2000},
        {"past every level: the last group stays", none, 0, 9, plain, 595 + 679 + 595 - 2000},
        {"gap: level 4 shows its own group", none, 0, 4, gap, 595 + 679 - 2000},
        {"gap: at level 3 the next group (4) is at the top", none, 0, 3, gap, 595 + 679 - 2000},
        {"gap: level 2", none, 0, 2, gap, 595 - 2000},
        {"gap: past every level", none, 0, 7, gap, 595 + 679 - 2000},
        {"no groups at all", none, 0, 5, {}, -2000},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(songListScrollOffset(c.remembered, V, K, c.tab, c.level, c.groups), c.offset);
    }
}

}  // namespace
