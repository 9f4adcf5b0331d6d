// The purchase dialog: the three gold rows with exact and short balances, the diamond row's rewarded video
// (credited once, through the desktop host's ad stand-in), its alerts, and balances across a restart.
#include "home/CollectRewardDialog.h"
#include "home/PurchaseDialog.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;
using tftest::NoticeRecorder;

class Purchase : public DialogStage {
  protected:
    PurchaseDialog* open(PURCHASE_TYPE type) {
        stage();
        PurchaseDialog* dialog = PurchaseDialog::create(type);
        EXPECT_NE(dialog, nullptr);
        dialog->setName(type == PURCHASE_GOLD ? PurchaseDialog::kGoldName : PurchaseDialog::kDiamondName);
        scene()->addChild(dialog, PurchaseDialog::kZOrder);
        frames(30);  // past the pop-in
        return dialog;
    }
    MySprite* rowButton(PurchaseDialog* dialog, int row) {
        tf::Node* line = m_harness->findByName("row_" + std::to_string(row), dialog);
        return line ? dynamic_cast<MySprite*>(line->getChildByName("button")) : nullptr;
    }
    tf::RefPtr<NoticeRecorder> record() {
        tf::RefPtr<NoticeRecorder> notices(new NoticeRecorder({"gold_up", "diamond_up"}));
        notices->release();
        return notices;
    }
};

TEST_F(Purchase, GoldRowsExchangeAtExactlyThePriceAndNotOneShort) {
    const struct { int row, diamonds, gold; } rows[] = {{1, 5, 100}, {2, 25, 600}, {3, 50, 1300}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(goldExchangeRow(r.row).diamonds, r.diamonds);
        EXPECT_EQ(goldExchangeRow(r.row).gold, r.gold);

        // One short: the diamond form opens over it and nothing changes.
        freshPlayer();
        setBalances(7, r.diamonds - 1);
        PurchaseDialog* dialog = open(PURCHASE_GOLD);
        auto notices = record();
        ASSERT_TRUE(m_harness->tapNode(rowButton(dialog, r.row)));
        frames(2);
        EXPECT_NE(scene()->getChildByName(PurchaseDialog::kDiamondName), nullptr);
        EXPECT_EQ(gold(), 7);
        EXPECT_EQ(diamonds(), r.diamonds - 1);
        EXPECT_TRUE(notices->posts.empty());

        // Exactly the price: all diamonds go, the gold comes, both changes are posted.
        freshPlayer();
        setBalances(7, r.diamonds);
        dialog = open(PURCHASE_GOLD);
        notices = record();
        ASSERT_TRUE(m_harness->tapNode(rowButton(dialog, r.row)));
        frames(2);
        EXPECT_EQ(scene()->getChildByName(PurchaseDialog::kDiamondName), nullptr);
        EXPECT_EQ(gold(), 7 + r.gold);
        EXPECT_EQ(diamonds(), 0);
        EXPECT_EQ(notices->values("gold_up"), (std::vector<int>{r.gold}));
        EXPECT_EQ(notices->values("diamond_up"), (std::vector<int>{-r.diamonds}));
        EXPECT_EQ(tf::TestHarness::textOf(dialog->getCounter()), std::to_string(7 + r.gold));
        seconds(0.3f);
        EXPECT_FLOAT_EQ(dialog->getCounter()->getScale(), 0.9f);
        EXPECT_NE(scene()->getChildByName(PurchaseDialog::kGoldName), nullptr);

        restart();
        EXPECT_EQ(gold(), 7 + r.gold);
        EXPECT_EQ(diamonds(), 0);
    }
}

TEST_F(Purchase, GoldChangesAreBookedUnderTheirRowsReasons) {
    setBalances(0, 100);
    PurchaseDialog* dialog = open(PURCHASE_GOLD);
    for (int row = 1; row <= 3; ++row) {
        m_harness->tapNode(rowButton(dialog, row));
        frames(2);
    }
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(diamonds(), 20);
    std::vector<std::string> reasons;
    for (const auto& e : m_host->analytics().events())
        for (const auto& p : e.params)
            if (p.second.rfind("COIN_", 0) == 0 || p.second.rfind("SHOP_", 0) == 0)
                reasons.push_back(p.second);
    for (const char* reason : {"COIN_3", "SHOP_1", "COIN_4", "SHOP_2", "COIN_5", "SHOP_3"})
        EXPECT_NE(std::find(reasons.begin(), reasons.end(), reason), reasons.end()) << reason;
}

