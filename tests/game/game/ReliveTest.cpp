// The relive offer: when the scene offers it and with which buttons, the dialog's countdown and second
// chance, and the ways a relive is paid (diamonds, a viewed, cancelled or late video, no network).
#include "ScenePlayFixture.h"

namespace {

using tftest::AutoPlayer;
using tftest::kSongId;
using tftest::ScenePlay;

// Exposes the run's state so that a failure can be staged at any score.
class ProbeScene : public GameScene {
  public:
    void stageRun(int score, int relivesUsed) {
        m_score = score;
        m_relivesUsed = relivesUsed;
    }
};

struct OfferCase {
    const char* name;
    const char* costs;
    int diamonds;
    int score;
    int relivesUsed;
    bool bonus;
    int offer;  // 0 none (the run is booked), else the dialog's GAME_RELIVE_TYPE
    int cost;
};

class ReliveOffer : public ScenePlay, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ReliveOffer, AFailureOffersTheRightDialogOrBooksTheRun) {
    const OfferCase& c = GetParam();
    useCatalogue(tftest::initJson(c.costs));
    stage();
    GameData::getInstance()->setDiamondNum(c.diamonds, "TEST", "TEST");
    SongManager::getInstance()->loadSong(kSongId);
    SongRecordManager::getInstance()->setCurPlaySong(SongRecordManager::getInstance()->getRecord(kSongId));
    auto* scene = new ProbeScene();
    ASSERT_TRUE(scene->init());
    scene->autorelease();
    tf::RefPtr<ProbeScene> held(scene);  // a booked run replaces it before its flag is read
    m_harness->runScene(scene);
    ASSERT_TRUE(waitUntil([&] { return scene->getIsViewBuilt(); }));
    if (c.bonus) scene->getBlocksLayer()->setGameMode(GAME_MODE_BONUS);
    scene->stageRun(c.score, c.relivesUsed);
    scene->onGameOver(scene->getBlocksLayer());
    frames(1);
    GameReliveDialog* dialog = reliveDialog();
    if (c.offer == 0) {
        EXPECT_EQ(dialog, nullptr);
        EXPECT_TRUE(scene->getIsGameOverFlag());
        return;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(scene->getIsGameOverFlag());
    EXPECT_EQ(dialog->getReliveType(), c.offer);
    EXPECT_EQ(dialog->getDiamondBtn() != nullptr, c.offer == RELIVE_TYPE_VIDEO_OR_DIAMOND);
    if (c.offer == RELIVE_TYPE_VIDEO_OR_DIAMOND) {
        EXPECT_EQ(dialog->getReliveDiamondCost(), c.cost);
    }
    EXPECT_EQ(dialog->getCurScore(), c.score);
    EXPECT_EQ(dialog->getLocalZOrder(), 101);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReliveOffer,
    ::testing::Values(OfferCase{"scoreBelowTheLeast", "[5,10,20]", 100, 9, 0, false, 0, 0},
                      OfferCase{"scoreAtTheLeastWithoutDiamonds", "[5,10,20]", 4, 10, 0, false, 2, 0},
                      OfferCase{"diamondsJustEnough", "[5,10,20]", 5, 10, 0, false, 1, 5},
                      OfferCase{"secondReliveCostsMore", "[5,10,20]", 10, 40, 1, false, 1, 10},
                      OfferCase{"secondReliveTooDear", "[5,10,20]", 9, 40, 1, false, 2, 0},
                      OfferCase{"relivesUsedUp", "[5,10,20]", 100, 40, 3, false, 0, 0},
                      OfferCase{"bonusRound", "[5,10,20]", 100, 40, 0, true, 0, 0},
                      OfferCase{"missingCost", "[5]", 100, 40, 1, false, 2, 0},
                      OfferCase{"freeCost", "[0,10,20]", 100, 40, 0, false, 2, 0}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

class ReliveDialog : public ScenePlay {
  protected:
    GameReliveDialog* open(GAME_RELIVE_TYPE offer, int score, int best) {
        stage();
        GameReliveDialog* dialog = GameReliveDialog::create(offer, false);
        if (!dialog) return nullptr;
        dialog->setReliveDiamondCost(5);
        dialog->setCurScore(score);
        dialog->setRecordScore(best);
        dialog->setConfirmCallback([this](tf::Ref*) { ++m_confirmed; });
        dialog->setDismissCallback([this](tf::Ref*) { ++m_dismissed; });
        m_harness->runningScene()->addChild(dialog, 101);
        frames(1);
        return dialog;
    }
    // The last banner visibility asked of the Java side.
    std::string lastBanner() {
        std::string last;
        for (const auto& c : m_host->ads().calls())
            if (c.method == "setBannerVisible" && !c.args.empty()) last = c.args[0];
        return last;
    }
    int m_confirmed = 0;
    int m_dismissed = 0;
};

TEST_F(ReliveDialog, TheCountdownShowsWholeSecondsFillsTheRingAndEndsWithoutASecondChance) {
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO_OR_DIAMOND, 80, 100);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getCounter(), nullptr);
    ASSERT_NE(dialog->getProgressRing(), nullptr);
    frames(11);  // 0.2 s in (the first frame after entering counted too)
    EXPECT_EQ(m_harness->textOf(dialog->getCounter()), "5");
    EXPECT_NEAR(dialog->getProgressRing()->getPercentage(), 4.0f, 0.5f);
    EXPECT_EQ(lastBanner(), "true");
    frames(60);
    EXPECT_EQ(m_harness->textOf(dialog->getCounter()), "4");
    seconds(5.0f);
    EXPECT_EQ(m_dismissed, 1);
    EXPECT_EQ(reliveDialog(), nullptr);
    EXPECT_EQ(m_confirmed, 0);
    EXPECT_EQ(lastBanner(), "false");
}

struct SecondChanceCase {
    const char* name;
    int score;
    int best;
    const char* key;
    const char* number;
};

class SecondChance : public ReliveDialog, public ::testing::WithParamInterface<SecondChanceCase> {};

TEST_P(SecondChance, ADeclineWithAGoodScoreComparesItWithTheBestAndASecondDeclineCloses) {
    const SecondChanceCase& c = GetParam();
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO_OR_DIAMOND, c.score, c.best);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(m_harness->tapNode(dialog->getReliveCancelBtn()));
    frames(2);
    ASSERT_EQ(reliveDialog(), dialog);
    EXPECT_TRUE(dialog->getIsDoubleCheck());
    EXPECT_FALSE(dialog->isCounting());
    EXPECT_FALSE(dialog->getCounter()->isVisible());
    EXPECT_EQ(m_harness->textOf(m_harness->findByName("relive_second_number", dialog)), c.number);
    std::string tip = getLocalString(c.key);
    const size_t at = tip.find("%d");
    if (at != std::string::npos) tip.replace(at, 2, std::to_string(c.score));
    EXPECT_EQ(m_harness->textOf(m_harness->findByName("relive_second_tip", dialog)), tip);
    EXPECT_NE(tip, c.key);
    seconds(6.0f);
    EXPECT_EQ(m_dismissed, 0);  // the countdown does not come back
    ASSERT_TRUE(m_harness->tapNode(dialog->getReliveCancelBtn()));
    frames(2);
    EXPECT_EQ(m_dismissed, 1);
    EXPECT_EQ(reliveDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondChance,
    ::testing::Values(SecondChanceCase{"closeToTheBest", 80, 100, "dialog_revive_close_record_3", "20"},
                      SecondChanceCase{"aboveTheBest", 80, 60, "dialog_revive_higher_record_3", "80"},
                      SecondChanceCase{"equalToTheBest", 80, 80, "dialog_revive_higher_record_3", "80"}),
    [](const ::testing::TestParamInfo<SecondChanceCase>& info) { return std::string(info.param.name); });

TEST_F(ReliveDialog, ADeclineWithALowScoreClosesAtOnce) {
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO, 29, 100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDiamondBtn(), nullptr);
    EXPECT_FLOAT_EQ(dialog->getVideoBtn()->getPositionY(), 118.0f);
    ASSERT_TRUE(m_harness->tapNode(dialog->getReliveCancelBtn()));
    frames(2);
    EXPECT_EQ(m_dismissed, 1);
    EXPECT_EQ(reliveDialog(), nullptr);
}

