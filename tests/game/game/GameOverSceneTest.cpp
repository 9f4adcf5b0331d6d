// The result screen on stage: the count-up, the marks, the reward row, the buttons after the count-up
// and where they lead, the song list, the level-up badge and the rating prompt.
#include "ResultFixture.h"

#include <algorithm>

#include "data/ToturialManager.h"
#include "engine/nodes/Armature.h"
#include "frame/qorUITableView.h"
#include "game/LikeButton.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"
#include "home/ResultScreenLinks.h"
#include "home/TopBarLayer.h"
#include "game/GameOverSongItem.h"
#include "game/RecommondSongSelectItem.h"

namespace {

using tftest::kLockedVideoA;
using tftest::kLockedVideoB;
using tftest::kSongId;
using tftest::ResultPlay;

class GameOverSceneTest : public ResultPlay {};

TEST_F(GameOverSceneTest, TheScoreCountsUpBeforeAnyButtonShows) {
    playedBefore();
    Run run;
    run.score = 7;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCountStep(), 1);
    frames(6);  // 0.1 s: two or three ticks of 0.04 s
    const int midway = scene->getShownScore();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 7);
    EXPECT_EQ(m_harness->textOf(scene->getScoreLabel()), std::to_string(midway));
    for (tf::Node* button :
         {static_cast<tf::Node*>(scene->getHomeBtn()), static_cast<tf::Node*>(scene->getNextBtn()),
          static_cast<tf::Node*>(scene->getReplayBtn()), scene->getLikeBtn()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isVisible());
    }
    ASSERT_TRUE(countUpDone(scene));
    EXPECT_EQ(m_harness->textOf(scene->getScoreLabel()), "7");
    EXPECT_TRUE(scene->getHomeBtn()->isVisible());
    EXPECT_TRUE(scene->getNextBtn()->isVisible());
    EXPECT_TRUE(scene->getReplayBtn()->isVisible());
    EXPECT_TRUE(scene->getLikeBtn()->isVisible());
    // The hardware back key leaves nothing.
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    EXPECT_EQ(m_harness->runningScene(), scene);
}

struct MarksCase {
    int crownNum;
    const char* slotFrame;
    int marks;
    int tag;
    const char* movement;
    const char* starSound;  // nullptr: none
    const char* enterSound;
};

class ResultMarks : public ResultPlay, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(ResultMarks, SlotsMarksAndSounds) {
    const MarksCase& c = GetParam();
    Run run;
    run.crownNum = c.crownNum;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getSlots().size(), 3u);
    for (tf::Node* slot : scene->getSlots()) EXPECT_TRUE(m_harness->showsFrame(slot, c.slotFrame));
    ASSERT_EQ(static_cast<int>(scene->getCrownNodes().size()), c.marks);
    for (size_t i = 0; i < scene->getCrownNodes().size(); ++i) {
        EXPECT_EQ(scene->getCrownNodes()[i]->getTag(), c.tag);
        // Each mark stands on its slot.
        EXPECT_EQ(scene->getCrownNodes()[i]->getPosition(), scene->getSlots()[i]->getPosition());
    }
    // The marks come 0.3 s apart.
    auto armatures = [&] { return m_harness->findAllByType<tf::Armature>(scene); };
    frames(3);
    EXPECT_EQ(armatures().size(), c.marks > 0 ? 1u : 0u);
    seconds(0.3f);
    EXPECT_EQ(static_cast<int>(armatures().size()), std::min(c.marks, 2));
    seconds(0.6f);
    ASSERT_EQ(static_cast<int>(armatures().size()), c.marks);
    for (tf::Armature* mark : armatures())
        EXPECT_EQ(mark->getAnimation()->getCurrentMovementID(), c.movement);

    const std::vector<std::string> effects = effectsPlayed();
    auto played = [&](const std::string& path) { return std::count(effects.begin(), effects.end(), path); };
    EXPECT_EQ(played("audio/star1.mp3") + played("audio/star2.mp3") + played("audio/star3.mp3"),
              c.starSound ? 1 : 0);
    if (c.starSound) {
        EXPECT_EQ(played(c.starSound), 1);
    }
    EXPECT_EQ(played(c.enterSound), 1);
}

