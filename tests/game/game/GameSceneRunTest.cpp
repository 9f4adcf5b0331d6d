// A song played in its scene from the start tile to the result: the booking of gold, diamonds, experience
// and the record, the hand-off record, the endless second run, back, skip and pause.
#include "ScenePlayFixture.h"
#include "frame/qorUIProgressBar.h"
#include "game/StarCrownProgressView.h"

namespace {

using tftest::AutoPlayer;
using tftest::kSongId;
using tftest::ScenePlay;

class GameSceneRun : public ScenePlay {};

TEST(HexColour, SixDigitsOfEitherCaseMakeTheColourAndAnythingElseBlack) {
    struct Case {
        const char* text;
        tf::Color3B colour;
    } cases[] = {
        {"953f78", tf::Color3B(0x95, 0x3f, 0x78)},
        {"953F78", tf::Color3B(0x95, 0x3f, 0x78)},
        {"ffFFff", tf::Color3B(255, 255, 255)},
        {"000000", tf::Color3B(0, 0, 0)},
        {"g5zz0A", tf::Color3B(0x05, 0x00, 0x0a)},  // a non-digit counts as 0
        {"953f7", tf::Color3B::BLACK},
        {"953f788", tf::Color3B::BLACK},
        {"", tf::Color3B::BLACK},
    };
    for (const Case& c : cases) {
        const tf::Color3B got = createColor3B_hexStr(c.text);
        EXPECT_EQ(got.r, c.colour.r) << c.text;
        EXPECT_EQ(got.g, c.colour.g) << c.text;
        EXPECT_EQ(got.b, c.colour.b) << c.text;
    }
}

TEST_F(GameSceneRun, AFirstCompletionPlaysTheBonusRoundAndBooksTheRun) {
    // An earlier song was played, so this run earns experience.
    GameData::getInstance()->SyncPlayIndexCount(tftest::kTrialId);
    // Held: the picked gold and diamonds are read after the result scene has replaced it.
    tf::RefPtr<GameScene> scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(scene->getSongCard(), nullptr);
    EXPECT_TRUE(scene->getBackBtn()->isVisible());
    EXPECT_EQ(scene->getSkipBtn(), nullptr);
    const int goldBefore = GameData::getInstance()->getGoldNum();
    const int diamondsBefore = GameData::getInstance()->getDiamondNum();

    StarCrownProgressView* meter = scene->getProgressView();
    ASSERT_NE(meter, nullptr);
    EXPECT_FALSE(meter->isVisible());
    AutoPlayer player(*m_harness, field);
    std::vector<int> starsSeen;
    std::vector<std::string> effects;
    // Stars at 4, 8 and 12 tiles: at 6 the meter shows and its second bar is half full.
    float secondBarAtSix = -1;
    ASSERT_TRUE(playUntil(player, [&] {
        if (scene->getTiles() == 6 && meter->isVisible() && meter->getProgressTiles() == 6)
            secondBarAtSix = meter->getBar(1)->getPercentage();
        if (auto* armature = m_harness->findByType<tf::Armature>(scene.get())) {
            const std::string seen =
                armature->getArmatureName() + "/" + armature->getAnimation()->getCurrentMovementID();
            if (effects.empty() || effects.back() != seen) effects.push_back(seen);
        }
        if (starsSeen.empty() || starsSeen.back() != scene->getCurStarNum())
            starsSeen.push_back(scene->getCurStarNum());
        return field->getGameMode() == GAME_MODE_BONUS;
    }));
    EXPECT_EQ(starsSeen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(secondBarAtSix, 50);
    EXPECT_EQ(effects, (std::vector<std::string>{"perfect/good", "perfect/great", "very good/Amaizing"}));
    EXPECT_EQ(scene->getScore(), 12);
    EXPECT_EQ(scene->getTiles(), 12);
    EXPECT_EQ(m_harness->textOf(scene->getScoreLabel()), "12");
    EXPECT_FALSE(scene->getBackBtn()->isVisible());
    EXPECT_EQ(scene->getSongCard(), nullptr);
    EXPECT_TRUE(scene->getGoldCounter()->isVisible());
    EXPECT_TRUE(scene->getDiamondCounter()->isVisible());
    EXPECT_FALSE(meter->isVisible()) << "the bonus round hides the meter";

    ASSERT_TRUE(playUntil(
        player, [&] { return onResult(); }, 60 * 30));
    const int picked = scene->getDiamondsPicked();
    EXPECT_GT(scene->getGoldPicked() + picked, 0);

    GameOverDataManager* run = GameOverDataManager::getInstance();
    SongRecordModel* record = SongRecordManager::getInstance()->getRecord(kSongId);
    EXPECT_EQ(run->getRecord(), record);
    EXPECT_EQ(run->getScore(), 12);
    EXPECT_EQ(run->getTiles(), 12);
    EXPECT_EQ(run->getCrownNum(), 3);
    EXPECT_EQ(run->getRewardGold(), 15);
    EXPECT_EQ(run->getRewardDiamond(), picked);
    EXPECT_GT(run->getRewardEXP(), 0);
    EXPECT_TRUE(run->getIsNewRecord());
    EXPECT_FALSE(run->getIsFromFirstSong());
    // Gold tiles are counted on screen only; the picked diamonds are credited.
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), goldBefore + 15);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), diamondsBefore + picked);
    EXPECT_EQ(record->getBestScore(), 12);
    EXPECT_EQ(record->getBestTiles(), 12);
    EXPECT_EQ(GameData::getInstance()->getBestTiles(), 12);
    EXPECT_EQ(GameData::getInstance()->getTotalTiles(), 12);
    EXPECT_FALSE(SongRecordManager::getInstance()->getIsGamePlaying());
    EXPECT_NE(tf::UserDefault::getInstance()->getStringForKey("song_record_7"), "");
}