TEST_F(ReliveDialog, TheDiamondButtonConfirmsOnceWithItsUsedType) {
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO_OR_DIAMOND, 10, 100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->getVideoBtn()->getPositionY(), 168.0f);
    tf::RefPtr<GameReliveDialog> keep(dialog);
    ASSERT_TRUE(m_harness->tapNode(dialog->getDiamondBtn()));
    frames(2);
    EXPECT_EQ(m_confirmed, 1);
    EXPECT_EQ(keep->getReliveUsedType(), RELIVE_USED_DIAMOND);
    EXPECT_EQ(reliveDialog(), nullptr);
}

// A node that runs a check when it is deleted, with the dialog it belongs to.
struct DeathProbe : tf::Node {
    std::function<void()> onDeath;
    ~DeathProbe() override {
        if (onDeath) onDeath();
    }
};

// No one but the scene holds the dialog: the diamond tap closes it, and it must still be alive when the
// tap is reported after the close.
TEST_F(ReliveDialog, TheDiamondTapIsReportedBeforeTheClosedDialogIsDeleted) {
    SongManager::getInstance()->loadSong(kSongId);
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO_OR_DIAMOND, 10, 100);
    ASSERT_NE(dialog, nullptr);
    // Shared, so a probe that dies late (a failed check) still writes somewhere alive.
    auto tapsSeenAtDeath = std::make_shared<int>(-1);
    auto* probe = new DeathProbe();
    probe->onDeath = [this, tapsSeenAtDeath] {
        *tapsSeenAtDeath = 0;
        if (!m_host) return;
        for (const auto& e : m_host->analytics().events())
            if (e.name == "revival_tap") ++*tapsSeenAtDeath;
    };
    dialog->addChild(probe);
    probe->release();
    ASSERT_TRUE(m_harness->tapNode(dialog->getDiamondBtn()));
    frames(2);
    EXPECT_EQ(m_confirmed, 1);
    EXPECT_EQ(reliveDialog(), nullptr);
    EXPECT_EQ(*tapsSeenAtDeath, 1);
}