INSTANTIATE_TEST_SUITE_P(PerResult, ResultMarks,
                         ::testing::Values(MarksCase{0, "over/star_disable.png", 0, 0, "", nullptr,
                                                     "audio/game_over_fail.mp3"},
                                           MarksCase{1, "over/star_disable.png", 1, 0, "jiesunxingxing",
                                                     "audio/star1.mp3", "audio/game_over.mp3"},
                                           MarksCase{3, "over/star_disable.png", 3, 0, "jiesunxingxing",
                                                     "audio/star3.mp3", "audio/game_over.mp3"},
                                           MarksCase{5, "over/crown_disable.png", 2, 1, "jiesunhuangguan",
                                                     "audio/star2.mp3", "audio/game_over.mp3"},
                                           MarksCase{6, "over/crown_disable.png", 3, 1, "jiesunhuangguan",
                                                     "audio/star3.mp3", "audio/game_over.mp3"}),
                         [](const ::testing::TestParamInfo<MarksCase>& info) {
                             return "crowns" + std::to_string(info.param.crownNum);
                         });

TEST_F(GameOverSceneTest, RewardPillsWithoutDiamondsPostOnlyTheExperience) {
    Run run;
    run.experience = 0;
    run.gold = 15;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getRewardPills().size(), 2u);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[0]->getPositionX(), 360 + 95);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[1]->getPositionX(), 360 - 95);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[0]->getPositionY(), 1280 * 0.65f);
    EXPECT_EQ(scene->getRewardLabels()[0]->getString(), "+0");
    EXPECT_EQ(scene->getRewardLabels()[1]->getString(), "+15");
    EXPECT_TRUE(notified("diamond_up").empty());
    EXPECT_EQ(notified("level_up"), std::vector<int>{0});
    // The labels slide in and show.
    seconds(0.5f);
    EXPECT_EQ(scene->getRewardLabels()[1]->getOpacity(), 255);
}

TEST_F(GameOverSceneTest, RewardPillsWithDiamondsPostThemToTheTopBar) {
    Run run;
    run.diamonds = 4;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getRewardPills().size(), 3u);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[0]->getPositionX(), 360);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[1]->getPositionX(), 360 + 175);
    EXPECT_FLOAT_EQ(scene->getRewardPills()[2]->getPositionX(), 360 - 175);
    EXPECT_EQ(scene->getRewardLabels()[2]->getString(), "+4");
    EXPECT_EQ(notified("diamond_up"), std::vector<int>{4});
    EXPECT_EQ(notified("level_up"), std::vector<int>{20});
    ASSERT_NE(scene->getTopBar(), nullptr);
    EXPECT_FLOAT_EQ(scene->getTopBar()->getPositionY(), 1280 - 120);
}

TEST_F(GameOverSceneTest, OnlyANewBestScoreShowsTheBadge) {
    for (bool best : {true, false}) {
        SCOPED_TRACE(best);
        Run run;
        run.newRecord = best;
        GameOverScene* scene = showResult(run);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getBestBadge() != nullptr, best);
        if (best) {
            EXPECT_EQ(scene->getBestBadge()->getPosition(),
                      scene->getScoreLabel()->getPosition() + tf::Vec2(140, 27));
        }
    }
}

