// Song picks: neighbours with wrapping and locked reward songs, the trial song, random offers, the
// recommendation after a run, and the fail count kept by the end of a game.
#include <set>

#include "PlayerFixture.h"
#include "engine/base/Log.h"

namespace {

using tftest::PlayerData;

std::string row(int id, int type, int value, int hard = 1, int bpm = 120) {
    return tf::formatString("%d,%d,s%d.json,%d,%d,100,100,%d,1,%d,0,0\n", id, id, id, type, value, bpm, hard);
}

class SongPicks : public PlayerData {
  protected:
    SongRecordManager* picks(const std::string& rows) {
        m_assets.write("data/song_list.csv", std::string(tftest::kCatalogueHeader) + rows);
        restart();
        return SongRecordManager::getInstance();
    }
    std::set<int> drawMany(const std::function<SongRecordModel*()>& draw) {
        std::set<int> ids;
        for (int i = 0; i < 200; ++i) {
            SongRecordModel* r = draw();
            ids.insert(r ? r->getID() : 0);
        }
        return ids;
    }
};

TEST_F(SongPicks, NeighboursWrapAndStepOverLockedRewardSongs) {
    SongRecordManager* r = picks(row(1, 0, 0) + row(4, 4, 1) + row(5, 5, 0) + row(6, 0, 0));
    const struct {
        int from;
        bool forward;
        int expected;
    } cases[] = {{6, true, 1}, {1, false, 6}, {4, true, 6}, {6, false, 4}, {1, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.forward ? " forward" : " back"));
        ASSERT_NE(r->getNextSong(c.from, c.forward), nullptr);
        EXPECT_EQ(r->getNextSong(c.from, c.forward)->getID(), c.expected);
    }
    r->getRecord(5)->setIsUnlcoked(true);
    EXPECT_EQ(r->getNextSong(4, true)->getID(), 5);
    EXPECT_EQ(r->getNextSong(99, true), nullptr);
    EXPECT_EQ(r->getFirstSong()->getID(), 1);
}

TEST_F(SongPicks, OffersOnlyWhatThePlayerCouldUnlock) {
    SongRecordManager* r =
        picks(row(1, 0, 0) + row(10, 1, 200) + row(11, 1, 201) + row(12, 2, 20) + row(13, 3, 0));
    GameData::getInstance()->setGoldNum(100, "", "");
    GameData::getInstance()->setDiamondNum(5, "", "");
    EXPECT_EQ(drawMany([r] { return r->getRandomSongForPlay(); }), (std::set<int>{10}));
    m_host.answer("cn/quillbay/toolkit/AdmobLibrary", "isRewardedAdLoaded", tf::JniValue::ofBool(true));
    EXPECT_EQ(drawMany([r] { return r->getRandomSongForPlay(); }), (std::set<int>{10, 13}));
    EXPECT_EQ(drawMany([r] { return r->getRandomSongForUnlock(); }), (std::set<int>{10, 11, 12, 13}));
    const auto rewards = r->getNextRewardSongs(5);
    EXPECT_EQ(rewards.size(), 3u) << "locked gold and diamond songs (the video song is always playable)";
    EXPECT_TRUE(r->getNextRewardSongs(0).empty());
}

TEST_F(SongPicks, AfterThreeFailedRunsAnEasierSlowerSongIsRecommended) {
    SongRecordManager* r = picks(row(1, 0, 0) + row(20, 0, 0, 2, 140) + row(21, 0, 0, 2, 120) +
                                 row(22, 0, 0, 3, 100) + row(23, 0, 0, 1, 140) + row(24, 1, 50, 1, 60));
    r->setCurPlaySong(r->getRecord(20));
    for (int run = 0; run < 2; ++run) r->finishGamePlay(70, 0);
    EXPECT_EQ(r->getRecommendSongAtGameOver(70), nullptr) << "two failed runs are not enough";
    r->finishGamePlay(70, 0);
    EXPECT_EQ(r->getConsecutiveFailCount(), 3);
    EXPECT_EQ(drawMany([r] { return r->getRecommendSongAtGameOver(70); }), (std::set<int>{1, 21}));
    r->finishGamePlay(100, 0);
    EXPECT_EQ(r->getConsecutiveFailCount(), 0);
    GameData::getInstance()->setGoldNum(25, "", "");
    EXPECT_EQ(drawMany([r] { return r->getRecommendSongAtGameOver(100); }), (std::set<int>{24}))
        << "a first three-star run offers a song to unlock";
}

}  // namespace
