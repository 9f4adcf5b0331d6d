// The home scene: its first build, the tab bar driven by touches, the back key and the sign-in reward.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "battle/ChallengeLayer.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalModel.h"
#include "data/SongRecordManager.h"
#include "engine/base/Integer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/UserDefault.h"
#include "home/PersonLayer.h"
#include "home/QuitGameDialog.h"
#include "home/RateUsDialogC.h"
#include "home/SignInDialog.h"
#include "level/LevelLayer.h"
#include "shop/ShopStore.h"

namespace tftest {
namespace {

// Runs the home scene headless and drives it with simulated touches, key presses, posted notices
// and direct calls, then compares the nodes and the data managers with the expected state. Tests
// that must not meet the sign-in card sign in before runHome(), because the scene checks for
// today's sign-in shortly after it starts. A tap starts an animated tab switch, so the tests step
// time before they read the active tab. The table-driven suites start a new scene for every row,
// and the last test exercises a tab bar with no home scene around it.
class HomeSceneTest : public HomeTest {};

TEST_F(HomeSceneTest, FirstBuildShowsTheSongListTabAndKeepsTheShopUnbuilt) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(GameData::getInstance()->getIsMainSceneLoaded());
    TabUiControl* bar = home->getTabBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getActiveIndex(), 1);
    EXPECT_FALSE(bar->getIsSwitching());
    const float w = 720.0f;
    struct Page {
        tf::Node* node;
        bool shown;
    };
    // The rows follow the tab order 0 to 3. A page that is not active is both hidden and parked
    // one screen width to the left, at x = -720 with z-order 0, while the active one stands at x =
    // 0 with z-order 1.
    for (const Page& page : {Page{home->getShopStore(), false}, Page{home->getLevelLayer(), true},
                             Page{home->getChallengeLayer(), false}, Page{home->getPersonLayer(), false}}) {
        ASSERT_NE(page.node, nullptr);
        EXPECT_EQ(page.node->isVisible(), page.shown);
        EXPECT_FLOAT_EQ(page.node->getPositionX(), page.shown ? 0.0f : -w);
        EXPECT_EQ(page.node->getLocalZOrder(), page.shown ? 1 : 0);
    }
    // The shop's node name doubles as its build state: it stays "noInitView" until the shop tab is
    // first opened and reads "initView" afterwards.
    EXPECT_EQ(home->getShopStore()->getName(), "noInitView");
    EXPECT_FALSE(home->getShopStore()->getIsViewBuilt());
    ASSERT_NE(home->getTopBar(), nullptr);
    EXPECT_TRUE(home->getTopBar()->isVisible());
    EXPECT_EQ(home->getTopBar()->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(home->getTopBar()->getPositionY(), 1280.0f - 70.0f);
    EXPECT_TRUE(home->getIsEnteredBefore());

    // Replacing the home scene must clear the loaded flag, so the flag tells whether the home
    // scene is the one on stage, not whether it was ever built.
    m_harness->runScene(tf::Scene::create());
    EXPECT_FALSE(GameData::getInstance()->getIsMainSceneLoaded());
}

// One touch sequence on the bar and the tab it leaves active.
struct TouchCase {
    const char* name;
    int press;     // quarter pressed
    int moveTo;    // quarter moved to (-1 none; 9 off the bar, above it)
    bool cancel;   // cancelled instead of released
    int expected;  // active tab afterwards
};

class TabTouches : public HomeTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TabTouches, OnlyAReleaseOnAnotherQuarterSwitches) {
    const TouchCase& c = GetParam();
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    int begins = 0;
    int ends = 0;
    // The bar's own callbacks are copied before they are replaced, and the wrappers call these
    // copies on. Without that forwarding the counters would work but the scene's handlers would no
    // longer run, and the page checks below would test nothing real. The wrappers hold references
    // to locals of this body, so a switch has to finish before the test returns.
    const TabUiControl::TabCallback begin = bar->m_beginCallback;
    const TabUiControl::TabCallback end = bar->m_endCallback;
    bar->m_beginCallback = [&](int i) {
        ++begins;
        begin(i);
    };
    bar->m_endCallback = [&](int i) {
        ++ends;
        end(i);
    };
    m_harness->touchBegan(tabPoint(bar, c.press));
    frames(1);
    // The finger leaves the bar at y = 600 and comes back to the quarter it pressed. The release
    // then lands on that same quarter, yet the row expects tab 1, so leaving the quarter once
    // spoils the press for good.
    if (c.moveTo == 9) {
        m_harness->touchMoved(tf::Vec2(tabPoint(bar, c.press).x, 600.0f));
        frames(1);
        m_harness->touchMoved(tabPoint(bar, c.press));
        frames(1);
    } else if (c.moveTo >= 0) {
        m_harness->touchMoved(tabPoint(bar, c.moveTo));
        frames(1);
    }
    if (c.cancel) {
        m_harness->touchCancelled(tabPoint(bar, c.press));
    } else {
        // The release point is the quarter slid to when there is one. Both -1 and 9 fall back to
        // the pressed quarter: {2, 3} releases on quarter 3, {2, 9} on quarter 2.
        m_harness->touchEnded(tabPoint(bar, c.moveTo >= 0 && c.moveTo != 9 ? c.moveTo : c.press));
    }
    frames(1);
    // The scene starts on tab 1, so an expected tab of 1 means that no switch took place. For
    // "battle" (press 2, expected 2) the bar is still switching one frame after the release, and
    // it has settled 0.3 seconds later with one begin and one end call.
    const bool switched = c.expected != 1;
    EXPECT_EQ(bar->getIsSwitching(), switched);
    seconds(0.3f);
    EXPECT_EQ(bar->getActiveIndex(), c.expected);
    EXPECT_FALSE(bar->getIsSwitching());
    EXPECT_EQ(begins, switched ? 1 : 0);
    EXPECT_EQ(ends, switched ? 1 : 0);
    EXPECT_TRUE(bar->getRecord(c.expected).page->isVisible());
    // Full opacity shows that the fade has run to its end and did not stop part way; it must hold
    // as well for tab 1 when nothing switched.
    EXPECT_EQ(bar->getRecord(c.expected).page->getOpacity(), 255);
    for (int i = 0; i < 4; ++i) {
        if (i == c.expected) continue;
        EXPECT_FALSE(bar->getRecord(i).page->isVisible()) << "page " << i;
    }
}

