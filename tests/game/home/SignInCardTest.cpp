// The daily sign-in card on the home scene: what each day's cell shows, the receive press through the tick,
// the collect flight or the box to the confirm, one credit of today's reward shown on the top bar and kept
// across a restart, and one sign-in a day.
#include "data/GameData.h"
#include "engine/nodes/LabelAtlas.h"
#include "game/home/HomeFixture.h"
#include "home/CollectRewardDialog.h"
#include "home/LotteryBoxRewardDialog.h"
#include "home/SignInDialog.h"

namespace tftest {
namespace {

struct CardCase {
    const char* name;
    int earlierDays;  // days signed in before today
    int gold, diamonds;
    int boxType;  // -1: no box
};

class SignInCard : public HomeTest, public ::testing::WithParamInterface<CardCase> {
  protected:
    SignInCDialog* waitForCard(HomeScene* home) {
        SignInCDialog* card = nullptr;
        waitUntil([&] { return (card = home->getChildByName<SignInCDialog*>("signin")) != nullptr; }, 60);
        return card;
    }
    // The texts of a cell's labels, in child order.
    static std::vector<std::string> texts(tf::Node* cell) {
        std::vector<std::string> out;
        for (tf::Node* child : cell->getChildren())
            if (auto* label = dynamic_cast<tf::Label*>(child)) out.push_back(label->getString());
        return out;
    }
};

TEST_P(SignInCard, ReceivingCreditsTodaysRewardOnce) {
    const CardCase& c = GetParam();
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", c.earlierDays);
    GameData::getInstance()->setGoldNum(100, "TEST", "TEST");
    GameData::getInstance()->setDiamondNum(10, "TEST", "TEST");
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    SignInCDialog* card = waitForCard(home);
    ASSERT_NE(card, nullptr);
    tf::RefPtr<SignInCDialog> held(card);
    const int today = c.earlierDays % 7;
    EXPECT_EQ(card->getSignInDays(), today);
    for (int day = 0; day < 7; ++day) {
        tf::Sprite* cell = card->getCell(day);
        ASSERT_NE(cell, nullptr);
        int ticks = 0;
        for (tf::Node* child : cell->getChildren())
            if (child->getName() == "signin/c/checked.png") ++ticks;
        EXPECT_EQ(ticks, day < today ? 1 : 0) << "day " << day;
        // Box days carry no "+N".
        const std::vector<std::string> words = texts(cell);
        const bool hasAmount =
            std::any_of(words.begin(), words.end(), [](const std::string& t) { return t[0] == '+'; });
        const bool boxDay = day == 1 || day == 4 || day == 6;
        EXPECT_EQ(hasAmount, !boxDay) << "day " << day;
    }
    EXPECT_EQ(card->getTodayCell(), card->getCell(today));

    // The back key does not close the card.
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(2);
    ASSERT_EQ(home->getChildByName("signin"), card);

    ASSERT_TRUE(m_harness->tapNode(card->getReceiveButton()));
    if (c.boxType >= 0) {
        LotteryBoxRewardDialog* box = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (box = m_harness->findByType<LotteryBoxRewardDialog>(card)) != nullptr; }, 60 * 2));
        EXPECT_EQ(box->getBoxType(), c.boxType);
        EXPECT_EQ(box->getRewardDiamondNum(), c.diamonds);
        EXPECT_EQ(card->getSignInRewardType(), SIGN_IN_REWARD_DIAMOND);
    }
    CollectRewardDialog* collect = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (collect = m_harness->findByType<CollectRewardDialog>()) != nullptr; },
                          60 * 4));
    EXPECT_FALSE(collect->getNeedSaveRewardResult());
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 100);
    ASSERT_TRUE(waitUntil([&] { return home->getChildByName("signin") == nullptr; }, 60 * 4));
    seconds(1.0f);
    // Once closed, nothing but this test holds the card (a box on it once held it through its callback).
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held = nullptr;
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 100 + c.gold);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 10 + c.diamonds);
    EXPECT_TRUE(SignInManager::getInstance()->hasSignInToday());
    EXPECT_EQ(SignInManager::getInstance()->getSignInDays(), c.earlierDays + 1);
    // The home scene's bar shows the new totals.
    ASSERT_NE(home->getTopBar(), nullptr);
    EXPECT_EQ(home->getTopBar()->getGoldLabel()->getString(), std::to_string(100 + c.gold));
    EXPECT_EQ(home->getTopBar()->getDiamondLabel()->getString(), std::to_string(10 + c.diamonds));

    // A restart keeps the reward and today's sign-in: the same day offers no card.
    m_harness.reset();
    m_host.reset();
    resetData();
    SignInManager::destroyInstance();
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 100 + c.gold);
    EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 10 + c.diamonds);
    HomeScene* again = runHome();
    ASSERT_NE(again, nullptr);
    seconds(1.0f);
    EXPECT_EQ(again->getChildByName("signin"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Days, SignInCard,
                         ::testing::Values(CardCase{"firstDayGold", 0, 50, 0, -1},
                                           CardCase{"secondDayWoodenBox", 1, 0, 5, 0},
                                           CardCase{"fourthDayDiamonds", 3, 0, 3, -1},
                                           CardCase{"fifthDaySilverBox", 4, 0, 8, 1},
                                           CardCase{"seventhDayRedBox", 6, 0, 10, 2},
                                           CardCase{"eighthDayGoldAgain", 7, 50, 0, -1}),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return info.param.name; });

class SignInCardLeaving : public SignInCard {};

// The second day is a box day; the card goes (as with the scene) while its box is still opening.
TEST_F(SignInCardLeaving, WhileItsBoxOpensTheCardIsFreed) {
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", 1);
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    SignInCDialog* card = waitForCard(home);
    ASSERT_NE(card, nullptr);
    tf::RefPtr<SignInCDialog> held(card);
    ASSERT_TRUE(m_harness->tapNode(card->getReceiveButton()));
    ASSERT_TRUE(
        waitUntil([&] { return m_harness->findByType<LotteryBoxRewardDialog>(card) != nullptr; }, 60 * 2));
    card->removeFromParent();
    seconds(3.0f);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_EQ(m_harness->findByType<CollectRewardDialog>(), nullptr);
    held = nullptr;
}

TEST(LotteryBoxRewardDialogTest, BoxTypesWrapAroundTheThreeChests) {
    const std::pair<int, const char*> cases[] = {{0, "muxiang"},   {1, "yinxiang"}, {2, "hongxiang"},
                                                 {3, "muxiang"},   {4, "yinxiang"}, {5, "hongxiang"},
                                                 {-1, "hongxiang"}};
    for (const auto& c : cases)
        EXPECT_STREQ(LotteryBoxRewardDialog::movementFor(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace tftest
