// The dialogs no screen of the game opens: the seasonal skin offer (the skin unlocked for one watched video,
// the finish reported once), the privacy consent (stored once, never keeping the player, not offered once
// given) and the vertical sign-in card (its bar, boxes and reward, one credit a day through the home scene).
#include "data/ThemeManager.h"
#include "frame/CStrinCfg.h"
#include "frame/NamedScreens.h"
#include "frame/qorUIProgressBar.h"
#include "home/ConsentAcceptDialog.h"
#include "home/HomeNamedScreens.h"
#include "home/MerryChristmasDialog.h"
#include "home/PersonLayer.h"
#include "home/RewardRules.h"
#include "home/SignInDialog.h"
#include "myad/MobileAdsLibrary.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;

class Seasonal : public DialogStage {
  protected:
    void TearDown() override {
        NamedScreens::clear();
        DialogStage::TearDown();
    }
    // The stage, and on it the seasonal offer.
    MerryChristmasDialog* openOffer() {
        stage();
        MerryChristmasDialog* offer = MerryChristmasDialog::create();
        EXPECT_NE(offer, nullptr);
        scene()->addChild(offer, 101);
        frames(1);
        return offer;
    }
    std::vector<std::string> thinking(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : m_host->analytics().events()) {
            if (e.sdk != "ThinkingAnalyticsLibrary" || e.name != name) continue;
            std::string joined;
            for (const auto& p : e.params) joined += (joined.empty() ? "" : "=") + p.first + ":" + p.second;
            out.push_back(joined);
        }
        return out;
    }
    int functionCalls(const std::string& method) {
        int n = 0;
        for (const auto& call : m_host->functions().calls())
            if (call.method == method) ++n;
        return n;
    }
    void loadVideo(const char* outcome) {
        m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, outcome};
    }
};

// ---- seasonal skin offer ---------------------------------------------------------------------------------

TEST(SeasonalPlayStepTest, ThePlayButtonClosesOnceOwnedAndOtherwiseOffersTheVideo) {
    struct Case {
        bool owned, closed, online, loaded;
        SeasonalPlayStep step;
    };
    const Case cases[] = {
        {true, false, true, true, SeasonalPlayStep::CLOSE},
        {true, false, false, false, SeasonalPlayStep::CLOSE},
        {true, true, true, true, SeasonalPlayStep::NOTHING},
        {false, false, false, true, SeasonalPlayStep::NO_NETWORK},
        {false, false, true, true, SeasonalPlayStep::VIDEO},
        {false, false, true, false, SeasonalPlayStep::VIDEO_NOT_READY},
        // Closed but not owned: the offer still stands while the dialog is up.
        {false, true, true, true, SeasonalPlayStep::VIDEO},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seasonalPlayStep(c.owned, c.closed, c.online, c.loaded), c.step)
            << c.owned << c.closed << c.online << c.loaded;
}

TEST_F(Seasonal, AWatchedVideoUnlocksTheSkinOnceAndThenPlayCloses) {
    loadVideo("viewed");
    int finishes = 0;
    MerryChristmasDialog* offer = openOffer();
    offer->setFinishCallback([&](tf::Ref* sender) {
        EXPECT_EQ(sender, offer);
        ++finishes;
    });
    ASSERT_NE(offer->getPlayButton(), nullptr);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(2);  // the host has its video loaded
    EXPECT_TRUE(offer->getVideoIcon()->isVisible());
    EXPECT_FALSE(offer->getGotIcon()->isVisible());
    ASSERT_TRUE(m_harness->tapNode(offer->getPlayButton()));
    ASSERT_TRUE(waitUntil([] { return GameData::getInstance()->getIsBuyMerryChrismas(); }, 60 * 4));
    seconds(0.5f);
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), MerryChristmasDialog::kSkinTheme);
    EXPECT_TRUE(offer->getGotIcon()->isVisible());
    EXPECT_EQ(offer->getGotIcon()->getOpacity(), 255);
    EXPECT_FALSE(offer->getVideoIcon()->isVisible());
    EXPECT_FALSE(offer->getGetLabel()->isVisible());
    EXPECT_TRUE(offer->getPlayLabel()->isVisible());
    EXPECT_EQ(finishes, 0);
    // A second report of the same video gives nothing more.
    offer->onVideoViewed();
    const std::vector<std::string> once{"reward_scenario:unlockskin"};
    EXPECT_EQ(thinking("ad_reward_click"), once);
    EXPECT_EQ(thinking("ad_reward_show"), once);
    EXPECT_EQ(thinking("ad_reward_given"), once);

    // Owned: play closes, once, with no second video; the opener takes the dialog away.
    ASSERT_TRUE(m_harness->tapNode(offer->getPlayButton()));
    ASSERT_TRUE(m_harness->tapNode(offer->getPlayButton()));
    ASSERT_TRUE(m_harness->tapNode(offer->getCloseButton()));
    frames(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(thinking("ad_reward_click"), once);
    EXPECT_EQ(offer->getParent(), scene()) << "the dialog leaves only when its opener removes it";

    // The skin and its ownership are kept across a restart.
    m_harness.reset();
    m_host.reset();
    restart();
    EXPECT_TRUE(GameData::getInstance()->getIsBuyMerryChrismas());
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), MerryChristmasDialog::kSkinTheme);
}