TEST_F(ReliveDialog, WithoutAVideoTheDialogWaitsFiveSecondsThenAlertsAndStaysWithoutItsCountdown) {
    settings().rewarded.load = tf::AdLoadMode::Never;
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO, 10, 100);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(m_harness->tapNode(dialog->getVideoBtn()));
    frames(2);
    EXPECT_NE(m_harness->findByName("dialog_progress", dialog), nullptr);
    EXPECT_FALSE(dialog->isCounting());
    seconds(5.5f);
    EXPECT_EQ(alerts("Video cannot be loaded!"), 1);
    EXPECT_EQ(m_harness->findByName("dialog_progress", dialog), nullptr);
    EXPECT_EQ(reliveDialog(), dialog);
    EXPECT_EQ(m_confirmed + m_dismissed, 0);
}

TEST_F(ReliveDialog, TheCountdownCallbackShowsTheBannerAndCountsOnFromTheTimeLeft) {
    settings().rewarded.load = tf::AdLoadMode::Never;
    GameReliveDialog* dialog = open(RELIVE_TYPE_VIDEO, 10, 100);
    ASSERT_NE(dialog, nullptr);
    seconds(1.0f);
    ASSERT_TRUE(m_harness->tapNode(dialog->getVideoBtn()));  // no video: the countdown stops
    seconds(5.5f);
    ASSERT_FALSE(dialog->isCounting());
    const float left = dialog->getTimeLeft();
    EXPECT_NEAR(left, 4.0f, 0.1f);
    MobileAdsLibrary::getInstance()->setBannerVisible(false);
    dialog->onCountingDownCallback(nullptr);
    EXPECT_EQ(lastBanner(), "true");
    EXPECT_TRUE(dialog->isCounting());
    seconds(1.0f);
    EXPECT_NEAR(dialog->getTimeLeft(), left - 1.0f, 0.05f);
    EXPECT_EQ(m_dismissed, 0);
    seconds(3.5f);
    EXPECT_EQ(m_dismissed, 1);
    EXPECT_EQ(m_confirmed, 0);
}

// The ways a relive is paid, through a real failed run.
struct PaidCase {
    const char* name;
    tf::AdLoadMode load;
    const char* outcome;
    bool network;
    bool useDiamonds;
    bool resumes;
};

