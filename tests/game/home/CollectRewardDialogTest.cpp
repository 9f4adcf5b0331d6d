// The collect-reward flight: how many icons and where they spread, when the last one lands, what is
// credited and posted for each reward kind with and without the opener's own crediting, the level-up dialog
// an experience reward opens, and the finish callback.
#include <set>

#include "data/LevelUpCredit.h"
#include "game/GameScene.h"
#include "home/CollectRewardDialog.h"
#include "home/TopBarLayer.h"
#include "level/LevelUpDialog.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;
using tftest::NoticeRecorder;

class CollectReward : public DialogStage {
  protected:
    CollectRewardDialog* open(LOTTERY_REWARD_TYPE type, int count, bool needSave, bool ownBar = false,
                              bool mask = true) {
        stage();
        CollectRewardDialog* dialog = CollectRewardDialog::create(type, count);
        EXPECT_NE(dialog, nullptr);
        dialog->setHasBgMarsk(mask);
        dialog->setNeedSaveRewardResult(needSave);
        dialog->setNeedShowTopBar(ownBar);
        dialog->setFinishCallback([this](tf::Ref* sender) {
            EXPECT_NE(dynamic_cast<CollectRewardDialog*>(sender), nullptr);
            m_finishes.push_back({gold(), diamonds(), static_cast<int>(m_notices->posts.size()),
                                  scene()->getChildByName("level") != nullptr});
        });
        dialog->setName("dialog_lottery");
        scene()->addChild(dialog, 101);
        return dialog;
    }
    void SetUp() override {
        DialogStage::SetUp();
        m_notices = new NoticeRecorder({"gold_up", "diamond_up", "level_up", "toturial_show"});
        m_notices->release();
    }
    struct Finish {
        int gold, diamonds, postsBefore;
        bool levelDialogOpen;
    };
    tf::RefPtr<NoticeRecorder> m_notices;
    std::vector<Finish> m_finishes;
};

TEST_F(CollectReward, BurstHasSixToEightIconsOnDistinctOffsets) {
    std::set<int> counts;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        tf::ScriptedRandom random(seed);
        const CollectBurst burst = planCollectBurst(random);
        const size_t n = burst.offsets.size();
        ASSERT_GE(n, 6u);
        ASSERT_LE(n, 8u);
        counts.insert(static_cast<int>(n));
        std::set<std::pair<float, float>> distinct;
        for (const tf::Vec2& o : burst.offsets) distinct.insert({o.x, o.y});
        EXPECT_EQ(distinct.size(), n);
    }
    EXPECT_EQ(counts, (std::set<int>{6, 7, 8}));
    // The draws pick by r mod 3 and r mod (offsets left): 8 icons, then the first, last, ... offsets.
    tf::ScriptedRandom scripted;
    scripted.queueInts({2, 0, 7, 0, 0, 0, 0, 0, 0});
    const CollectBurst burst = planCollectBurst(scripted);
    ASSERT_EQ(burst.offsets.size(), 8u);
    EXPECT_EQ(burst.offsets[0], tf::Vec2(-140, 100));
    EXPECT_EQ(burst.offsets[1], tf::Vec2(-40, 136));
    EXPECT_EQ(burst.offsets[2], tf::Vec2(-144, -32));
}

