// The home scenery page and its task, box and upgrade dialogs on the headless home stage: the scenery per
// stored level, the upgrade, the start button along the home path, the box and task timers against the
// game's clock, and each dialog's flow.
#include <string>
#include <vector>

#include "data/LevelUpCredit.h"
#include "data/SongHomePageManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "game/home/DialogStage.h"
#include "home/HomePage.h"
#include "home/HomePageBoxDialog.h"
#include "home/HomePageBoxUpgradeDialog.h"
#include "home/HomePageGiftDialog.h"
#include "home/HomePageRules.h"
#include "home/HomePageTaskCompleteDialog.h"
#include "home/HomePageTaskDialog.h"
#include "home/HomePageUpDialog.h"
#include "home/HomePageUpSongDialog.h"
#include "home/HomePageUpgradeBtnDialog.h"
#include "myad/AHAEventsManager.h"

namespace {

class HomePageFlow : public tftest::DialogStage {
  protected:
    void SetUp() override {
        DialogStage::SetUp();
        m_now = m_clock.epochSeconds();
    }
    // The epoch clock moves a second, then a second of frames runs.
    void passSeconds(int n) {
        for (int i = 0; i < n; ++i) {
            m_clock.setEpochSeconds(++m_now);
            frames(60);
        }
    }
    void levelUpTo(int level) { creditExperience(experienceTo(level)); }
    HomePage* page() {
        stage();
        HomePage* made = HomePage::create();
        if (!made) return nullptr;
        scene()->addChild(made);
        frames(1);
        return made;
    }
    template <typename T>
    T* dialog() {
        auto* made = new T();
        EXPECT_TRUE(made->init());
        made->autorelease();
        return made;
    }
    SongHomePageManager* home() const { return SongHomePageManager::getInstance(); }
    // Tiles of a best run that give the song exactly `count` stars and crowns.
    int tilesFor(int song, int count) const {
        for (int tiles = 0; tiles < 1000; ++tiles)
            if (record(song)->getCrownCountByTiles(tiles) == count) return tiles;
        return -1;
    }
    bool hasLabel(tf::Node* root, const std::string& text) const {
        return m_harness->findLabelWithText(text, root) != nullptr;
    }