TEST_F(Purchase, VideoRowCreditsItsDiamondsOnce) {
    m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, "viewed"};
    setBalances(0, 4);
    const int n = GameInitManager::getInstance()->getDiamondForAds();
    ASSERT_GT(n, 0);
    PurchaseDialog* dialog = open(PURCHASE_DIAMOND);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(10);
    ASSERT_TRUE(MobileAdsLibrary::getInstance()->isRewardedAdLoaded());
    auto notices = record();
    ASSERT_TRUE(m_harness->tapNode(rowButton(dialog, 1)));
    ASSERT_TRUE(waitUntil([&] { return diamonds() != 4; }, 60 * 5));
    EXPECT_EQ(diamonds(), 4 + n);
    EXPECT_EQ(tf::TestHarness::textOf(dialog->getCounter()), std::to_string(4 + n));
    auto* collect = dynamic_cast<CollectRewardDialog*>(scene()->getChildByName("dialog_lottery"));
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->getNeedSaveRewardResult());
    EXPECT_EQ(collect->getRewardCount(), n);
    // The flight announces the diamonds and credits nothing more.
    ASSERT_TRUE(waitUntil([&] { return scene()->getChildByName("dialog_lottery") == nullptr; }, 60 * 3));
    seconds(2.0f);
    EXPECT_EQ(diamonds(), 4 + n);
    EXPECT_EQ(notices->values("diamond_up"), (std::vector<int>{n}));
    EXPECT_EQ(thinkingEvents("ad_reward_click"), 1);
    EXPECT_EQ(thinkingEvents("ad_reward_show"), 1);
    EXPECT_EQ(thinkingEvents("ad_reward_given"), 1);
    restart();
    EXPECT_EQ(diamonds(), 4 + n);
}

TEST_F(Purchase, CancelledVideoGivesNothing) {
    m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, "cancel"};
    setBalances(0, 4);
    PurchaseDialog* dialog = open(PURCHASE_DIAMOND);
    m_harness->tapNode(rowButton(dialog, 1));
    seconds(3.0f);
    EXPECT_EQ(diamonds(), 4);
    EXPECT_EQ(scene()->getChildByName("dialog_lottery"), nullptr);
    EXPECT_EQ(thinkingEvents("ad_reward_given"), 0);
}

TEST_F(Purchase, NoVideoLoadedAlertsAndStillWaitsForOne) {
    m_settings.rewarded = {tf::AdLoadMode::Never, 0.0, 1.0, "viewed"};
    PurchaseDialog* dialog = open(PURCHASE_DIAMOND);
    m_harness->tapNode(rowButton(dialog, 1));
    frames(2);
    EXPECT_EQ(alerts("No video is available right now. Please try again later."), 1);
    EXPECT_NE(scene()->getChildByName(VideoAdsHandler::kProgressName), nullptr);
    EXPECT_EQ(thinkingEvents("ad_reward_show"), 0);
}

TEST_F(Purchase, NoNetworkAlertsAndStartsNoVideo) {
    m_settings.networkConnected = false;
    PurchaseDialog* dialog = open(PURCHASE_DIAMOND);
    m_harness->tapNode(rowButton(dialog, 1));
    frames(2);
    EXPECT_EQ(alerts("No network connection. Please check your network and try again."), 1);
    EXPECT_EQ(scene()->getChildByName(VideoAdsHandler::kProgressName), nullptr);
    EXPECT_EQ(thinkingEvents("ad_reward_click"), 1);
}

TEST_F(Purchase, FormsAndClosing) {
    PurchaseDialog* gold = open(PURCHASE_GOLD);
    EXPECT_FLOAT_EQ(gold->getBg()->getContentSize().height, 536.0f);
    EXPECT_NE(rowButton(gold, 3), nullptr);
    EXPECT_TRUE(m_host->ads().isBannerVisible());
    // A tap outside the panel closes it.
    m_harness->tap(tf::Vec2(360, 40));
    frames(3);
    EXPECT_EQ(scene()->getChildByName(PurchaseDialog::kGoldName), nullptr);
    EXPECT_FALSE(m_host->ads().isBannerVisible());

    PurchaseDialog* diamond = open(PURCHASE_DIAMOND);
    EXPECT_FLOAT_EQ(diamond->getBg()->getContentSize().height, 635.0f);
    EXPECT_EQ(rowButton(diamond, 2), nullptr);
    m_harness->tapNode(m_harness->findByName("close", diamond));
    frames(2);
    EXPECT_EQ(scene()->getChildByName(PurchaseDialog::kDiamondName), nullptr);
}

}  // namespace
