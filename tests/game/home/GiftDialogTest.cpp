// The gift dialog on a headless stage: which icons jump out and where, when and how often each kind is
// credited and announced, the one credit sound, the next callback, the doubling video (watched, cancelled,
// closed twice in its last half second) with its analytics values, and the level gift's open flow from its
// row, whose opened state is stored in the step that credits it.
#include "data/LevelRewardManager.h"
#include "frame/CStrinCfg.h"
#include "home/HomePageGiftDialog.h"
#include "home/RateData.h"
#include "home/RateUsDialogC.h"
#include "level/LevelRewardItem.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;
using tftest::NoticeRecorder;

class Gift : public DialogStage {
  protected:
    void SetUp() override {
        DialogStage::SetUp();
        RateData::destroyInstance();
        m_notices = new NoticeRecorder({"gold_up", "diamond_up", "lottery_finish"});
        m_notices->release();
    }
    void TearDown() override {
        DialogStage::TearDown();
        RateData::destroyInstance();
    }
    HomePageGiftDialog* open(int diamonds, int gold, bool offer) {
        stage();
        auto* dialog = new HomePageGiftDialog();
        EXPECT_TRUE(dialog->init());
        dialog->autorelease();
        dialog->setDiamond(diamonds);
        dialog->setGold(gold);
        dialog->setIsVideoDoubleReward(offer);
        dialog->setNextCallBack([this] { ++m_nexts; });
        dialog->setVibrationCallBack([this] { ++m_vibrations; });
        scene()->addChild(dialog, 101, "dialog_lottery");
        m_dialog = dialog;
        return dialog;
    }
    bool open() const { return scene()->getChildByName("dialog_lottery") != nullptr; }
    int creditSounds() const {
        auto* backend = dynamic_cast<tf::NullAudioBackend*>(tf::AudioEngine::getInstance()->getBackend());
        int n = 0;
        for (const auto& call : backend->getCalls("playEffect"))
            if (call.path.find("bonus_diamond") != std::string::npos) ++n;
        return n;
    }
    // The values of every Thinking event of that name, joined as the dialog sent them.
    std::vector<std::string> videoValues(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : m_host->analytics().events()) {
            if (e.sdk != "ThinkingAnalyticsLibrary" || e.name != name) continue;
            std::string joined;
            for (const auto& p : e.params) joined += (joined.empty() ? "" : ";") + p.second;
            out.push_back(joined);
        }
        return out;
    }
    void loadVideo(const char* outcome) {
        m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, outcome};
    }
    tf::RefPtr<NoticeRecorder> m_notices;
    HomePageGiftDialog* m_dialog = nullptr;
    int m_nexts = 0;
    int m_vibrations = 0;
};

TEST_F(Gift, WithoutTheOfferEachKindFliesInAndIsCreditedOnce) {
    struct Case {
        int diamonds, gold;
        float diamondDx, goldDx;
    };
    const Case cases[] = {{5, 0, 0, 0}, {0, 120, 0, 0}, {6, 120, 150, -150}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, " + std::to_string(c.gold) + " gold");
        m_harness.reset();
        m_host.reset();
        m_notices->posts.clear();
        m_nexts = m_vibrations = 0;
        dynamic_cast<tf::NullAudioBackend*>(tf::AudioEngine::getInstance()->getBackend())->clearCalls();
        setBalances(100, 10);
        HomePageGiftDialog* dialog = open(c.diamonds, c.gold, false);
        frames(1);
        EXPECT_EQ(m_vibrations, 1);
        ASSERT_NE(dialog->getChildByName("gift_ani"), nullptr);
        seconds(2.3f);  // out of the box and bounced, waiting to fly
        EXPECT_EQ(dialog->getDiamondIcon() != nullptr, c.diamonds != 0);
        EXPECT_EQ(dialog->getGoldIcon() != nullptr, c.gold != 0);
        if (dialog->getDiamondIcon()) {
            EXPECT_NEAR(dialog->getDiamondIcon()->getPositionX(), 360 + c.diamondDx, 1);
        }
        if (dialog->getGoldIcon()) {
            EXPECT_NEAR(dialog->getGoldIcon()->getPositionX(), 360 + c.goldDx, 1);
        }
        EXPECT_EQ(dialog->getCloseButton(), nullptr);
        EXPECT_EQ(diamonds(), 10);
        seconds(0.5f);  // 2.8 s: still flying
        EXPECT_EQ(gold(), 100);
        seconds(0.2f);  // 3.0 s: credited at 2.9 s
        EXPECT_EQ(diamonds(), 10 + c.diamonds);
        EXPECT_EQ(gold(), 100 + c.gold);
        EXPECT_EQ(m_notices->values("diamond_up"),
                  c.diamonds ? std::vector<int>{c.diamonds} : std::vector<int>{});
        EXPECT_EQ(m_notices->values("gold_up"), c.gold ? std::vector<int>{c.gold} : std::vector<int>{});
        EXPECT_EQ(creditSounds(), c.diamonds || c.gold ? 1 : 0);
        EXPECT_EQ(m_nexts, 0);
        seconds(0.3f);  // the movement completed at 1.6 s; 1.5 s later the gift is done
        EXPECT_EQ(m_nexts, 1);
        EXPECT_FALSE(open());
        seconds(2.0f);
        EXPECT_EQ(m_nexts, 1);
        EXPECT_EQ(diamonds(), 10 + c.diamonds);
        EXPECT_EQ(gold(), 100 + c.gold);
    }
}