TEST_F(GameOverSceneTest, TheListOffersTheLockedVideoSongsAndNextPlaysTheFirstAfterItsVideo) {
    playedBefore();
    settings().rewarded.load = tf::AdLoadMode::Instant;
    settings().rewarded.showSeconds = 1.0;
    settings().rewarded.outcome = "viewed";
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    ASSERT_TRUE(countUpDone(scene));
    SongRecordManager* records = SongRecordManager::getInstance();
    ASSERT_EQ(scene->getSongList().size(), 2u);
    EXPECT_EQ(scene->getSongList()[0]->getID(), kLockedVideoA);
    EXPECT_EQ(scene->getSongList()[1]->getID(), kLockedVideoB);
    ASSERT_NE(scene->getSongTable(), nullptr);
    const std::vector<RecommondSongSelectItem*> rows =
        m_harness->findAllByType<RecommondSongSelectItem>(scene);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(scene->getNextSong(), records->getRecord(kLockedVideoA));
    EXPECT_TRUE(scene->getNextVideoIcon()->isVisible());
    EXPECT_FALSE(scene->getNextPointer()->isVisible());

    ASSERT_TRUE(m_harness->tapNode(scene->getNextBtn()));
    ASSERT_TRUE(waitUntil([&] { return running<GameScene>() != nullptr; }, 60 * 5));
    EXPECT_TRUE(records->getRecord(kLockedVideoA)->getIsUnlcoked());
    EXPECT_EQ(records->getCurPlaySong()->getID(), kLockedVideoA);
    EXPECT_EQ(records->getFromType(), "ad");
}

TEST_F(GameOverSceneTest, ACancelledVideoLeavesTheSongLockedAndTheScreenAsItWas) {
    playedBefore();
    settings().rewarded.load = tf::AdLoadMode::Instant;
    settings().rewarded.showSeconds = 1.0;
    settings().rewarded.outcome = "cancel";
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    ASSERT_TRUE(countUpDone(scene));
    const std::vector<RecommondSongSelectItem*> rows =
        m_harness->findAllByType<RecommondSongSelectItem>(scene);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(m_harness->tapNode(rows[1]->getPlayBtn()));
    seconds(3.0f);
    EXPECT_EQ(running<GameOverScene>(), scene);
    EXPECT_FALSE(SongRecordManager::getInstance()->getRecord(kLockedVideoB)->getIsUnlcoked());
}

TEST_F(GameOverSceneTest, AfterTheVeryFirstSongOnlyNextToTheFollowUpSongAndLikeShow) {
    GameData::getInstance()->SyncPlayIndexCount(kSongId);
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    EXPECT_FALSE(scene->getHomeBtn()->isVisible());
    EXPECT_FALSE(scene->getReplayBtn()->isVisible());
    EXPECT_TRUE(scene->getLikeBtn()->isVisible());
    ASSERT_TRUE(scene->getNextBtn()->isVisible());
    EXPECT_EQ(scene->getNextSong()->getID(), GameOverRules::kFirstFollowUpSongId);
    EXPECT_FALSE(scene->getNextVideoIcon()->isVisible());
    EXPECT_TRUE(scene->getNextPointer()->isVisible());
    EXPECT_FLOAT_EQ(scene->getNextLabel()->getPositionX(), scene->getNextBtn()->getContentSize().width / 2);
    // Without the pop: fully shown at once.
    EXPECT_EQ(scene->getNextBtn()->getOpacity(), 255);
    ASSERT_TRUE(m_harness->tapNode(scene->getNextBtn()));
    frames(2);
    ASSERT_NE(running<GameScene>(), nullptr);
    EXPECT_EQ(SongRecordManager::getInstance()->getCurPlaySong()->getID(),
              GameOverRules::kFirstFollowUpSongId);
}

TEST_F(GameOverSceneTest, WithoutTheFollowUpSongTheFirstResultHasNoNextButton) {
    m_assets->write("data/song_list.csv",
                    "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                    "0,1,trial.json,0,0,100,100,120,1,0,0,0\n"
                    "1,7,tiny.json,0,0,12,12,120,1,0,0,0\n");
    SongManager::destroyInstance();
    resetData();
    GameData::getInstance()->SyncPlayIndexCount(kSongId);
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    EXPECT_EQ(scene->getNextSong(), nullptr);
    EXPECT_FALSE(scene->getNextBtn()->isVisible());
    EXPECT_FALSE(scene->getHomeBtn()->isVisible());
    EXPECT_TRUE(scene->getLikeBtn()->isVisible());
    EXPECT_TRUE(scene->getSongList().empty());
}