    long long m_now = 0;
};

TEST_F(HomePageFlow, SceneryFollowsTheStoredLevel) {
    levelUpTo(26);
    for (int level : {0, 12, 24}) {
        SCOPED_TRACE(level);
        GameData::getInstance()->setHomePageLv(level);
        HomePage* p = page();
        ASSERT_NE(p, nullptr);
        int present = 0;
        for (const SceneryItem& item : sceneryItems()) {
            const bool shown = p->getBackground()->getChildByName(item.name) != nullptr;
            EXPECT_EQ(shown, item.stage <= level) << item.name;
            present += shown ? 1 : 0;
        }
        EXPECT_GT(present, 0);
        EXPECT_EQ(p->getBadgeLabel()->getString(), std::to_string(level / 2 + 1));
        frames(60);
        // Below the top stage with the player far ahead the button shows; at the top it never does.
        EXPECT_EQ(p->getUpgradeButton()->isVisible(), level < 24);
        if (level == 24) {
            EXPECT_EQ(p->getUpgradePicture()->getScaleX(), 0.0f);
        }
        // Without an entrance the loops of the stages already there run at once.
        if (level >= 12) {
            EXPECT_TRUE(p->getBackground()->getChildByName("tail")->isRunningAnyAction());
            EXPECT_TRUE(p->getBackground()->getChildByName("water1")->getChildrenCount() >= 1);
        }
        p->removeFromParent();
        frames(1);
    }
}

TEST_F(HomePageFlow, UpgradeAddsTheNextStageWhileTheLevelAllows) {
    levelUpTo(14);
    GameData::getInstance()->setHomePageLv(10);
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    seconds(1.5f);
    MySprite* button = p->getUpgradeButton();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_TRUE(m_harness->tapNode(button));
    frames(2);
    EXPECT_EQ(p->getSceneryLevel(), 12);
    EXPECT_EQ(GameData::getInstance()->getHomePageLv(), 12);
    for (const char* name : {"tail", "dog", "head"})
        EXPECT_NE(p->getBackground()->getChildByName(name), nullptr);
    seconds(1);
    EXPECT_EQ(p->getBadgeLabel()->getString(), "7");
    // Level 14 still allows stage 14, then no more.
    p->onUpgrade(nullptr);
    EXPECT_EQ(p->getSceneryLevel(), 14);
    EXPECT_FALSE(button->isVisible());
    p->onUpgrade(nullptr);
    EXPECT_EQ(p->getSceneryLevel(), 14);
    EXPECT_EQ(GameData::getInstance()->getHomePageLv(), 14);
}

TEST_F(HomePageFlow, StartButtonFollowsTheHomePath) {
    // The home path of this catalogue: the level songs in level order.
    ASSERT_EQ(home()->getHomePageList(),
              (std::vector<int>{tftest::kLevelSong2, tftest::kLevelSong3, tftest::kLevelSong3b}));
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    // A new player: the unlock level (1) has no songs, so song 2.
    EXPECT_TRUE(home()->getUnlockSong());
    EXPECT_EQ(p->songForStart(), 2);
    home()->setUnlockSong(false);
    struct Case {
        int current, crowns, expected;
    };
    const Case cases[] = {{tftest::kLevelSong2, 2, tftest::kLevelSong2},
                          {tftest::kLevelSong2, 3, tftest::kLevelSong3},
                          {tftest::kLevelSong3, 3, tftest::kLevelSong3b},
                          {tftest::kLevelSong3b, 3, 2},
                          {tftest::kFreeSong, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " with " + std::to_string(c.crowns));
        SongRecordManager::getInstance()->saveBestScore(c.current, 1, tilesFor(c.current, c.crowns));
        ASSERT_EQ(record(c.current)->getCrownCount(), c.crowns);
        home()->setCurrentSong(c.current);
        EXPECT_EQ(p->songForStart(), c.expected);
    }
    // A real start: the next song becomes the current one and plays in the playing scene.
    home()->setCurrentSong(tftest::kLevelSong2);
    home()->setUnlockLv(3);
    home()->setUnlockSong(true);
    EXPECT_TRUE(m_harness->tapNode(p->getStartButton()));
    frames(3);
    EXPECT_FALSE(home()->getUnlockSong());
    EXPECT_EQ(home()->getCurrentSong(), tftest::kLevelSong3);
    auto* game = dynamic_cast<GameScene*>(m_harness->runningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->getIsTaskSong());
}

TEST_F(HomePageFlow, AStartOfASongThatDoesNotLoadKeepsThePage) {
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    p->startSongPlay(2);  // not in this catalogue
    frames(2);
    EXPECT_EQ(p->getParent(), scene());
}

TEST_F(HomePageFlow, BoxTimerCountsDownToTheFreeBox) {
    home()->updateTurnTabelFreeTime();  // due a minute from now
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->getPlate()->isVisible());
    EXPECT_EQ(p->getPlateLabel()->getString(), "00:01:00");
    EXPECT_FALSE(p->getBoxParticles()->isVisible());
    passSeconds(1);
    EXPECT_EQ(p->getPlateLabel()->getString(), "00:00:59");
    // Due only once the time is strictly past.
    passSeconds(59);
    EXPECT_TRUE(p->getPlate()->isVisible());
    EXPECT_EQ(p->getPlateLabel()->getString(), "00:00:00");
    EXPECT_FALSE(p->getBoxButton()->isRunningAnyAction());
    passSeconds(1);
    EXPECT_FALSE(p->getPlate()->isVisible());
    EXPECT_TRUE(p->getBoxParticles()->isVisible());
    EXPECT_TRUE(p->getBoxButton()->isRunningAnyAction());
}

TEST_F(HomePageFlow, OpeningTheBoxPaysThroughTheGiftAndRestartsTheCountdown) {
    setBalances(0, 0);
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    passSeconds(1);
    ASSERT_TRUE(p->getBoxButton()->isRunningAnyAction());
    p->onBox(nullptr);
    frames(2);
    auto* box = m_harness->findByType<HomePageBoxDialog>();
    ASSERT_NE(box, nullptr);
    // Level 0: 1 diamond and 30 gold; the next level 2 and 60.
    EXPECT_EQ(box->getDiamonds(), 1);
    EXPECT_EQ(box->getGold(), 30);
    for (const char* text : {"+1", "+30", "+2", "+60"}) EXPECT_TRUE(hasLabel(box, text)) << text;
    EXPECT_TRUE(box->getOpenButton()->isVisible());
    EXPECT_FALSE(box->getCountdown().built());

    EXPECT_TRUE(m_harness->tapNode(box->getOpenButton()));
    frames(2);
    EXPECT_EQ(home()->getTurnTableFreeTime(), m_now + 60);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->getIsScheduled());
    EXPECT_TRUE(box->getCountdown().built());
    auto* gift = m_harness->findByType<HomePageGiftDialog>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getDiamond(), 1);
    EXPECT_EQ(gift->getGold(), 30);
    // The gift flies, credits once and leaves; the box leaves with it and the page counts down again.
    ASSERT_TRUE(waitUntil([&] { return !m_harness->findByType<HomePageBoxDialog>(); }, 60 * 10));
    EXPECT_EQ(diamonds(), 1);
    EXPECT_EQ(gold(), 30);
    EXPECT_TRUE(p->getPlate()->isVisible());
    EXPECT_FALSE(p->getBoxParticles()->isVisible());
    EXPECT_FALSE(p->getBoxButton()->isRunningAnyAction());
}