TEST_F(Gift, LeavingEarlyCreditsNothing) {
    setBalances(0, 0);
    HomePageGiftDialog* dialog = open(5, 50, false);
    seconds(2.0f);
    dialog->removeFromParent();
    seconds(3.0f);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(m_nexts, 0);
}

// The doubling video watched; in the half second before the gift closes by itself the close button is
// tapped and the close is asked for again: the doubled amounts are credited once.
TEST_F(Gift, WatchedDoublingCreditsTheDoubledAmountsOnce) {
    struct Case {
        int diamonds, gold;
        const char* values;
    };
    const Case cases[] = {{5, 0, "unlockshop;diamond_10"}, {0, 120, "unlockshop;coin_240"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        m_harness.reset();
        m_host.reset();
        m_notices->posts.clear();
        m_nexts = 0;
        loadVideo("viewed");
        setBalances(100, 10);
        HomePageGiftDialog* dialog = open(c.diamonds, c.gold, true);
        MobileAdsLibrary::getInstance()->requestRewardedAds();
        ASSERT_TRUE(waitUntil(
            [&] { return dialog->getDoubleButton() && dialog->getDoubleButton()->isVisible(); }, 60 * 4));
        EXPECT_TRUE(dialog->getCloseButton()->isVisible());
        EXPECT_EQ(dialog->getChildByName("gift_ani"), nullptr);
        seconds(1.0f);
        EXPECT_EQ(diamonds(), 10);  // nothing flies while the offer waits
        ASSERT_TRUE(m_harness->tapNode(dialog->getDoubleButton()));
        frames(1);
        EXPECT_FALSE(dialog->getDoubleButton()->isVisible());
        EXPECT_FALSE(dialog->getCloseButton()->isVisible());
        tf::Label* label = c.diamonds ? dialog->getDiamondLabel() : dialog->getGoldLabel();
        ASSERT_TRUE(waitUntil([&] { return label->getString() != "+" + std::to_string(c.diamonds + c.gold); },
                              60 * 4));
        EXPECT_EQ(label->getString(), "+" + std::to_string(2 * (c.diamonds + c.gold)));
        // Inside the 0.5 s before the close.
        frames(5);
        m_harness->tapNode(dialog->getCloseButton());
        dialog->onClose(nullptr);
        ASSERT_TRUE(waitUntil([&] { return !open(); }, 60 * 4));
        seconds(2.0f);
        EXPECT_EQ(diamonds(), 10 + 2 * c.diamonds);
        EXPECT_EQ(gold(), 100 + 2 * c.gold);
        EXPECT_EQ(m_notices->values("diamond_up"),
                  c.diamonds ? std::vector<int>{2 * c.diamonds} : std::vector<int>{});
        EXPECT_EQ(m_notices->values("gold_up"), c.gold ? std::vector<int>{2 * c.gold} : std::vector<int>{});
        EXPECT_EQ(m_nexts, 1);
        EXPECT_EQ(videoValues("ad_reward_click"), std::vector<std::string>{c.values});
        EXPECT_EQ(videoValues("ad_reward_show"), std::vector<std::string>{c.values});
        EXPECT_EQ(videoValues("ad_reward_given"), std::vector<std::string>{c.values});
    }
}

TEST_F(Gift, CancelledDoublingBringsBackOnlyTheCloseButton) {
    loadVideo("cancel");
    setBalances(0, 10);
    HomePageGiftDialog* dialog = open(5, 0, true);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    ASSERT_TRUE(waitUntil([&] { return dialog->getDoubleButton() && dialog->getDoubleButton()->isVisible(); },
                          60 * 4));
    ASSERT_TRUE(m_harness->tapNode(dialog->getDoubleButton()));
    frames(1);
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return dialog->getCloseButton()->isVisible(); }, 60 * 4));
    EXPECT_FALSE(dialog->getDoubleButton()->isVisible());
    EXPECT_EQ(dialog->getDiamondLabel()->getString(), "+5");
    EXPECT_TRUE(videoValues("ad_reward_given").empty());
    ASSERT_TRUE(m_harness->tapNode(dialog->getCloseButton()));
    ASSERT_TRUE(waitUntil([&] { return !open(); }, 60 * 4));
    EXPECT_EQ(diamonds(), 15);
    EXPECT_EQ(m_notices->values("diamond_up"), std::vector<int>{5});
    EXPECT_EQ(m_nexts, 1);
}