TEST_F(GameOverSceneTest, ReplayPlaysTheSongAgainAndThreeStarsShowTheEndlessPicture) {
    playedBefore();
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    EXPECT_TRUE(m_harness->findByName("replay", scene) == scene->getReplayBtn());
    // Three stars: the endless-mode picture replaces the replay icon.
    for (tf::Node* child : scene->getReplayBtn()->getChildren()) EXPECT_FALSE(child->isVisible());
    ASSERT_TRUE(m_harness->tapNode(scene->getReplayBtn()));
    frames(2);
    ASSERT_NE(running<GameScene>(), nullptr);
    EXPECT_EQ(SongRecordManager::getInstance()->getCurPlaySong()->getID(), kSongId);
    EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "replay");
}

TEST_F(GameOverSceneTest, HomeLeadsToTheHomeSceneUnderACoverAndMarksTheTutorialStep) {
    playedBefore();
    GameData::getInstance()->setIsOpenAppFirstTime(1.0f);
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    ASSERT_TRUE(m_harness->tapNode(scene->getHomeBtn()));
    frames(2);
    auto* home = running<HomeScene>();
    ASSERT_NE(home, nullptr);
    auto cover = [&] {
        for (tf::Node* child : home->getChildren())
            if (child->getLocalZOrder() == GameOverScene::kDialogZ && dynamic_cast<tf::Scale9Sprite*>(child))
                return child;
        return static_cast<tf::Node*>(nullptr);
    };
    EXPECT_TRUE(ToturialManager::getInstance()->isToturial(6));
    EXPECT_EQ(notified("level_remove_red").size(), 1u);
    // The black cover fades out and goes.
    EXPECT_NE(cover(), nullptr);
    seconds(0.5f);
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(GameOverSceneTest, TheRecommendationCardIsDiscountedOnADrawAboveSixInTen) {
    struct Case {
        int draw;
        bool discounted;
    } cases[] = {{7, true}, {19, true}, {16, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        GameOverScene* scene = showResult(Run());
        ASSERT_NE(scene, nullptr);
        scene->showRecommendSong(0.0f);  // no song to recommend: no card
        EXPECT_EQ(m_harness->findByType<GameOverSongItem>(scene), nullptr);
        SongRecordModel* song = SongRecordManager::getInstance()->getRecord(20);
        scene->setRecommendSong(song);
        m_random.queueInts({c.draw});
        scene->showRecommendSong(0.0f);
        auto* card = m_harness->findByType<GameOverSongItem>(scene);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getSongRecord(), song);
        EXPECT_EQ(card->getIsDiscount(), c.discounted);
        EXPECT_EQ(card->getPosition(), tf::Vec2(360.0f, 1280.0f * 0.328f));
    }
}

TEST_F(GameOverSceneTest, TheDiamondRewardFinishCreditsTheRunsDiamondsAndTellsTheTopBar) {
    m_rateAllowed = false;
    GameData::getInstance()->setDiamondNum(3, "TEST", "TEST");
    Run run;
    run.diamonds = 4;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(notified("diamond_up"), std::vector<int>{4});
    scene->onShowDiamondRewardFinish(nullptr);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 7);
    EXPECT_EQ(notified("diamond_up"), (std::vector<int>{4, 4}));
    const std::vector<std::string> effects = effectsPlayed();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "audio/bonus_diamond.mp3"), effects.end());
}

TEST_F(GameOverSceneTest, TheRandomButtonStartsASong) {
    playedBefore();
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    scene->onRandomClick(nullptr);
    frames(2);
    ASSERT_NE(running<GameScene>(), nullptr);
    EXPECT_NE(SongRecordManager::getInstance()->getCurPlaySong(), nullptr);
}