// "sameTab" presses the tab that is already active and must not fire the callbacks either. The
// lambda turns the row's name into the test's name, which GoogleTest requires to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Quarters, TabTouches,
    ::testing::Values(TouchCase{"shop", 0, -1, false, 0}, TouchCase{"battle", 2, -1, false, 2},
                      TouchCase{"profile", 3, -1, false, 3}, TouchCase{"sameTab", 1, -1, false, 1},
                      TouchCase{"slidToAnotherQuarter", 2, 3, false, 1},
                      TouchCase{"slidOffAndBack", 2, 9, false, 1}, TouchCase{"cancelled", 0, -1, true, 1}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

TEST_F(HomeSceneTest, ASecondTapDuringASwitchIsIgnored) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    m_harness->tap(tabPoint(bar, 0));
    frames(1);
    ASSERT_TRUE(bar->getIsSwitching());
    // This tap lands while the switch to tab 0 is still running. It is dropped and not queued:
    // after the wait tab 0 is active, and tab 2 opens only after a fresh tap. The last index then
    // reads 0, the tab that was really left.
    m_harness->tap(tabPoint(bar, 2));
    seconds(0.3f);
    EXPECT_EQ(bar->getActiveIndex(), 0);
    m_harness->tap(tabPoint(bar, 2));
    seconds(0.3f);
    EXPECT_EQ(bar->getActiveIndex(), 2);
    EXPECT_EQ(bar->getLastActiveIndex(), 0);
}