TEST_F(HomePageFlow, ABoxOpenedWhileWaitingShowsTheBarAtOnce) {
    GameData::getInstance()->setHomePageLv(4);
    home()->updateTurnTabelFreeTime();
    stage();
    auto* box = dialog<HomePageBoxDialog>();
    bool dismissed = false;
    box->setDismissCallback([&](tf::Ref*) { dismissed = true; });
    scene()->addChild(box, 101);
    EXPECT_FALSE(box->getOpenButton()->isVisible());
    ASSERT_TRUE(box->getCountdown().built());
    EXPECT_TRUE(box->getCountdown().bar->isVisible());
    EXPECT_EQ(box->getCountdown().label->getString(), "00:01:00");
    EXPECT_NEAR(box->getCountdown().bar->getPercentage(), 60.0f / 28800.0f * 100.0f, 0.01f);
    EXPECT_EQ(box->getDiamonds(), 5);
    EXPECT_EQ(box->getGold(), 150);
    passSeconds(61);
    EXPECT_TRUE(box->getOpenButton()->isVisible());
    EXPECT_FALSE(box->getCountdown().bar->isVisible());
    EXPECT_FALSE(box->getIsScheduled());
    box->onCancelClick(nullptr);
    frames(2);
    EXPECT_TRUE(dismissed);
}

TEST_F(HomePageFlow, TheLotteryWayPaysDiamondsThenGoldThenEndsTheBox) {
    setBalances(10, 10);
    GameData::getInstance()->setHomePageLv(2);
    stage();
    tftest::NoticeRecorder notices({"gold_up", "diamond_up"});
    auto* box = dialog<HomePageBoxDialog>();
    int next = 0;
    box->setNextCallBack([&] { ++next; });
    scene()->addChild(box, 101);
    box->onDiamondRewardDialog();
    ASSERT_TRUE(waitUntil([&] { return !m_harness->findByType<HomePageBoxDialog>(); }, 60 * 15));
    EXPECT_EQ(diamonds(), 13);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(notices.values("diamond_up"), std::vector<int>{3});
    EXPECT_EQ(notices.values("gold_up"), std::vector<int>{90});
    EXPECT_EQ(next, 1);
}

TEST_F(HomePageFlow, TaskDialogDrawsADueTaskAndCountsDown) {
    levelUpTo(3);
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->getTaskDot()->isVisible());
    p->onTask(nullptr);
    frames(2);
    EXPECT_FALSE(p->getTaskDot()->isVisible());
    auto* task = m_harness->findByType<HomePageTaskDialog>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getParent(), p);
    EXPECT_EQ(task->getTaskSongId(), home()->getTaskSongId());
    EXPECT_GE(task->getTaskGold(), 100);
    EXPECT_LE(task->getTaskGold(), 500);
    EXPECT_GE(task->getTaskDiamond(), 1);
    EXPECT_LE(task->getTaskDiamond(), 10);
    EXPECT_EQ(task->getGoldLabel()->getString(), "+" + std::to_string(home()->getTaskGold()));
    EXPECT_EQ(task->getDiamondLabel()->getString(), "+" + std::to_string(home()->getTaskDiamond()));
    EXPECT_EQ(task->getTitleLabel()->getString(), record(task->getTaskSongId())->getTitle());
    EXPECT_EQ(home()->getTurnTableTaskTime(), m_now + 300);
    passSeconds(1);
    EXPECT_EQ(task->getCountdown().label->getString(), "00:04:59");
    EXPECT_NEAR(task->getCountdown().bar->getPercentage(), 299.0f / 288.0f, 0.01f);

    EXPECT_TRUE(m_harness->tapNode(task->getPlayButton()));
    frames(3);
    auto* game = dynamic_cast<GameScene*>(m_harness->runningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->getIsTaskSong());
    EXPECT_EQ(home()->getCurrentSong(), home()->getTaskSongId());
}