TEST_F(GameSceneRun, TheVeryFirstSongEarnsNoExperienceButItsGold) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    playThenMiss(scene, player, 5);
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() != nullptr || onResult(); }));
    // Score 5 is below the least score for an offer.
    EXPECT_EQ(reliveDialog(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return onResult(); }));
    GameOverDataManager* run = GameOverDataManager::getInstance();
    EXPECT_EQ(run->getCrownNum(), 1);
    EXPECT_EQ(run->getRewardGold(), 5);
    EXPECT_EQ(run->getRewardEXP(), 0);
    EXPECT_FALSE(run->getIsLevelUp());
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 5);
}

TEST_F(GameSceneRun, ARunWhoseExperienceReachesALevelPaysItsBonusOnceAndHandsItOver) {
    GameData::getInstance()->SyncPlayIndexCount(tftest::kTrialId);
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    levels->addLevelXPValue(levels->getNextLevelTotalXP() - 1);
    ASSERT_EQ(levels->getLevelNum(), 1);
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    const int goldBefore = GameData::getInstance()->getGoldNum();
    const int diamondsBefore = GameData::getInstance()->getDiamondNum();
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    playThenMiss(scene, player, 5);
    ASSERT_TRUE(waitUntil([&] { return onResult(); }));
    GameOverDataManager* run = GameOverDataManager::getInstance();
    ASSERT_GT(run->getRewardEXP(), 0);
    EXPECT_TRUE(run->getIsLevelUp());
    EXPECT_EQ(levels->getLevelNum(), 2);
    EXPECT_EQ(run->getLevelUpGold(), levels->getLevelUpRewardGold(2));
    EXPECT_EQ(run->getLevelUpDiamond(), levels->getLevelUpRewardDiamond(2));
    EXPECT_EQ(GameData::getInstance()->getGoldNum(),
              goldBefore + run->getRewardGold() + run->getLevelUpGold());
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(),
              diamondsBefore + run->getRewardDiamond() + run->getLevelUpDiamond());
}