TEST_F(HomeSceneTest, TabsPlaceTheTopBarAndBuildTheShopOnce) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    TopBarLayer* top = home->getTopBar();
    struct Step {
        int tab;
        bool topShown;
        float topX;
        int topZ;
    };
    // The steps run in order from tab 1, and neighbouring steps differ, so every tap is a real
    // switch. Tab 3 hides the top bar and also moves it one screen width, from 360 to -360. The
    // second visit to tab 0 checks that it comes back from there, and tab 2 that its z-order drops
    // from 100 to 10 again.
    for (const Step& step : {Step{0, true, 360.0f, 100}, Step{3, false, -360.0f, 10},
                             Step{0, true, 360.0f, 100}, Step{2, true, 360.0f, 10}}) {
        m_harness->tap(tabPoint(bar, step.tab));
        seconds(0.3f);
        ASSERT_EQ(bar->getActiveIndex(), step.tab);
        EXPECT_EQ(top->isVisible(), step.topShown) << "tab " << step.tab;
        EXPECT_FLOAT_EQ(top->getPositionX(), step.topX) << "tab " << step.tab;
        EXPECT_EQ(top->getLocalZOrder(), step.topZ) << "tab " << step.tab;
    }
    EXPECT_EQ(home->getShopStore()->getName(), "initView");
    EXPECT_TRUE(home->getShopStore()->getIsViewBuilt());
}

// Which pop-ups are open when the back key comes, and which one it closes.
struct BackCase {
    const char* name;
    // Child names in the order they are added. The order is not the priority: "quit" goes in
    // before "battleLoading", and still "battleLoading" is the one closed.
    std::vector<std::string> onScene;
    const char* removed;  // nullptr: none removed
    bool quitOpens;
};

class BackKey : public HomeTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ClosesTheFirstKnownPopUpElseAsksToQuit) {
    const BackCase& c = GetParam();
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    // Plain nodes are enough here because the back key finds pop-ups by their child name, not by
    // their type.
    for (const std::string& name : c.onScene) home->addChild(tf::Node::create(), 101, name);
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    for (const std::string& name : c.onScene) {
        // The null test has to come first, since comparing a std::string with a null pointer is
        // undefined. With no name to remove, every node added must still be there.
        const bool gone = c.removed && name == c.removed;
        EXPECT_EQ(home->getChildByName(name) == nullptr, gone) << name;
    }
    // The dialog is counted by type, so the plain node named "quit" in the "battleBeforeQuit" row
    // does not count as an open quit dialog.
    EXPECT_EQ(m_harness->findAllByType<QuitGameDialog>().size(), c.quitOpens ? 1u : 0u);
}

// The sign-in card and the box reward use up the key: they stay open and no quit dialog appears.
// They do not shield others, though, as "purchaseOverBox" still closes the purchase pop-up beside
// the box. When two closable pop-ups are open, one press takes away one of them.
INSTANTIATE_TEST_SUITE_P(
    Priority, BackKey,
    ::testing::Values(
        BackCase{"nothingOpen", {}, nullptr, true},
        BackCase{"battleBeforeQuit", {"quit", "battleLoading"}, "battleLoading", false},
        BackCase{"fullAdBeforeRate", {"dialog_rate", "fullad"}, "fullad", false},
        BackCase{"unlockBeforePurchase", {"purchase_gold", "unlock"}, "unlock", false},
        BackCase{"diamondBeforeGold", {"purchase_gold", "purchase_diamond"}, "purchase_diamond", false},
        BackCase{"rateAlone", {"dialog_rate"}, "dialog_rate", false},
        BackCase{"signInCardStays", {"signin"}, nullptr, false},
        BackCase{"boxRewardStays", {"dialog_lottery"}, nullptr, false},
        BackCase{"purchaseOverBox", {"dialog_lottery", "purchase_diamond"}, "purchase_diamond", false}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return info.param.name; });

TEST_F(HomeSceneTest, BackTwiceClosesTheQuitDialogAndNeverStacksTwo) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    // The presses alternate: the first opens the dialog, the second closes it, the third opens it
    // again. A second dialog on top would give a count of 2.
    for (size_t expected : {1u, 0u, 1u}) {
        m_harness->pressKey(tf::KeyCode::KEY_BACK);
        frames(1);
        EXPECT_EQ(m_harness->findAllByType<QuitGameDialog>().size(), expected);
    }
    EXPECT_FALSE(tf::Director::getInstance()->isEnded());
}