TEST_F(CollectReward, CreditByTypeAndWhoCredits) {
    struct Case {
        LOTTERY_REWARD_TYPE type;
        bool needSave;
        int gold, diamonds;  // after a reward of 30 from 100 gold and 10 diamonds
        const char* notice;  // posted with 30, or null
    };
    const Case cases[] = {
        {LOTTERY_REWARD_GOLD, true, 130, 10, "gold_up"},
        {LOTTERY_REWARD_GOLD, false, 100, 10, "gold_up"},
        {LOTTERY_REWARD_DIAMOND, true, 100, 40, "diamond_up"},
        {LOTTERY_REWARD_DIAMOND, false, 100, 10, "diamond_up"},
        {LOTTERY_REWARD_EXP, true, 100, 10, "level_up"},
        {LOTTERY_REWARD_EXP, false, 100, 10, "level_up"},
        {LOTTERY_REWARD_SONGS, true, 100, 10, nullptr},
        {static_cast<LOTTERY_REWARD_TYPE>(7), true, 100, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.needSave ? " crediting" : " already credited"));
        freshPlayer();
        m_notices->posts.clear();
        m_finishes.clear();
        setBalances(100, 10);
        const int xpBefore = LevelInfoManager::getInstance()->getTotalXP();
        CollectRewardDialog* dialog = open(c.type, 30, c.needSave);
        frames(1);
        const float landing = collectArrivalSeconds(dialog->getIconCount());
        // Nothing is credited or posted while the icons fly.
        seconds(landing - 0.05f);
        EXPECT_TRUE(m_notices->posts.empty());
        EXPECT_EQ(gold(), 100);
        EXPECT_TRUE(m_finishes.empty());
        seconds(0.1f);
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(diamonds(), c.diamonds);
        EXPECT_EQ(LevelInfoManager::getInstance()->getTotalXP() - xpBefore,
                  c.type == LOTTERY_REWARD_EXP ? 30 : 0);
        if (c.notice) {
            ASSERT_EQ(m_notices->posts.size(), 1u);
            EXPECT_EQ(m_notices->posts[0], std::make_pair(std::string(c.notice), 30));
        } else {
            EXPECT_TRUE(m_notices->posts.empty());
        }
        // The finish callback runs once, after the credit and its notice, and the dialog is gone.
        ASSERT_EQ(m_finishes.size(), 1u);
        EXPECT_EQ(m_finishes[0].gold, c.gold);
        EXPECT_EQ(m_finishes[0].postsBefore, c.notice ? 1 : 0);
        EXPECT_EQ(scene()->getChildByName("dialog_lottery"), nullptr);
        restart();
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(diamonds(), c.diamonds);
    }
}

TEST_F(CollectReward, LastIconLandsAfterTheTimeline) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        freshPlayer();
        m_finishes.clear();
        m_random.seed(seed);
        CollectRewardDialog* dialog = open(LOTTERY_REWARD_GOLD, 5, true);
        const unsigned long long built = m_harness->frames();
        const int n = dialog->getIconCount();
        seen.insert(n);
        ASSERT_TRUE(waitUntil([&] { return !m_finishes.empty(); }, 200));
        const float elapsed = static_cast<float>(m_harness->frames() - built) / 60.0f;
        EXPECT_NEAR(elapsed, collectArrivalSeconds(n), 2.5f / 60.0f);
    }
    EXPECT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(collectArrivalSeconds(6), 1.33f);
    EXPECT_FLOAT_EQ(collectArrivalSeconds(8), 1.53f);
}

TEST_F(CollectReward, ExperienceOverTwoLevelsPaysEachOnceAndTheLevelUpDialogShowsTheSum) {
    setBalances(100, 10);
    const int xp = experienceTo(3) + 5;
    const int sumGold = LevelInfoManager::getInstance()->getLevelUpRewardGold(2) +
                        LevelInfoManager::getInstance()->getLevelUpRewardGold(3);
    open(LOTTERY_REWARD_EXP, xp, true);
    ASSERT_TRUE(waitUntil([&] { return !m_finishes.empty(); }, 200));
    EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 3);
    EXPECT_EQ(gold(), 100 + sumGold);
    EXPECT_EQ(diamonds(), 16);
    // The level-up dialog is on the scene before the finish callback runs.
    EXPECT_TRUE(m_finishes[0].levelDialogOpen);
    auto* level = dynamic_cast<LevelUpDialog*>(scene()->getChildByName("level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getRewardGold(), sumGold);
    EXPECT_EQ(level->getRewardDiamond(), 6);
    EXPECT_EQ(level->getLevel(), 3);
    frames(2);
    EXPECT_NE(m_harness->findLabelWithText("+ " + std::to_string(sumGold), level), nullptr);

    // Closing it announces what was paid, and pays nothing more.
    m_notices->posts.clear();
    seconds(1.5f);
    m_harness->tapNode(level->getCancelBtn());
    frames(2);
    EXPECT_EQ(scene()->getChildByName("level"), nullptr);
    EXPECT_EQ(m_notices->values("diamond_up"), (std::vector<int>{6}));
    EXPECT_EQ(m_notices->values("gold_up"), (std::vector<int>{sumGold}));
    EXPECT_EQ(gold(), 100 + sumGold);
    EXPECT_EQ(diamonds(), 16);
    // Level 3, a first-open value and tutorial step 6 not done: the tutorial is asked for.
    EXPECT_EQ(m_notices->values("toturial_show"), (std::vector<int>{6}));
    restart();
    EXPECT_EQ(gold(), 100 + sumGold);
    EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 3);
}