class RelivePaid : public ScenePlay, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(RelivePaid, TheRunResumesOrIsBooked) {
    const PaidCase& c = GetParam();
    m_settings.rewarded.load = c.load;
    m_settings.rewarded.loadSeconds = 1.0;
    m_settings.rewarded.showSeconds = 1.0;
    m_settings.rewarded.outcome = c.outcome;
    m_settings.networkConnected = c.network;
    stage();
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(2);
    GameData::getInstance()->setDiamondNum(c.useDiamonds ? 7 : 0, "TEST", "TEST");
    // Held: a booked run's score is compared after the result scene has replaced it.
    tf::RefPtr<GameScene> scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    playThenMiss(scene.get(), player, 10);
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() != nullptr; }));
    GameReliveDialog* dialog = reliveDialog();
    ASSERT_TRUE(m_harness->tapNode(c.useDiamonds ? dialog->getDiamondBtn() : dialog->getVideoBtn()));
    if (!c.resumes) {
        ASSERT_TRUE(waitUntil([&] { return onResult(); }, 60 * 10));
        EXPECT_EQ(alerts(getLocalString("network_error")), c.network ? 0 : 1);
        EXPECT_EQ(GameOverDataManager::getInstance()->getScore(), scene->getScore());
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() == nullptr && !field->getIsGameOver(); }, 60 * 10));
    EXPECT_EQ(scene->getRelivesUsed(), 1);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), c.useDiamonds ? 2 : 0);
    // The labelled tile starts the run again and it goes on.
    player.playing = true;
    const int before = scene->getTiles();
    ASSERT_TRUE(playUntil(player, [&] { return scene->getTiles() >= before + 2; }));
    EXPECT_FALSE(onResult());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RelivePaid,
    ::testing::Values(PaidCase{"diamonds", tf::AdLoadMode::Never, "viewed", true, true, true},
                      PaidCase{"loadedVideoViewed", tf::AdLoadMode::Instant, "viewed", true, false, true},
                      PaidCase{"videoLoadedWhileWaiting", tf::AdLoadMode::Delay, "viewed", true, false, true},
                      PaidCase{"videoCancelled", tf::AdLoadMode::Instant, "cancel", true, false, false},
                      PaidCase{"noNetwork", tf::AdLoadMode::Instant, "viewed", false, false, false}),
    [](const ::testing::TestParamInfo<PaidCase>& info) { return std::string(info.param.name); });

// The scene's second pair of video outcomes: each forgets the bridge's stored callback of its kind and,
// 0.05 s later, resumes the failed run or books it.
class ReviveVideoOutcome : public ScenePlay, public ::testing::WithParamInterface<bool> {};

TEST_P(ReviveVideoOutcome, ViewedResumesTheRunAndCancelledBooksIt) {
    const bool viewed = GetParam();
    tf::RefPtr<GameScene> scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    playThenMiss(scene.get(), player, 10);
    ASSERT_TRUE(waitUntil([&] { return field->getIsGameOver() && reliveDialog() != nullptr; }));
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->rewardedViewedCallback = [] {};
    ads->rewardedCanceledCallback = [] {};
    if (viewed) {
        scene->onReviveVideoViewed(nullptr);
        EXPECT_FALSE(ads->rewardedViewedCallback);
        EXPECT_TRUE(ads->rewardedCanceledCallback);
        EXPECT_TRUE(field->getIsGameOver());  // not before its delay
        seconds(0.1f);
        EXPECT_FALSE(field->getIsGameOver());
        EXPECT_FALSE(scene->getIsGameOverFlag());
    } else {
        scene->onReviveVideoCanceled(nullptr);
        EXPECT_FALSE(ads->rewardedCanceledCallback);
        EXPECT_TRUE(ads->rewardedViewedCallback);
        EXPECT_FALSE(scene->getIsGameOverFlag());
        seconds(0.1f);
        EXPECT_TRUE(scene->getIsGameOverFlag());
        EXPECT_TRUE(waitUntil([&] { return onResult(); }, 60 * 5));
    }
    ads->rewardedViewedCallback = nullptr;
    ads->rewardedCanceledCallback = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveVideoOutcome, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "viewed" : "cancelled");
                         });

}  // namespace