TEST_F(Seasonal, ACancelledVideoLeavesTheOfferAsItWas) {
    loadVideo("cancel");
    int finishes = 0;
    MerryChristmasDialog* offer = openOffer();
    offer->setFinishCallback([&](tf::Ref*) { ++finishes; });
    const THEME_TYPE before = ThemeManager::getInstance()->getCurrentThemeType();
    ASSERT_TRUE(m_harness->tapNode(offer->getPlayButton()));
    seconds(3.0f);
    EXPECT_FALSE(GameData::getInstance()->getIsBuyMerryChrismas());
    EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), before);
    EXPECT_TRUE(offer->getVideoIcon()->isVisible());
    EXPECT_FALSE(offer->getGotIcon()->isVisible());
    EXPECT_TRUE(thinking("ad_reward_given").empty());
    EXPECT_EQ(offer->getPlayButton()->getNumberOfRunningActions(), 1u) << "the pulse runs again";
    EXPECT_EQ(finishes, 0);
    ASSERT_TRUE(m_harness->tapNode(offer->getCloseButton()));
    ASSERT_TRUE(m_harness->tapNode(offer->getCloseButton()));
    EXPECT_EQ(finishes, 1);
}

TEST_F(Seasonal, NoVideoLoadedAlertsAndStillWaitsForOne) {
    m_settings.rewarded = {tf::AdLoadMode::Never, 0.0, 1.0, "viewed"};
    MerryChristmasDialog* offer = openOffer();
    ASSERT_TRUE(m_harness->tapNode(offer->getPlayButton()));
    frames(2);
    EXPECT_EQ(alerts(getLocalString("video_not_available")), 1);
    EXPECT_TRUE(thinking("ad_reward_show").empty());
    // The flow gives up after its wait; the offer stays, not owned.
    seconds(7.0f);
    EXPECT_FALSE(GameData::getInstance()->getIsBuyMerryChrismas());
    EXPECT_EQ(offer->getParent(), scene());
}

// ---- privacy consent -------------------------------------------------------------------------------------

TEST(ConsentAcceptStepTest, AcceptStoresOnlyWhatIsNotStoredAndClosesOnce) {
    EXPECT_EQ(consentAcceptStep(false, false), ConsentAcceptStep::STORE_AND_CLOSE);
    EXPECT_EQ(consentAcceptStep(true, false), ConsentAcceptStep::CLOSE);
    EXPECT_EQ(consentAcceptStep(false, true), ConsentAcceptStep::NOTHING);
    EXPECT_EQ(consentAcceptStep(true, true), ConsentAcceptStep::NOTHING);
}