TEST_F(HomeSceneTest, TheSignInCheckOpensTheCardOnlyBeforeTodaysSignIn) {
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "not signed in");
        // The manager is dropped before the stored values are reset, so the next getInstance()
        // starts a new one and the second round does not inherit the first round's state.
        SignInManager::destroyInstance();
        tf::UserDefault::getInstance()->setIntegerForKey("login_days", 0);
        tf::UserDefault::getInstance()->setStringForKey("latest_login", "");
        if (signedIn) SignInManager::getInstance()->signIn();
        HomeScene* home = runHome();
        ASSERT_NE(home, nullptr);
        int medalPosts = 0;
        tf::RefPtr<tf::Node> counter(tf::Node::create());
        // The observer is added after runHome(), so posts made while the scene was being built are
        // not counted. Its lambda refers to a counter local to this round, which is why it must be
        // removed before the round ends.
        tf::NotificationCenter::getInstance()->addObserver(
            counter.get(), [&](tf::Ref*) { ++medalPosts; }, "medal");
        seconds(0.1f);
        EXPECT_EQ(home->getChildByName("signin"), nullptr);
        bool opened = false;
        // The card must still be absent after 0.1 seconds and then appear within 12 frames. The
        // loop stops at the first sighting; in the signed-in round it runs all 12 frames to show
        // that the card stays away.
        for (int i = 0; i < 12 && !opened; ++i) {
            frames(1);
            opened = home->getChildByName<SignInCDialog*>("signin") != nullptr;
        }
        EXPECT_EQ(opened, !signedIn);
        // The medal notice is posted once in both rounds, so it does not depend on the card being
        // opened.
        EXPECT_EQ(medalPosts, 1);
        tf::NotificationCenter::getInstance()->removeObserver(counter.get(), "medal");
    }
}

// A confirm of the card with a reward kind and amount, after days-1 earlier sign-ins.
struct SignInCase {
    const char* name;
    // Cast to SIGN_IN_REWARD_TYPE. In the rows 0 credits gold, 1 diamonds, and 2 a box that pays
    // out diamonds; 7 matches none of them and credits nothing, though the sign-in itself still
    // counts.
    int kind;
    int amount;
    int earlierDays;
    int goldGain;
    int diamondGain;
    int medal;  // the medal enabled, 0 for none
    bool rate;  // the sign-in rating prompt shows
};

class SignInReward : public HomeTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInReward, CreditsTheCardsRewardOnceAndEnablesTheMedalOfTheCount) {
    const SignInCase& c = GetParam();
    // The stored count is seeded before the scene starts and the confirm adds one to it: 4 earlier
    // days give 5, which then selects the medal and decides on the rating prompt.
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", c.earlierDays);
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    GameData* data = GameData::getInstance();
    const int gold = data->getGoldNum();
    const int diamonds = data->getDiamondNum();
    auto* card = new SignInCDialog();
    ASSERT_TRUE(card->init());
    card->autorelease();
    card->setSignInRewardType(static_cast<SIGN_IN_REWARD_TYPE>(c.kind));
    card->setRewardVal(c.amount);
    // The card is never added to the scene, so this reference keeps it alive once the autorelease
    // pool lets go of it during the frames below.
    tf::RefPtr<SignInCDialog> keep(card);
    home->onSignInCallback(card);
    EXPECT_TRUE(SignInManager::getInstance()->hasSignInToday());
    EXPECT_EQ(SignInManager::getInstance()->getSignInDays(), c.earlierDays + 1);
    // A box is credited when its reward dialog has flown in.
    waitUntil(
        [&] {
            // Kinds that open no box have no such child, so their wait is over at once. For a box
            // the diamonds are compared only after the dialog has gone, as an earlier look could
            // miss the credit.
            return tf::Director::getInstance()->getRunningScene()->getChildByName("dialog_lottery") ==
                   nullptr;
        },
        60 * 6);
    EXPECT_EQ(data->getGoldNum() - gold, c.goldGain);
    EXPECT_EQ(data->getDiamondNum() - diamonds, c.diamondGain);
    // At most one medal is enabled, even when the count has passed a lower one. In the rows the
    // counts 1 and 2 enable none, 3 and 4 medal 1, 5 and 8 medal 2, and 10 medal 3; so the fifth
    // day leaves medal 1 off.
    for (int id = 1; id <= 3; ++id) {
        MedalModel* medal = MedalsManager::getInstance()->getMedal(id);
        ASSERT_NE(medal, nullptr);
        EXPECT_EQ(medal->getIsEnable(), id == c.medal) << "medal " << id;
    }
    // The prompt stays away on the first day of a seven-day round: counts 1 and 8 expect none,
    // while 2, 3, 4, 5 and 10 expect one.
    EXPECT_EQ(m_harness->findAllByType<RateUsDialogC>().size(), c.rate ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SignInReward,
                         ::testing::Values(SignInCase{"gold", 0, 50, 0, 50, 0, 0, false},
                                           SignInCase{"diamonds", 1, 5, 1, 0, 5, 0, true},
                                           SignInCase{"box", 2, 8, 2, 0, 8, 1, true},
                                           SignInCase{"unknownKind", 7, 9, 3, 0, 0, 1, true},
                                           SignInCase{"fifthDay", 0, 100, 4, 100, 0, 2, true},
                                           SignInCase{"tenthDay", 1, 3, 9, 0, 3, 3, true},
                                           SignInCase{"eighthDayStartsTheCycleAgain", 0, 50, 7, 50, 0, 2,
                                                      false}),
                         [](const ::testing::TestParamInfo<SignInCase>& info) { return info.param.name; });

TEST_F(HomeSceneTest, AConfirmFromAnotherSenderSignsInWithoutReward) {
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    const int gold = GameData::getInstance()->getGoldNum();
    tf::RefPtr<tf::Node> other(tf::Node::create());
    home->onSignInCallback(other.get());
    // The second confirm on the same day must not count again: the total stays at 1 after both
    // calls. The null sender also shows that the callback does not need a card to record the
    // sign-in.
    home->onSignInCallback(nullptr);
    EXPECT_TRUE(SignInManager::getInstance()->hasSignInToday());
    EXPECT_EQ(SignInManager::getInstance()->getSignInDays(), 1);
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), gold);
}

