// The rate-us bookkeeping and prompts: the stored dismissal counts read and written, the per-occasion
// limits, five stars and the rate button, fewer stars, star selection, taps during the animations, and the
// home scene's sign-in occasion.
#include "HomeFixture.h"
#include "home/RateData.h"
#include "home/SignInDialog.h"
#include "home/RateUsDialog.h"
#include "home/RateUsDialogB.h"
#include "home/RateUsDialogC.h"

namespace {

using tftest::HomeTest;

class Rate : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        setDay(0);
        RateData::destroyInstance();
    }
    void TearDown() override {
        RateData::destroyInstance();
        HomeTest::TearDown();
    }
    void restartRate() { RateData::destroyInstance(); }
    RateUsDialogC* open(RateUsDialogType type) {
        stageHome();
        RateUsDialogC* dialog = create_rate_dialog(type);
        EXPECT_NE(dialog, nullptr);
        m_harness->runningScene()->addChild(dialog, 101);
        frames(30);  // past the opening
        return dialog;
    }
    // The local date that many days after the first.
    void setDay(int day) { m_clock.setEpochSeconds(m_clock.epochOfLocal(2026, 6, 15 + day, 12, 0, 0)); }
    bool isOpen() const { return m_harness->runningScene()->getChildByName(RateUsDialogC::kName) != nullptr; }
    int rateCalls() {
        int n = 0;
        for (const auto& c : m_host->functions().calls())
            if (c.method == "doRate") ++n;
        return n;
    }
    std::string stored() const {
        return tf::UserDefault::getInstance()->getStringForKey("rate_ignore_times_2");
    }
    int litStars(RateUsDialogC* dialog) const {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (dialog->getStar(i)->getChildByName("star")) ++n;
        return n;
    }
};

TEST_F(Rate, StoredCountsAreReadPartByPart) {
    const struct {
        const char* text;
        RateIgnoreTimes counts;
    } cases[] = {{"", {0, 0, 0}},      {"3", {3, 0, 0}},  {"1,,2", {1, 0, 2}},   {"2,1,1,9", {2, 1, 1}},
                 {"1,0,1", {1, 0, 1}}, {",,", {0, 0, 0}}, {"4x,y,7", {4, 0, 7}}, {" 2,1", {2, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRateIgnoreTimes(c.text), c.counts);
        tf::UserDefault::getInstance()->setStringForKey("rate_ignore_times_2", c.text);
        restartRate();
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(RateData::getInstance()->getIgnoreTimes(type), c.counts[static_cast<size_t>(type)]);
    }
    EXPECT_EQ(formatRateIgnoreTimes({2, 0, 1}), "2,0,1");
    EXPECT_EQ(RateData::getInstance()->getIgnoreTimes(3), 0);
    EXPECT_EQ(RateData::getInstance()->getIgnoreTimes(-1), 0);
}

TEST_F(Rate, EachOccasionStopsAfterItsDismissals) {
    RateData* rate = RateData::getInstance();
    for (int type = 0; type < 3; ++type)
        EXPECT_TRUE(RateUsDialogC::shouldShow(static_cast<RateUsDialogType>(type)));
    EXPECT_FALSE(rate->isIgnore());

    rate->ignore(RATE_TYPE_GAME_OVER);
    EXPECT_EQ(stored(), "1,0,0");
    EXPECT_TRUE(RateUsDialogC::shouldShow(RATE_TYPE_GAME_OVER));
    EXPECT_TRUE(rate->isIgnore());
    rate->ignore(RATE_TYPE_GAME_OVER);
    EXPECT_EQ(stored(), "2,0,0");
    EXPECT_FALSE(RateUsDialogC::shouldShow(RATE_TYPE_GAME_OVER));
    EXPECT_TRUE(RateUsDialogC::shouldShow(RATE_TYPE_LEVEL_REWARD));
    EXPECT_TRUE(RateUsDialogC::shouldShow(RATE_TYPE_SIGN_IN));

    rate->ignore(RATE_TYPE_LEVEL_REWARD);
    EXPECT_EQ(stored(), "2,1,0");
    EXPECT_FALSE(RateUsDialogC::shouldShow(RATE_TYPE_LEVEL_REWARD));
    rate->ignore(RATE_TYPE_SIGN_IN);
    EXPECT_FALSE(RateUsDialogC::shouldShow(RATE_TYPE_SIGN_IN));
    rate->ignore(7);
    EXPECT_EQ(stored(), "2,1,1");

    restartRate();
    EXPECT_FALSE(RateUsDialogC::shouldShow(RATE_TYPE_GAME_OVER));
    EXPECT_FALSE(RateUsDialogC::shouldShow(RATE_TYPE_SIGN_IN));
}

TEST_F(Rate, FiveStarsAndRateOpensTheStoreOnceAndStopsEveryPrompt) {
    RateUsDialogC* dialog = open(RATE_TYPE_LEVEL_REWARD);
    m_harness->tapNode(dialog->getStar(5));
    frames(12);
    EXPECT_EQ(litStars(dialog), 5);
    m_harness->tapNode(dialog->getRateButton());
    // A second tap while the panel closes is ignored.
    frames(3);
    m_harness->tapNode(dialog->getRateButton());
    frames(30);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(rateCalls(), 1);
    EXPECT_TRUE(tf::UserDefault::getInstance()->getBoolForKey("rate_done"));
    restartRate();
    for (int type = 0; type < 3; ++type)
        EXPECT_FALSE(RateUsDialogC::shouldShow(static_cast<RateUsDialogType>(type)));
}

TEST_F(Rate, FewerStarsCloseWithoutRecordingAnything) {
    for (int stars : {0, 4}) {
        SCOPED_TRACE(stars);
        RateUsDialogC* dialog = open(RATE_TYPE_GAME_OVER);
        if (stars) m_harness->tapNode(dialog->getStar(stars));
        frames(12);
        m_harness->tapNode(dialog->getRateButton());
        frames(30);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(rateCalls(), 0);
        EXPECT_FALSE(RateData::getInstance()->getIsRateDone());
        EXPECT_EQ(stored(), "");
        EXPECT_TRUE(RateUsDialogC::shouldShow(RATE_TYPE_GAME_OVER));
    }
}

TEST_F(Rate, ALowerStarClearsTheHigherOnes) {
    RateUsDialogC* dialog = open(RATE_TYPE_GAME_OVER);
    m_harness->tapNode(dialog->getStar(5));
    frames(12);
    m_harness->tapNode(dialog->getStar(2));
    frames(12);
    EXPECT_EQ(dialog->getSelectedStars(), 2);
    EXPECT_EQ(litStars(dialog), 2);
    EXPECT_NE(dialog->getStar(2)->getChildByName("star"), nullptr);
    EXPECT_EQ(dialog->getStar(3)->getChildByName("star"), nullptr);
    m_harness->tapNode(dialog->getStar(2));
    frames(12);
    EXPECT_EQ(litStars(dialog), 2);
    m_harness->tapNode(dialog->getRateButton());
    frames(30);
    EXPECT_EQ(rateCalls(), 0);
}

TEST_F(Rate, TheCrossCountsItsOccasionOnceAndNotDuringTheOpening) {
    stageHome();
    RateUsDialogC* dialog = create_rate_dialog(RATE_TYPE_SIGN_IN);
    ASSERT_NE(dialog, nullptr);
    int destroyed = 0;
    dialog->setOnDestoryCallBack([&destroyed] { ++destroyed; });
    m_harness->runningScene()->addChild(dialog, 101);
    EXPECT_TRUE(m_host->ads().isBannerVisible());
    // During the opening the cross does nothing.
    frames(3);
    dialog->onHide(false);
    frames(3);
    EXPECT_TRUE(dialog->getPanel()->isRunningAnyAction());
    frames(30);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(stored(), "");
    m_harness->tapNode(dialog->getCloseButton());
    frames(3);
    m_harness->tapNode(dialog->getCloseButton());
    frames(30);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored(), "0,0,1");
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(m_host->ads().isBannerVisible());
}