TEST_F(Seasonal, AcceptingClosesTheConsentAndStoresItOnce) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "consent stored before" : "first consent");
        m_harness.reset();
        m_host.reset();
        GameData::getInstance()->setConsentDialogAccepted(stored);
        int confirms = 0;
        stage();
        auto* dialog = new ConsentAcceptDialog();
        ASSERT_TRUE(dialog->init());
        dialog->autorelease();
        dialog->setOnConfirmCallback([&](tf::Ref* sender) {
            EXPECT_EQ(sender, dialog);
            ++confirms;
        });
        tf::RefPtr<ConsentAcceptDialog> keep(dialog);
        scene()->addChild(dialog, 101);
        frames(1);
        ASSERT_NE(dialog->getAcceptButton(), nullptr);
        ASSERT_TRUE(m_harness->tapNode(dialog->getAcceptButton()));
        dialog->onAcceptClicked(nullptr);
        frames(1);
        EXPECT_EQ(confirms, 1);
        EXPECT_EQ(dialog->getParent(), nullptr) << "the player is never kept on the dialog";
        // Kept in the store: a restart still knows.
        GameData::destroyInstance();
        EXPECT_TRUE(GameData::getInstance()->getConsentDialogAccepted());
    }
}

TEST_F(Seasonal, TheConsentIsNotOfferedOnceGivenAndThePolicyOpensEveryTime) {
    stage();
    GameData::getInstance()->setConsentDialogAccepted(true);
    EXPECT_EQ(ConsentAcceptDialog::openOn(scene(), 101), nullptr);
    EXPECT_EQ(scene()->getChildByName("consent"), nullptr);
    GameData::getInstance()->setConsentDialogAccepted(false);
    ConsentAcceptDialog* dialog = ConsentAcceptDialog::openOn(scene(), 101);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(scene()->getChildByName("consent"), dialog);
    frames(1);
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(m_harness->tapNode(dialog->getPrivacyButton()));
        frames(1);
        EXPECT_EQ(functionCalls("openWebUrl"), press);
    }
    for (const auto& call : m_host->functions().calls()) {
        if (call.method != "openWebUrl") continue;
        ASSERT_FALSE(call.args.empty());
        EXPECT_EQ(call.args[0], PersonLayer::kPrivacyPolicyUrl);
    }
    EXPECT_EQ(dialog->getParent(), scene());
    EXPECT_FALSE(GameData::getInstance()->getConsentDialogAccepted());
}

// ---- vertical sign-in card -------------------------------------------------------------------------------

TEST(SignInBRulesTest, PointsBoxesAndTheBarFollowToday) {
    const int kinds[kSignInCycleDays] = {0, 2, 0, 1, 2, 0, 2};
    struct Case {
        int day, today;
        bool reached;
        int box;
        const char* picture;
    };
    const Case cases[] = {
        {0, 0, true, 0, ""},
        {1, 0, false, 1, "signin/box_1_grey.png"},
        {1, 1, true, 1, "signin/box_1.png"},
        {1, 4, true, 1, "signin/box_1_open.png"},
        {4, 4, true, 2, "signin/box_2.png"},
        {6, 4, false, 3, "signin/box_3_grey.png"},
        {6, 6, true, 3, "signin/box_3.png"},
        {5, 6, true, 0, ""},
    };
    for (const Case& c : cases) {
        const SignInBPoint point = signInBPoint(c.day, c.today, kinds);
        SCOPED_TRACE("day " + std::to_string(c.day) + " today " + std::to_string(c.today));
        EXPECT_EQ(point.reached, c.reached);
        EXPECT_EQ(point.boxNumber, c.box);
        EXPECT_EQ(point.boxPicture, c.picture);
    }
    EXPECT_FLOAT_EQ(signInBProgressPercent(0, 640), 25 * 100.0f / 640);
    EXPECT_FLOAT_EQ(signInBProgressPercent(6, 640), 595 * 100.0f / 640);
    EXPECT_FLOAT_EQ(signInBProgressPercent(6, 400), 100.0f);
    EXPECT_FLOAT_EQ(signInBProgressPercent(3, 0), 0.0f);

    struct Reward {
        int today, kind, amount;
        const char *picture, *caption, *text;
    };
    const Reward rewards[] = {
        {0, 0, 50, "signin/gold.png", "signin_reward_gold", "+50"},
        {3, 1, 3, "signin/diamond.png", "signin_reward_diamond", "+3"},
        {1, 2, 5, "signin/box_1.png", "", "+1"},
        {4, 2, 8, "signin/box_2.png", "", "+1"},
        {6, 2, 10, "signin/box_3.png", "", "+1"},
    };
    for (const Reward& r : rewards) {
        const SignInBReward reward = signInBReward(r.today, r.kind, r.amount);
        EXPECT_EQ(reward.picture, r.picture) << r.today;
        EXPECT_EQ(reward.captionKey, r.caption) << r.today;
        EXPECT_EQ(reward.amountText, r.text) << r.today;
    }
}