TEST_F(HomeSceneTest, ComingBackAfterAPushedSceneRefreshesTheBar) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    // Holds the scene so that the pointer stays valid for the comparison after the pop.
    tf::RefPtr<HomeScene> keep(home);
    tf::Director::getInstance()->pushScene(tf::Scene::create());
    frames(1);
    // A change while the home scene is off the stage, without a notification.
    GameData::getInstance()->setGoldNum(321, "GET_SCENE", "TEST");
    // The label still shows the old number here, which proves that the later 321 comes from the
    // return to the scene and not from the change itself.
    EXPECT_NE(home->getTopBar()->getGoldLabel()->getString(), "321");
    tf::Director::getInstance()->popScene();
    // The director swaps scenes at a frame boundary, so a frame must pass before the running scene
    // and its label can be checked.
    frames(1);
    ASSERT_EQ(m_harness->runningScene(), home);
    EXPECT_EQ(home->getTopBar()->getGoldLabel()->getString(), "321");
}

TEST_F(HomeSceneTest, TabDotsFollowTheMedalAndShopNotices) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    struct Case {
        const char* notice;
        bool waiting;
        int tab;
    };
    // Each notice is sent first with something waiting and then with nothing, so a dot must both
    // light up and go out. Every pair ends with its dot off, which the last loop of this test
    // relies on.
    for (const Case& c : {Case{"notification_shopstore", true, 0}, Case{"notification_shopstore", false, 0},
                          Case{"medal", true, 3}, Case{"medal", false, 3}}) {
        SCOPED_TRACE(std::string(c.notice) + (c.waiting ? " waiting" : " nothing waiting"));
        if (c.tab == 0) GameData::getInstance()->setFreeGoods(c.waiting);
        // Medal 1 earned and not collected is the medal that waits.
        if (c.tab == 3) MedalsManager::getInstance()->setEnable(1, c.waiting);
        // The notice carries no value. The handler reads the current state when it arrives, so the
        // state has to be set before the post.
        tf::NotificationCenter::getInstance()->postNotification(c.notice);
        ASSERT_NE(bar->getNotifyDot(c.tab), nullptr);
        EXPECT_EQ(bar->getNotifyDot(c.tab)->isVisible(), c.waiting);
    }
    // Bad indexes change nothing.
    bar->notifyTab(-1, true);
    // Valid tabs are 0 to 3, so -1 and 4 are the nearest indexes outside on either side.
    bar->notifyTab(4, true);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bar->getNotifyDot(i)->isVisible()) << i;
}