TEST_F(Rate, TheSettingsRowsDefaultPromptCountsAGameOverDismissal) {
    stageHome();
    auto* dialog = new RateUsDialogC();
    ASSERT_TRUE(dialog->init());
    dialog->autorelease();
    m_harness->runningScene()->addChild(dialog, 101);
    frames(30);
    m_harness->tapNode(dialog->getCloseButton());
    frames(30);
    EXPECT_EQ(stored(), "1,0,0");
}

TEST_F(Rate, TheOlderPromptsKeepTheSameBookkeeping) {
    stageHome();
    auto* first = new RateUsDialog();
    ASSERT_TRUE(first->init());
    first->autorelease();
    m_harness->runningScene()->addChild(first, 101);
    frames(20);
    m_harness->tapNode(m_harness->findByName("no", first));
    frames(2);
    EXPECT_EQ(stored(), "0,1,0");

    auto* second = new RateUsDialogB();
    ASSERT_TRUE(second->init());
    second->autorelease();
    second->setConfirmCallback([](tf::Ref*) {});
    m_harness->runningScene()->addChild(second, 101);
    frames(20);
    m_harness->tapNode(m_harness->findByName("yes", second));
    frames(2);
    EXPECT_TRUE(RateData::getInstance()->getIsRateDone());
    EXPECT_FALSE(RateUsDialogB::shouldShow(RATE_TYPE_GAME_OVER));
}

TEST_F(Rate, TheHomeSceneAsksAfterASignInFromTheSecondDay) {
    // Day 1 of the cycle: no prompt.
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    auto* made = new SignInDialog();
    ASSERT_TRUE(made->init());
    made->autorelease();
    tf::RefPtr<SignInDialog> card(made);
    card->setSignInRewardType(SIGN_IN_REWARD_GOLD);
    card->setRewardVal(10);
    home->onSignInCallback(card.get());
    frames(2);
    EXPECT_EQ(SignInManager::getInstance()->getContinuousSignInDays(), 1);
    EXPECT_FALSE(isOpen());

    // The next day's sign-in, the second of the cycle, asks while the occasion may still show.
    setDay(1);
    home->onSignInCallback(card.get());
    frames(2);
    EXPECT_TRUE(isOpen());
    // Dismissed once, the sign-in occasion does not ask again.
    RateData::getInstance()->ignore(RATE_TYPE_SIGN_IN);
    m_harness->runningScene()->removeChildByName(RateUsDialogC::kName);
    setDay(2);
    home->onSignInCallback(card.get());
    frames(2);
    EXPECT_FALSE(isOpen());
}

}  // namespace