TEST_F(CollectReward, ASongPickedInTheLevelUpDialogItOpenedStartsThatSong) {
    open(LOTTERY_REWARD_EXP, experienceTo(2), true);
    ASSERT_TRUE(waitUntil([&] { return !m_finishes.empty(); }, 200));
    auto* level = dynamic_cast<LevelUpDialog*>(scene()->getChildByName("level"));
    ASSERT_NE(level, nullptr);
    frames(2);
    ASSERT_FALSE(level->getSongs().empty());
    SongRecordModel* song = level->getSongs().front();
    tf::RefPtr<tf::Node> button(tf::Node::create());
    button->setUserObject(song);
    level->onSongPlayed(button.get());
    frames(2);
    ASSERT_NE(dynamic_cast<GameScene*>(m_harness->runningScene()), nullptr);
    EXPECT_EQ(SongManager::getInstance()->getCurSongID(), song->getID());
}

TEST_F(CollectReward, WithItsOwnTopBarALevelGainedOpensNoDialogButIsStillPaid) {
    setBalances(0, 0);
    open(LOTTERY_REWARD_EXP, experienceTo(2), true, true);
    ASSERT_TRUE(waitUntil([&] { return !m_finishes.empty(); }, 200));
    EXPECT_EQ(scene()->getChildByName("level"), nullptr);
    EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 2);
    const int bonus = LevelInfoManager::getInstance()->getLevelUpRewardGold(2);
    EXPECT_EQ(gold(), bonus);
    EXPECT_EQ(m_notices->values("level_up"), (std::vector<int>{experienceTo(2)}));
    EXPECT_EQ(m_notices->values("gold_up"), (std::vector<int>{bonus}));
}

TEST_F(CollectReward, IconsLandOnTheScenesTopBarAndTheOwnBarIsOnlyATemplate) {
    stage();
    auto* bar = new TopBarLayer();
    ASSERT_TRUE(bar->init());
    bar->autorelease();
    bar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    bar->setPosition(360, 1280 - 70);
    scene()->addChild(bar, 10);
    frames(1);
    ASSERT_EQ(TopBarManager::getInstance()->getTopBarLayer(), bar);
    const struct {
        LOTTERY_REWARD_TYPE type;
        const char* icon;
        tf::Vec2 target;
    } cases[] = {
        {LOTTERY_REWARD_GOLD, "top/gold.png", TopBarManager::getInstance()->getGoldIconGlobalPos()},
        {LOTTERY_REWARD_DIAMOND, "top/diamond.png", TopBarManager::getInstance()->getDiamondIconGlobalPos()},
        {LOTTERY_REWARD_EXP, "shopstore/share_offer01.png",
         TopBarManager::getInstance()->getExpIconGlobalPos()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        ASSERT_NE(c.target, tf::Vec2::ZERO);
        // Held: its icon count is read after the flight has finished and the dialog has left.
        tf::RefPtr<CollectRewardDialog> dialog = open(c.type, 1, true, true);
        ASSERT_NE(dialog->getTopBar(), nullptr);
        EXPECT_TRUE(dialog->getTopBar()->getIsTemplateTopbar());
        EXPECT_EQ(TopBarManager::getInstance()->getTopBarLayer(), bar);
        std::vector<tf::Vec2> landed;
        dialog->setFinishCallback([&](tf::Ref*) {
            for (tf::Node* child : dialog->getChildren())
                if (tf::TestHarness::showsFrame(child, c.icon)) landed.push_back(child->getPosition());
        });
        ASSERT_TRUE(waitUntil([&] { return !landed.empty(); }, 200));
        ASSERT_EQ(static_cast<int>(landed.size()), dialog->getIconCount());
        EXPECT_NEAR(landed.back().x, c.target.x, 0.5f);
        EXPECT_NEAR(landed.back().y, c.target.y, 0.5f);
        frames(2);
    }
}

TEST_F(CollectReward, TheMaskFollowsItsFlag) {
    CollectRewardDialog* hidden = open(LOTTERY_REWARD_GOLD, 1, true, false, false);
    frames(1);
    EXPECT_FALSE(hidden->getMask()->isVisible());
    CollectRewardDialog* shown = open(LOTTERY_REWARD_GOLD, 1, true);
    frames(1);
    EXPECT_TRUE(shown->getMask()->isVisible());
}

}  // namespace