TEST_F(HomeSceneTest, TheBarsKeepTheirTouchesAndLetTheRestThrough) {
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    // The battle page, whose card takes no touches yet.
    m_harness->tap(tabPoint(home->getTabBar(), 2));
    seconds(0.3f);
    int below = 0;
    tf::Node* floor = tf::Node::create();
    home->addChild(floor, -1000);
    auto* listener = tf::EventListenerTouchOneByOne::create();
    // The floor lies behind everything at z-order -1000. Scene-graph listeners are served from
    // front to back, so it hears only the touches that nothing above it has swallowed.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](tf::Touch*, tf::Event*) {
        ++below;
        return true;
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              floor);
    struct Case {
        const char* where;
        tf::Vec2 point;
        int reachesBelow;
    };
    // The top bar's gap between two counters, the active tab, and the middle of the screen.
    const TopBarLayer* top = home->getTopBar();
    // The midpoint between the right edge of the gold counter and the left edge of the diamond
    // counter, so the tap hits the bar itself and neither counter.
    const float gapX =
        (top->getGoldBg()->getBoundingBox().getMaxX() + top->getDiamondBg()->getBoundingBox().getMinX()) / 2;
    for (const Case& c : {Case{"top bar gap", tf::Vec2(gapX, 1280.0f - 35.0f), 0},
                          Case{"active tab", tabPoint(home->getTabBar(), 2), 0},
                          Case{"middle", tf::Vec2(360.0f, 700.0f), 1}}) {
        // The count starts again for each point, so a touch that got through earlier cannot hide
        // in a later result. Both bars must leave it at 0 and the middle of the page must raise it
        // to 1.
        below = 0;
        m_harness->tap(c.point);
        frames(1);
        EXPECT_EQ(below, c.reachesBelow) << c.where;
    }
}

TEST_F(HomeSceneTest, TheUnwiredHooksActOnTheShopTheSongDotAndTheSeasonalDialog) {
    // There is no sign-in first, because the seasonal part at the end expects the card to be
    // offered. No time is stepped in this body either, so the scene's own delayed check cannot be
    // what opens the card.
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    TabUiControl* bar = home->getTabBar();
    // The counters' hooks scroll the shop only while it is the page shown.
    EXPECT_FALSE(home->onDiamond());
    EXPECT_FALSE(home->onGold());
    // With false the switch is complete when the call returns, so the hooks can be asked straight
    // away without stepping frames.
    bar->ActiveTab(HomeScene::TAB_SHOP, false);
    EXPECT_TRUE(home->onDiamond());
    EXPECT_TRUE(home->onGold());

    // The song list's dot: a playable song never started, else an unopened gift of the current level.
    SongRecordManager* records = SongRecordManager::getInstance();
    ASSERT_TRUE(records->hasSongUnlockNotPlayed());
    home->onSongListNotified();
    ASSERT_NE(bar->getNotifyDot(HomeScene::TAB_SONGS), nullptr);
    EXPECT_TRUE(bar->getNotifyDot(HomeScene::TAB_SONGS)->isVisible());
    // Marking every song as started removes the first reason for the dot. It must stay lit on the
    // unopened gift alone, and go out once that gift is saved as opened.
    for (int i = 0; i < records->getRecordCount(); ++i) records->getRecords()[i]->setPlayStartTimes(1);
    const int level = LevelInfoManager::getInstance()->getLevelNum();
    ASSERT_TRUE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(level));
    home->onSongListNotified();
    EXPECT_TRUE(bar->getNotifyDot(HomeScene::TAB_SONGS)->isVisible());
    LevelRewardManager::getInstance()->saveRewardOpened(
        LevelRewardManager::getInstance()->getLevelRewordByLevel(level)->getID(), true);
    home->onSongListNotified();
    EXPECT_FALSE(bar->getNotifyDot(HomeScene::TAB_SONGS)->isVisible());

    // The seasonal dialog's close takes it away and offers today's sign-in card on the scene.
    home->addChild(tf::Node::create(), 101, "MerryChrismasLayer");
    tf::RefPtr<tf::Node> stranger(tf::Node::create());
    // A node that is not part of the scene and a null sender must both leave the layer in place;
    // the call with the scene itself as sender is the one that removes it.
    home->onMerryChrismasCallback(stranger.get());
    home->onMerryChrismasCallback(nullptr);
    EXPECT_NE(home->getChildByName("MerryChrismasLayer"), nullptr);
    home->onMerryChrismasCallback(home);
    EXPECT_EQ(home->getChildByName("MerryChrismasLayer"), nullptr);
    EXPECT_NE(home->getChildByName<SignInCDialog*>("signin"), nullptr);

    // Despite its name, this hook opens a rating dialog.
    home->onSongsInfoPrint();
    EXPECT_EQ(m_harness->findAllByType<RateUsDialogC>().size(), 1u);
    home->onAdsShow(0.0f);
    // The same child name that the back key looks for when it closes a full-screen ad.
    EXPECT_NE(home->getChildByName("fullad"), nullptr);
}