TEST_F(GameSceneRun, ASecondCompletionGoesEndlessAndADeclinedReliveEndsTheRun) {
    SongRecordManager::getInstance()->saveIsPlayed(kSongId, true);
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(player, [&] { return field->getGameMode() == GAME_MODE_ENDLESS; }));
    EXPECT_FALSE(scene->getGoldCounter()->isVisible());
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 19; }));
    player.playing = false;
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() != nullptr; }));
    GameReliveDialog* dialog = reliveDialog();
    EXPECT_EQ(dialog->getCurScore(), scene->getScore());
    // Score 19 is below the second-chance score: one tap on decline ends the run.
    ASSERT_TRUE(m_harness->tapNode(dialog->getReliveCancelBtn()));
    ASSERT_TRUE(waitUntil([&] { return onResult(); }));
    EXPECT_EQ(GameOverDataManager::getInstance()->getCrownNum(), 4);
    EXPECT_EQ(GameOverDataManager::getInstance()->getTiles(), 19);
}

TEST_F(GameSceneRun, BackBeforeTheFirstTapLeavesHomeAndTheHardwareKeyDoesNothing) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    EXPECT_EQ(m_harness->runningScene(), scene);
    ASSERT_TRUE(m_harness->tapNode(scene->getBackBtn()));
    frames(2);
    EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
    EXPECT_FALSE(SongRecordManager::getInstance()->getIsGamePlaying());
}

TEST_F(GameSceneRun, PauseNoticePausesAStartedRunOnly) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    tf::NotificationCenter::getInstance()->postNotification("show_pause_layer");
    EXPECT_FALSE(field->getIsPaused());
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 3; }));
    tf::NotificationCenter::getInstance()->postNotification("show_pause_layer");
    EXPECT_TRUE(field->getIsPaused());
    // A labelled tile resumes the run.
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 5; }));
    EXPECT_FALSE(field->getIsPaused());
}

// The crown display hides the score for 2.5 s; scores arriving meanwhile pulse it without cancelling its
// return.
TEST_F(GameSceneRun, TheScoreComesBackAfterTheCrownsWhileScoresKeepArriving) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    tf::LabelAtlas* label = scene->getScoreLabel();
    ASSERT_NE(label, nullptr);
    scene->showCrowns(1);
    frames(2);
    EXPECT_EQ(label->getOpacity(), 0);
    for (int score = 5; score <= 8; ++score) {
        seconds(0.5f);
        scene->onScoreIncreasing(nullptr, score);
    }
    seconds(0.6f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_EQ(m_harness->textOf(label), "8");
}

TEST_F(GameSceneRun, TheFirstSongsSkipButtonShowsAtTheFirstTapAndEndsTheRunOnce) {
    tf::RefPtr<GameScene> scene = startSong(kSongId, true);  // held: the result may replace it first
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getSkipBtn(), nullptr);
    EXPECT_EQ(scene->getBackBtn(), nullptr);
    EXPECT_FALSE(scene->getSkipBtn()->isVisible());
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 2; }));
    EXPECT_TRUE(scene->getSkipBtn()->isVisible());
    ASSERT_TRUE(m_harness->tapNode(scene->getSkipBtn()));
    frames(3);
    EXPECT_TRUE(scene->getIsSkipped());
    ASSERT_TRUE(waitUntil([&] { return onResult(); }));
    EXPECT_TRUE(GameOverDataManager::getInstance()->getIsFromFirstSong());
    EXPECT_EQ(GameOverDataManager::getInstance()->getRewardEXP(), 0);
}