TEST_F(HomePageFlow, ATaskDialogOpenedLateDrawsTheNewTaskAtOnce) {
    levelUpTo(3);
    home()->setNewTask();
    m_clock.setEpochSeconds(m_now + 301);
    stage();
    HomePageTaskDialog* task = HomePageTaskDialog::create();
    ASSERT_NE(task, nullptr);
    scene()->addChild(task, 101);
    EXPECT_EQ(home()->getTurnTableTaskTime(), m_now + 301 + 300);
    EXPECT_EQ(task->getTaskGold(), home()->getTaskGold());
    EXPECT_EQ(task->getGoldLabel()->getString(), "+" + std::to_string(home()->getTaskGold()));
}

TEST_F(HomePageFlow, CompletedTaskGivesWayToANewTaskWhenItFallsDue) {
    levelUpTo(3);
    home()->setNewTask();
    home()->setTaskComplete(true);
    HomePage* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->getTaskDot()->isVisible());
    p->onTask(nullptr);
    frames(2);
    auto* done = m_harness->findByType<HomePageTaskCompleteDialog>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(m_harness->findByType<HomePageTaskDialog>(), nullptr);
    EXPECT_EQ(done->getCountdownLabel()->getString(), "00:05:00");
    passSeconds(300);
    EXPECT_EQ(done->getCountdownLabel()->getString(), "00:00:00");
    passSeconds(1);
    EXPECT_EQ(m_harness->findByType<HomePageTaskCompleteDialog>(), nullptr);
    auto* task = m_harness->findByType<HomePageTaskDialog>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getParent(), p);
    // The new task dialog draws the new task itself.
    EXPECT_FALSE(home()->getTaskComplete());
}

TEST_F(HomePageFlow, ACompletedDialogWithoutParentKeepsCounting) {
    home()->setNewTask();
    home()->setTaskComplete(true);
    stage();
    tf::RefPtr<HomePageTaskCompleteDialog> done(dialog<HomePageTaskCompleteDialog>());
    scene()->addChild(done.get(), 101);
    done->removeFromParent();
    m_clock.setEpochSeconds(m_now + 400);
    done->checkLoginReward(1);
    EXPECT_EQ(done->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_TRUE(home()->getTaskComplete());
    EXPECT_EQ(m_harness->findByType<HomePageTaskDialog>(), nullptr);
}

TEST_F(HomePageFlow, UpSongDialogListsTheLevelsSongs) {
    stage();
    auto* empty = dialog<HomePageUpSongDialog>();
    EXPECT_EQ(empty->getBgSize().width, 613);
    EXPECT_EQ(empty->getBgSize().height, 150);
    scene()->addChild(empty, 101);
    EXPECT_EQ(empty->getPlayButton(0), nullptr);
    empty->removeFromParent();

    levelUpTo(3);
    auto* songs = dialog<HomePageUpSongDialog>();
    EXPECT_EQ(songs->getBgSize().height, 180 * 2 + 150);
    std::vector<std::string> order;
    int picked = 0;
    songs->setSongSelectCallback([&](tf::Ref* sender, SongRecordModel* song) {
        EXPECT_EQ(sender, songs);
        picked = song->getID();
    });
    songs->setDismissCallback([&](tf::Ref*) { order.push_back("dismiss"); });
    songs->setNextCallBack([&] { order.push_back("next"); });
    scene()->addChild(songs, 101);
    frames(20);
    ASSERT_NE(songs->getPlayButton(1), nullptr);
    EXPECT_TRUE(m_harness->tapNode(songs->getPlayButton(1)));
    frames(2);
    EXPECT_EQ(picked, tftest::kLevelSong3b);
    // A second close (a tap in the same frame) does nothing more.
    tf::RefPtr<HomePageUpSongDialog> hold(songs);
    songs->onCancelClick(nullptr);
    songs->onCancelClick(nullptr);
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"dismiss", "next"}));
    EXPECT_EQ(m_harness->findByType<HomePageUpSongDialog>(), nullptr);
}