// A bar of three tabs on its own, its pages siblings on the scene, without notice dots.
TEST_F(HomeSceneTest, ABarWithoutDotsSwitchesByCallAndBySender) {
    // Sets the stage without a home scene, so the callbacks set below are the test's own and the
    // recorded calls come from the bar alone.
    stageHome();
    tf::Scene* scene = m_harness->runningScene();
    ASSERT_NE(scene, nullptr);
    auto* records = new STabBtnData[3];
    for (int i = 0; i < 3; ++i) {
        records[i].secondPicture = "menu/muisc_disable.png";
        records[i].page = tf::Node::create();
        records[i].iconHeight = 77.0f;
        scene->addChild(records[i].page);
    }
    TabUiControl* bar = TabUiControl::create(records, 3, 720.0f, 133.0f, nullptr, "", nullptr);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    std::vector<std::string> calls;
    bar->m_beginCallback = [&](int i) { calls.push_back("begin " + std::to_string(i)); };
    bar->m_endCallback = [&](int i) { calls.push_back("end " + std::to_string(i)); };

    // Asking for a notice on a bar that has no dots must do nothing: none is created on demand,
    // and the getter keeps returning null.
    bar->notifyTab(1, true);
    EXPECT_EQ(bar->getNotifyDot(1), nullptr);
    bar->ActiveTab(2, false);
    // Both callbacks have already run, begin before end, when the unanimated call returns; no
    // frame is stepped in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 2", "end 2"}));
    EXPECT_FALSE(bar->getIsSwitching());
    EXPECT_TRUE(bar->getRecord(2).page->isVisible());
    EXPECT_FALSE(bar->getRecord(0).page->isVisible());

    // A tap routed through the button hook: the sender's tag names the tab; no sender, no switch.
    calls.clear();
    bar->onTabClickCallback(nullptr);
    EXPECT_TRUE(calls.empty());
    tf::RefPtr<tf::Node> button(tf::Node::create());
    // A plain node will do as the button, since the tag is what selects the tab. Unlike the direct
    // call above, this route is animated, so the bar reports a running switch until time has been
    // stepped.
    button->setTag(0);
    bar->onTabClickCallback(button.get());
    EXPECT_TRUE(bar->getIsSwitching());
    seconds(0.3f);
    EXPECT_EQ(bar->getActiveIndex(), 0);
    EXPECT_EQ(bar->getLastActiveIndex(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0", "end 0"}));

    // The delayed replay shows the active tab again and leaves the indexes alone.
    calls.clear();
    bar->onDelayChangeTab(0.0f);
    seconds(0.4f);
    EXPECT_EQ(bar->getActiveIndex(), 0);
    // The replay fires begin and end for tab 0 like a switch, but it must not be recorded as one:
    // the last index stays 2, where a switch from 0 to 0 would have made it 0.
    EXPECT_EQ(bar->getLastActiveIndex(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0", "end 0"}));
    EXPECT_TRUE(bar->getRecord(0).page->isVisible());
    EXPECT_FALSE(bar->getRecord(2).page->isVisible());
}

}  // namespace
}  // namespace tftest