TEST_F(GameSceneRun, ASkinPickedOnTheCardIsStoredAndRepaintsTheBackground) {
    // The first visible skin other than the current one, unlocked for the picker.
    ThemeManager* themes = ThemeManager::getInstance();
    ThemeModel* other = nullptr;
    for (int i = 0; i < themes->getThemeVisibleCount() && !other; ++i) {
        ThemeModel* theme = themes->getThemeList()[i];
        if (theme && theme->getIsVisible() && theme->getType() != themes->getCurrentThemeType())
            other = theme;
    }
    ASSERT_NE(other, nullptr);
    other->setUnlock(true);
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getThemePicker(), nullptr);
    MySprite* icon = nullptr;
    for (MySprite* button : m_harness->findAllByType<MySprite>(scene->getThemePicker()))
        if (button->getTag() == other->getType()) icon = button;
    ASSERT_NE(icon, nullptr);
    tf::Texture2D* before = scene->getBackground()->getTexture();
    scene->getThemePicker()->onColorClicked(icon);
    EXPECT_EQ(themes->getCurrentThemeType(), other->getType());
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("theme", -1),
              static_cast<int>(other->getType()));
    const std::string picture = "img/game_bg_" + std::to_string(themes->getThemeBgIndex(0)) + ".jpg";
    EXPECT_EQ(scene->getBackground()->getTexture(),
              tf::Director::getInstance()->getTextureCache()->addImage(picture));
    EXPECT_NE(scene->getBackground()->getTexture(), before);
    // The first tap takes the card and its picker away.
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= 1; }));
    EXPECT_EQ(scene->getThemePicker(), nullptr);
}

// The first song's failures: the tutorial before its first step is done and at a low score, otherwise an
// automatic relive without an offer.
struct FirstSongCase {
    const char* name;
    bool tutorialDone;
    int tilesBeforeMiss;
    bool tutorial;
};

class FirstSongFailure : public ScenePlay, public ::testing::WithParamInterface<FirstSongCase> {};

TEST_P(FirstSongFailure, RunsTheTutorialOrRelivesWithoutAnOffer) {
    const FirstSongCase& c = GetParam();
    ToturialManager::getInstance()->setToturial(0, c.tutorialDone);
    GameScene* scene = startSong(kSongId, true);
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    playThenMiss(scene, player, c.tilesBeforeMiss);
    if (c.tutorial) {
        ASSERT_TRUE(waitUntil([&] { return field->getGameMode() == GAME_MODE_USER_GUIDE; }));
        EXPECT_EQ(field->getCurUserGuideBlockType(), BLOCK_TYPE_GUIDE_SHORT);
        EXPECT_EQ(scene->getRelivesUsed(), 0);
        EXPECT_FALSE(scene->getScoreLabel()->isVisible());
        ASSERT_NE(m_harness->findByName("guide_title"), nullptr);
        EXPECT_EQ(m_harness->textOf(m_harness->findByName("guide_title")),
                  getLocalString("tutorial_short_tile_tips"));
        // The short guide tile, tapped once it is well in view.
        frames(150);
        ASSERT_FALSE(field->getBlockRows().empty());
        BlockNode* guide = field->getBlockRows()[0]->getBlock(1);
        ASSERT_NE(guide, nullptr);
        m_harness->tap(guide->convertToWorldSpace(
            tf::Vec2(guide->getContentSize().width / 2, guide->getContentSize().height / 2)));
        EXPECT_TRUE(ToturialManager::getInstance()->isToturial(0));
        EXPECT_EQ(m_harness->textOf(m_harness->findByName("guide_title")),
                  getLocalString("tutorial_long_tile_tips"));
        seconds(0.6f);
        EXPECT_EQ(field->getGameMode(), GAME_MODE_USER_GUIDE);
        EXPECT_EQ(field->getCurUserGuideBlockType(), BLOCK_TYPE_GUIDE_LONG);
    } else {
        ASSERT_TRUE(waitUntil([&] { return scene->getRelivesUsed() == 1; }));
        EXPECT_EQ(reliveDialog(), nullptr);
        EXPECT_FALSE(field->getIsGameOver());
        // The labelled tile goes on with the run.
        player.playing = true;
        const int before = scene->getTiles();
        ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() > before; }));
    }
    EXPECT_FALSE(onResult());
    EXPECT_FALSE(scene->getIsGameOverFlag());
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstSongFailure,
                         ::testing::Values(FirstSongCase{"earlyFailureBeforeTheTutorial", false, 3, true},
                                           FirstSongCase{"laterFailureBeforeTheTutorial", false, 11, false},
                                           FirstSongCase{"earlyFailureAfterTheTutorial", true, 3, false}),
                         [](const ::testing::TestParamInfo<FirstSongCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