TEST_F(Seasonal, TheVerticalCardCreditsTodayOnceThroughTheHomeScene) {
    struct Case {
        int earlierDays;
        int gold, diamonds;
    };
    for (const Case& c : {Case{0, 50, 0}, Case{3, 0, 3}, Case{4, 0, 8}}) {
        SCOPED_TRACE(std::to_string(c.earlierDays) + " days before");
        freshPlayer();
        tf::UserDefault::getInstance()->setIntegerForKey("login_days", c.earlierDays);
        SignInManager::destroyInstance();
        setBalances(100, 10);
        stageHome();
        installHomeNamedScreens();
        tf::Scene* screen = NamedScreens::create("signinb");
        ASSERT_NE(screen, nullptr);
        tf::Director::getInstance()->replaceScene(screen);
        frames(2);
        auto* home = dynamic_cast<HomeScene*>(m_harness->runningScene());
        ASSERT_NE(home, nullptr);
        auto* card = home->getChildByName<SignInBDialog*>("signin");
        ASSERT_NE(card, nullptr);
        seconds(0.5f);
        // The daily check leaves the open card alone: one card.
        EXPECT_EQ(m_harness->findAllByType<SignInDialog>().size(), 1u);
        const int today = c.earlierDays % 7;
        for (int day = 0; day < 7; ++day) {
            ASSERT_NE(card->getPoint(day), nullptr);
            EXPECT_EQ(card->getPoint(day)->getName(),
                      day <= today ? "signin/point_2.png" : "signin/point_1.png");
        }
        ASSERT_NE(card->getProgressBar(), nullptr);
        EXPECT_GT(card->getProgressBar()->getPercentage(), 0.0f);
        ASSERT_TRUE(m_harness->tapNode(card->getClaimButton()));
        ASSERT_TRUE(waitUntil([&] { return home->getChildByName("signin") == nullptr; }, 60));
        // A box day's diamonds come when its reward dialog has flown in.
        ASSERT_TRUE(waitUntil([&] { return home->getChildByName("dialog_lottery") == nullptr; }, 60 * 6));
        seconds(1.0f);
        EXPECT_EQ(gold(), 100 + c.gold);
        EXPECT_EQ(diamonds(), 10 + c.diamonds);
        EXPECT_EQ(SignInManager::getInstance()->getSignInDays(), c.earlierDays + 1);

        // A second confirm of a card on the same day credits nothing.
        auto* again = new SignInBDialog();
        ASSERT_TRUE(again->init());
        again->autorelease();
        tf::RefPtr<SignInBDialog> keep(again);
        home->onSignInCallback(again);
        seconds(3.0f);
        EXPECT_EQ(gold(), 100 + c.gold);
        EXPECT_EQ(diamonds(), 10 + c.diamonds);
        EXPECT_EQ(SignInManager::getInstance()->getSignInDays(), c.earlierDays + 1);
    }
}

// ---- the screens opened by name --------------------------------------------------------------------------

TEST_F(Seasonal, EachNamedDialogScreenShowsItsDialogAndGoesHomeWhenItCloses) {
    stageHome();
    installHomeNamedScreens();
    struct Case {
        const char* name;
        std::function<void(tf::Node*)> close;
    };
    const Case cases[] = {
        {"merrychristmas",
         [](tf::Node* d) { static_cast<MerryChristmasDialog*>(d)->onQuitCallback(nullptr); }},
        {"consent", [](tf::Node* d) { static_cast<ConsentAcceptDialog*>(d)->onAcceptClicked(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tf::Scene* made = NamedScreens::create(c.name);
        ASSERT_NE(made, nullptr);
        tf::Director::getInstance()->replaceScene(made);
        frames(2);
        auto* screen = dynamic_cast<DialogScreenScene*>(m_harness->runningScene());
        ASSERT_NE(screen, nullptr);
        tf::Node* dialog = screen->getDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParent(), screen);
        c.close(dialog);
        frames(3);
        EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
    }
}

}  // namespace