// The level songs dialog reports its two retention milestones (a song picked, the dialog closed) only at
// player level 2.
TEST_F(HomePageFlow, UpSongDialogReportsItsMilestonesOnlyAtLevelTwo) {
    // Static: a failed check must not leave the manager pointing at a gone source.
    static struct Active : ActiveDaySource {
        bool isActiveFirstDay() override { return true; }
        bool isActiveSecondDay() override { return true; }
    } active;
    AHAEventsManager::setActiveDaySource(&active);
    for (int level : {3, 2}) {
        SCOPED_TRACE(level);
        freshPlayer();
        AHAEventsManager::destroyInstance();
        stage();
        levelUpTo(level);
        auto* songs = dialog<HomePageUpSongDialog>();
        songs->setSongSelectCallback([](tf::Ref*, SongRecordModel*) {});
        scene()->addChild(songs, 101);
        frames(20);
        ASSERT_NE(songs->getPlayButton(0), nullptr);
        EXPECT_TRUE(m_harness->tapNode(songs->getPlayButton(0)));
        frames(2);
        EXPECT_EQ(AHAEventsManager::getInstance()->isTracked(7), level == 2);
        EXPECT_FALSE(AHAEventsManager::getInstance()->isTracked(8));
        songs->onCancelClick(nullptr);
        frames(2);
        EXPECT_EQ(AHAEventsManager::getInstance()->isTracked(8), level == 2);
    }
    AHAEventsManager::setActiveDaySource(nullptr);
    AHAEventsManager::destroyInstance();
}

TEST_F(HomePageFlow, UpgradeButtonArrowsClimbAndReturn) {
    stage();
    auto* up = dialog<HomePageUpgradeBtnDialog>();
    tf::Ref* pressed = nullptr;
    up->setUpgradeCallBack([&](tf::Ref* sender) { pressed = sender; });
    scene()->addChild(up, 101);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(up->getArrow(k)->getPosition(), up->getStartPosition(k));
    EXPECT_EQ(up->getArrow(2)->getOpacity(), 76);
    seconds(0.34f);
    EXPECT_EQ(up->getArrow(0)->getPosition(), up->getStartPosition(1));
    EXPECT_EQ(up->getArrow(2)->getPosition(), up->getStartPosition(0));
    seconds(0.66f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(up->getArrow(k)->getPosition(), up->getStartPosition(k));
    // The dialog goes with the press: only its button's address is kept to compare.
    const tf::Ref* button = up->getButton();
    EXPECT_TRUE(m_harness->tapNode(up->getButton()));
    frames(2);
    EXPECT_EQ(pressed, button);
    EXPECT_EQ(m_harness->findByType<HomePageUpgradeBtnDialog>(), nullptr);
}

TEST_F(HomePageFlow, BoxUpgradeShowsTheNextLevelThenLeaves) {
    GameData::getInstance()->setHomePageLv(4);
    stage();
    auto* up = dialog<HomePageBoxUpgradeDialog>();
    int calls = 0;
    up->setUpgradeCallBack([&](tf::Ref*) { ++calls; });
    scene()->addChild(up, 101);
    auto* label = dynamic_cast<tf::Label*>(m_harness->findByName("boxLabel", up));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "4");
    seconds(1.5f);
    EXPECT_EQ(label->getString(), "5");
    EXPECT_EQ(up->getBox()->getPosition(), tf::Vec2(360, 640));
    seconds(0.5f);
    EXPECT_EQ(calls, 1);
    seconds(0.6f);
    EXPECT_EQ(m_harness->findByType<HomePageBoxUpgradeDialog>(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(HomePageFlow, UpDialogShowsTheLevelsRewardsAndGoesHome) {
    levelUpTo(3);
    stage();
    auto* up = dialog<HomePageUpDialog>();
    EXPECT_EQ(up->getGold(), LevelInfoManager::getInstance()->getLevelUpRewardGold(3));
    EXPECT_EQ(up->getDiamonds(), LevelInfoManager::getInstance()->getLevelUpRewardDiamond(3));
    const int goldBefore = gold();
    scene()->addChild(up, 101);
    frames(30);
    EXPECT_TRUE(hasLabel(up, "+ " + std::to_string(up->getGold())));
    EXPECT_TRUE(hasLabel(up, "+ " + std::to_string(up->getDiamonds())));
    EXPECT_NE(up->getLevelLabel(), nullptr);
    EXPECT_TRUE(m_harness->tapNode(up->getHomeButton()));
    frames(3);
    EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
    EXPECT_EQ(gold(), goldBefore);
}

}  // namespace