TEST_F(Gift, NoVideoLoadedAlertsAndTheFlowEndsCancelled) {
    m_settings.rewarded = {tf::AdLoadMode::Never, 0.0, 1.0, "viewed"};
    setBalances(0, 10);
    HomePageGiftDialog* dialog = open(5, 0, true);
    ASSERT_TRUE(waitUntil([&] { return dialog->getDoubleButton() && dialog->getDoubleButton()->isVisible(); },
                          60 * 4));
    ASSERT_TRUE(m_harness->tapNode(dialog->getDoubleButton()));
    frames(2);
    EXPECT_EQ(alerts(getLocalString("video_not_available")), 1);
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    // The video flow waits 5 s for a video, then takes the cancelled path.
    ASSERT_TRUE(waitUntil([&] { return dialog->getCloseButton()->isVisible(); }, 60 * 7));
    ASSERT_TRUE(m_harness->tapNode(dialog->getCloseButton()));
    ASSERT_TRUE(waitUntil([&] { return !open(); }, 60 * 4));
    EXPECT_EQ(diamonds(), 15);
}

// The two unwired video members: a shown video doubles the gift half a second later and closes it; a
// cancel brings the close button back and lets the doubling button take a tap again.
TEST_F(Gift, TheUnwiredVideoMembersDoubleLaterOrBringTheCloseButtonBack) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "cancelled");
        m_harness.reset();
        m_host.reset();
        m_notices->posts.clear();
        setBalances(0, 10);
        HomePageGiftDialog* dialog = open(5, 0, true);
        ASSERT_TRUE(waitUntil(
            [&] { return dialog->getDoubleButton() && dialog->getDoubleButton()->isVisible(); }, 60 * 4));
        dialog->getCloseButton()->setVisible(false);
        dialog->getDoubleButton()->setCallbackActiveTimes(1);
        if (!shown) {
            dialog->onVideoAdsCanceled();
            EXPECT_TRUE(dialog->getCloseButton()->isVisible());
            EXPECT_EQ(dialog->getDoubleButton()->getCallbackActiveTimes(), 0);
            continue;
        }
        dialog->onVideoAdsShow();
        seconds(0.4f);
        EXPECT_EQ(dialog->getDiamondLabel()->getString(), "+5");
        seconds(0.2f);
        EXPECT_EQ(dialog->getDiamondLabel()->getString(), "+10");
        ASSERT_TRUE(waitUntil([&] { return !open(); }, 60 * 4));
        EXPECT_EQ(diamonds(), 20);
        EXPECT_EQ(m_notices->values("diamond_up"), std::vector<int>{10});
    }
}

class LevelGift : public Gift {
  protected:
    LevelRewardItem* row(int level) {
        stage();
        LevelRewardModel* reward = LevelRewardManager::getInstance()->getLevelRewordByLevel(level);
        EXPECT_NE(reward, nullptr);
        LevelRewardItem* item = LevelRewardItem::create(tf::Size(666, 70), reward);
        scene()->addChild(item);
        return item;
    }
};

TEST_F(LevelGift, OpensFiveDiamondsAndStoresTheGiftOpenedWithTheCredit) {
    setBalances(0, 10);
    LevelRewardItem* item = row(1);
    const int id = item->getRewardModel()->getID();
    item->onOpenClicked(item->getGiftButton());
    frames(1);
    auto* dialog = dynamic_cast<HomePageGiftDialog*>(scene()->getChildByName("dialog_lottery"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDiamond(), 5);
    EXPECT_EQ(dialog->getGold(), 0);
    // No video was loaded when the row was tapped: no doubling offer.
    EXPECT_FALSE(dialog->getIsVideoDoubleReward());
    ASSERT_TRUE(waitUntil([&] { return diamonds() != 10; }, 60 * 4));
    EXPECT_EQ(diamonds(), 15);
    EXPECT_TRUE(LevelRewardManager::getInstance()->getLevelReword(id)->getIsOpened());
    EXPECT_TRUE(m_notices->values("lottery_finish").empty());
    // The game stops right after the credit and starts again over the same store: the gift stays opened.
    restart();
    EXPECT_EQ(diamonds(), 15);
    EXPECT_TRUE(LevelRewardManager::getInstance()->getLevelReword(id)->getIsOpened());
    EXPECT_FALSE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(1));
}

TEST_F(LevelGift, TheRestFollowsWhenTheGiftIsDone) {
    loadVideo("viewed");
    setBalances(0, 10);
    LevelRewardItem* item = row(1);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(2);
    ASSERT_TRUE(MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    ASSERT_TRUE(RateUsDialogC::shouldShow(RATE_TYPE_LEVEL_REWARD));
    item->onOpenClicked(item->getGiftButton());
    frames(1);
    auto* dialog = dynamic_cast<HomePageGiftDialog*>(scene()->getChildByName("dialog_lottery"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getIsVideoDoubleReward());
    ASSERT_TRUE(
        waitUntil([&] { return dialog->getCloseButton() && dialog->getCloseButton()->isVisible(); }, 60 * 4));
    ASSERT_TRUE(m_harness->tapNode(dialog->getCloseButton()));
    ASSERT_TRUE(waitUntil([&] { return !open(); }, 60 * 4));
    EXPECT_EQ(diamonds(), 15);
    EXPECT_EQ(m_notices->values("lottery_finish"), std::vector<int>{1});
    EXPECT_EQ(m_harness->findAllByType<RateUsDialogC>().size(), 1u);
    EXPECT_FALSE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(1));
}

}  // namespace