TEST_F(GameOverSceneTest, ARowChosenAtTheEndOfADragOfTheListIsNoChoice) {
    playedBefore();
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    ASSERT_NE(scene->getSongTable(), nullptr);
    tf::TableView* view = scene->getSongTable()->getTableView();
    ASSERT_NE(view, nullptr);
    // Beside the rows' buttons, on the first row's cover.
    const tf::Vec2 from = view->convertToWorldSpace(tf::Vec2(60.0f, view->getViewSize().height - 60.0f));
    m_harness->touchBegan(from);
    m_harness->touchMoved(from + tf::Vec2(0.0f, -20.0f));
    m_harness->touchMoved(from + tf::Vec2(0.0f, -60.0f));
    m_harness->touchEnded(from + tf::Vec2(0.0f, -60.0f));
    ASSERT_TRUE(view->isTouchMoved());
    SongRecordModel* song = SongRecordManager::getInstance()->getRecord(kSongId);
    scene->_songItemSelect(nullptr, song);
    frames(3);
    EXPECT_EQ(running<GameOverScene>(), scene);
    // A still tap is a choice again.
    m_harness->tap(from);
    ASSERT_FALSE(view->isTouchMoved());
    scene->_songItemSelect(nullptr, song);
    frames(3);
    EXPECT_NE(running<GameScene>(), nullptr);
}

// On a tall screen (twice as high as wide or more) everything from the title to the reward row stands 70
// points lower; the top bar and the bottom bar stay.
class ResultScreenHeight : public ResultPlay, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultScreenHeight, ATallScreenLowersTheResultsBySeventy) {
    const bool tall = GetParam();
    m_frameSize = tall ? tf::Size(1080.0f, 2340.0f) : tf::Size(720.0f, 1280.0f);
    Run run;
    run.diamonds = 2;
    run.newRecord = true;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    const float t = tall ? 70.0f : 0.0f;
    ASSERT_EQ(scene->getSlots().size(), 3u);
    for (tf::Node* slot : scene->getSlots()) EXPECT_FLOAT_EQ(slot->getPositionY(), 1280.0f * 0.82f - t);
    EXPECT_FLOAT_EQ(scene->getScoreLabel()->getPositionY(), 1280.0f * 0.72f - t);
    ASSERT_NE(scene->getBestBadge(), nullptr);
    EXPECT_FLOAT_EQ(scene->getBestBadge()->getPositionY(), 1280.0f * 0.72f - t + 27.0f);
    ASSERT_EQ(scene->getRewardPills().size(), 3u);
    for (tf::Node* pill : scene->getRewardPills()) EXPECT_FLOAT_EQ(pill->getPositionY(), 1280.0f * 0.65f - t);
    ASSERT_NE(scene->getLikeBtn(), nullptr);
    EXPECT_FLOAT_EQ(scene->getLikeBtn()->getPositionY(), 1280.0f * 0.915f - t);
    tf::Node* title = scene->getChildByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getPositionY(), 1280.0f * 0.915f - t);
    EXPECT_FLOAT_EQ(scene->getBottomBar()->getPositionY(), 238.0f);
    ASSERT_NE(scene->getTopBar(), nullptr);
    EXPECT_FLOAT_EQ(scene->getTopBar()->getPositionY(), 1280.0f - 120.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreenHeight, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "tall" : "ordinary");
                         });

TEST_F(GameOverSceneTest, LikeStoresTheSongsLikedState) {
    playedBefore();
    GameOverScene* scene = showResult(Run());
    ASSERT_NE(scene, nullptr);
    auto* like = dynamic_cast<LikeButton*>(scene->getLikeBtn());
    ASSERT_NE(like, nullptr);
    EXPECT_FALSE(like->getIsLike());
    ASSERT_TRUE(countUpDone(scene));
    seconds(1.5f);
    ASSERT_TRUE(m_harness->tapNode(like));
    frames(1);
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(kSongId);
    EXPECT_TRUE(record->getIsLiked());
    SongRecordManager::destroyInstance();
    EXPECT_TRUE(SongRecordManager::getInstance()->getRecord(kSongId)->getIsLiked());
}

TEST_F(GameOverSceneTest, ALevelUpMarksTheBadgeAndOpensTheDialogOnlyOnATap) {
    playedBefore();
    GameData* data = GameData::getInstance();
    const int gold = data->getGoldNum();
    const int diamonds = data->getDiamondNum();
    Run run;
    run.levelUp = true;
    run.levelUpGold = 130;
    run.levelUpDiamond = 6;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    EXPECT_EQ(notified("level_add_red").size(), 1u);
    EXPECT_EQ(notified("gold_up"), std::vector<int>{130});
    EXPECT_EQ(notified("diamond_up"), std::vector<int>{6});
    // The playing scene paid the level already: the screen only announces it.
    EXPECT_EQ(data->getGoldNum(), gold);
    EXPECT_EQ(data->getDiamondNum(), diamonds);
    EXPECT_EQ(effectsPlayed().back(), "audio/bonus_diamond.mp3");
    EXPECT_EQ(m_harness->findByName("level"), nullptr);
    ASSERT_TRUE(m_levelBadge);
    m_levelBadge();
    frames(1);
    EXPECT_NE(m_harness->findByName("level"), nullptr);
    seconds(0.5f);
    EXPECT_FALSE(scene->getIsLevelUp());
    ASSERT_TRUE(m_harness->tapNode(scene->getReplayBtn()));
    frames(2);
    EXPECT_EQ(notified("level_remove_red").size(), 1u);
    EXPECT_FALSE(m_levelBadge);
    EXPECT_FALSE(GameOverDataManager::getInstance()->getIsLevelUp());
}

struct RateCase {
    const char* name;
    int gamesBefore;  // this run makes one more
    int crownNum;
    bool allowed;
    bool ignored;
    int atOnce;   // prompts right after the buttons
    int delayed;  // prompts 0.3 s later
};

class ResultRating : public ResultPlay, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ResultRating, ThePromptShowsOnItsOccasions) {
    const RateCase& c = GetParam();
    playedBefore();
    m_rateAllowed = c.allowed;
    m_rateIgnored = c.ignored;
    GameData::getInstance()->setTotalTimesSongPlayed(c.gamesBefore);
    Run run;
    run.crownNum = c.crownNum;
    run.score = 1;
    GameOverScene* scene = showResult(run);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(countUpDone(scene));
    frames(1);
    EXPECT_EQ(m_rateDialogs, c.atOnce);
    seconds(0.4f);
    EXPECT_EQ(m_rateDialogs, c.atOnce + c.delayed);
    EXPECT_EQ(scene->getIsRateShow(), c.delayed > 0);
    if (m_rateDialogs > 0) {
        EXPECT_NE(m_harness->findByName("dialog_rate"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Occasions, ResultRating,
                         ::testing::Values(RateCase{"thirdGameTwoStars", 2, 2, true, true, 0, 1},
                                           RateCase{"thirdGameNotAllowed", 2, 2, false, true, 0, 0},
                                           RateCase{"fifthGameNotIgnored", 4, 0, false, false, 1, 0},
                                           RateCase{"fifthGameIgnored", 4, 1, true, true, 0, 0},
                                           RateCase{"eighthGameAllowed", 7, 1, true, true, 1, 0},
                                           RateCase{"ninthGame", 8, 1, true, false, 0, 0}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

using tftest::kSongId;
using tftest::ResultPlay;

class ResultRoundTrip : public ResultPlay {};

// From the home scene into a song, through its result and back home, with the real top bar and dialogs;
// the balances are read at each step and once more from the store at the end.
TEST_F(ResultRoundTrip, FromHomeThroughTheResultAndBackHomeWithTheBalancesStored) {
    stage();
    installResultScreenLinks();
    playedBefore();
    GameData* data = GameData::getInstance();
    data->setGoldNum(40, "TEST", "TEST");
    data->setDiamondNum(2, "TEST", "TEST");
    tf::Director::getInstance()->replaceScene(createHomeScene());
    ASSERT_TRUE(waitUntil([&] { return running<HomeScene>() != nullptr; }));
    EXPECT_EQ(data->getGoldNum(), 40);
    EXPECT_EQ(data->getDiamondNum(), 2);

    // The song list starts a song through the game's entry.
    SongRecordManager::getInstance()->startGamePlay(kSongId, false);
    GameScene* game = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        game = running<GameScene>();
        return game && game->getIsViewBuilt() && game->getBlocksLayer();
    }));
    frames(15);
    tftest::AutoPlayer player(*m_harness, game->getBlocksLayer());
    ASSERT_TRUE(playUntil(
        player, [&] { return running<GameOverScene>() != nullptr; }, 60 * 60));
    GameOverScene* result = running<GameOverScene>();
    GameOverDataManager* run = GameOverDataManager::getInstance();
    EXPECT_EQ(result->getCrownNum(), 3);
    EXPECT_EQ(result->getRewardGold(), 15);
    const int gold = 40 + 15 + run->getLevelUpGold();
    const int diamonds = 2 + run->getRewardDiamond() + run->getLevelUpDiamond();
    EXPECT_EQ(data->getGoldNum(), gold);
    EXPECT_EQ(data->getDiamondNum(), diamonds);
    ASSERT_NE(dynamic_cast<TopBarLayer*>(result->getTopBar()), nullptr);

    ASSERT_TRUE(countUpDone(result));
    EXPECT_EQ(m_harness->textOf(result->getScoreLabel()), std::to_string(run->getScore()));
    // The result screen only shows what the run earned.
    EXPECT_EQ(data->getGoldNum(), gold);
    EXPECT_EQ(data->getDiamondNum(), diamonds);
    ASSERT_TRUE(m_harness->tapNode(result->getHomeBtn()));
    ASSERT_TRUE(waitUntil([&] { return running<HomeScene>() != nullptr; }));
    EXPECT_EQ(data->getGoldNum(), gold);
    EXPECT_EQ(data->getDiamondNum(), diamonds);

    tf::Director::getInstance()->replaceScene(tf::Scene::create());
    frames(2);
    GameData::destroyInstance();
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), gold);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), diamonds);
    EXPECT_EQ(SongRecordManager::getInstance()->getRecord(kSongId)->getBestScore(), run->getScore());
}

}  // namespace

namespace {

using tftest::FakeDialog;
using tftest::ResultPlay;

class ResultLevelUpDialog : public ResultPlay {};

// Closing the level-up dialog: at level 2 the rating prompt comes at once; from level 3 on, while the
// tutorial step is open on a first install, the song list is asked for its tutorial.
TEST_F(ResultLevelUpDialog, ClosingItAsksForARatingAtLevelTwoAndTheTutorialLater) {
    const struct {
        int level;
        int ratePrompts;
        std::vector<int> tutorial;
    } cases[] = {{2, 1, {}}, {3, 0, {6}}, {1, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        m_rateDialogs = 0;
        m_rateAllowed = false;
        GameData::getInstance()->setIsOpenAppFirstTime(1.0f);
        LevelInfoManager::getInstance()->setLevelNum(c.level);
        Run run;
        run.levelUp = true;
        GameOverScene* scene = showResult(run);
        ASSERT_NE(scene, nullptr);
        m_harness->clearNotifications();
        scene->showLevelUpDialog();
        auto* dialog = dynamic_cast<FakeDialog*>(m_harness->findByName("level"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->onDismiss);
        dialog->onDismiss(dialog);
        EXPECT_EQ(m_rateDialogs, c.ratePrompts);
        EXPECT_EQ(notified("toturial_show"), c.tutorial);
        // A song picked in the dialog is played.
        ASSERT_TRUE(dialog->onSongSelect);
        dialog->onSongSelect(dialog, SongRecordManager::getInstance()->getRecord(kLockedVideoA));
        frames(2);
        ASSERT_NE(running<GameScene>(), nullptr);
        EXPECT_EQ(SongRecordManager::getInstance()->getCurPlaySong()->getID(), kLockedVideoA);
        SongRecordManager::getInstance()->setIsGamePlaying(false);
    }
}

}  // namespace
