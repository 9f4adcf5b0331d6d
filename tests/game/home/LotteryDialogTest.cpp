// The lucky draw on a headless stage: the free press starts the run, the highlight stops on the landing
// block after the tick count of its moves at 1/60 s frames, the prize is lifted to the centre, the receive
// press credits it once through the collect flight and the draw closes; the first lottery lands on 200 gold.
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "game/home/DialogStage.h"
#include "home/CollectRewardDialog.h"
#include "home/LotteryBoxRewardDialog.h"
#include "home/LotteryDialog.h"
#include "home/LotteryRewardDialog.h"
#include "home/RewardRules.h"
#include "home/SongsRewardDialog.h"
#include "game/GameScene.h"
#include "level/SongSelectItem.h"

namespace {

using tftest::DialogStage;
using tftest::NoticeRecorder;

class Lottery : public DialogStage {
  protected:
    LotteryDialog* open(bool first) {
        stage();
        auto* dialog = new LotteryDialog();
        EXPECT_TRUE(dialog->init());
        dialog->autorelease();
        dialog->setIsFirstLottery(first);
        dialog->setLotteryRewardCallback([this](tf::Ref* sender) {
            EXPECT_NE(dynamic_cast<LotteryDialog*>(sender), nullptr);
            ++m_rewardCallbacks;
        });
        scene()->addChild(dialog, 101, "dialog_lottery");
        frames(1);
        return dialog;
    }
    int m_rewardCallbacks = 0;
};

TEST_F(Lottery, RunsToItsPrizeAndCreditsItOnce) {
    struct Case {
        bool first;
        int startDraw, movesDraw;  // scripted draws for the start block and the moves
        int landing, stopTick;
    };
    const Case cases[] = {
        {true, 0, 0, 3, 156}, {false, 5, 0, 5, 117}, {false, 2, 7, 1, 222}, {false, 9, 3, 4, 156}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landing);
        m_harness.reset();
        m_host.reset();
        m_rewardCallbacks = 0;
        setBalances(100, 10);
        m_random.queueInts({c.startDraw, c.movesDraw});
        LotteryDialog* dialog = open(c.first);
        EXPECT_FALSE(dialog->getCancelBtn() && dialog->getCancelBtn()->isVisible());
        EXPECT_TRUE(dialog->getFreeButton()->isVisible());
        ASSERT_TRUE(m_harness->tapNode(dialog->getFreeButton()));
        frames(1);
        EXPECT_FALSE(dialog->getFreeButton()->isVisible());
        // A second press starts nothing.
        dialog->onConfirmClick(nullptr);
        int frameCount = 0;
        while (!dialog->isStopped() && frameCount < 60 * 5) {
            frames(1);
            ++frameCount;
        }
        ASSERT_TRUE(dialog->isStopped());
        const int moves = c.first ? 19 : 16 + c.movesDraw % 8;
        const int start = c.first ? 0 : c.startDraw % 8;
        EXPECT_EQ(dialog->getCurrentIndex(), LotteryRun::landingBlock(start, moves));
        EXPECT_EQ(dialog->getCurrentIndex(), c.landing);
        EXPECT_EQ(dialog->getTickCount(), c.stopTick);
        // The stop tick falls 0.5 s + (ticks - 1) x 0.01 s after the press.
        const float expected = (0.5f + static_cast<float>(dialog->getTickCount() - 1) * 0.01f) * 60.0f;
        EXPECT_NEAR(static_cast<float>(frameCount), expected, 2.0f);
        const int prize = lotteryBlockAmount(dialog->getCurrentIndex());
        EXPECT_EQ(dialog->getRewardVal(), prize);
        EXPECT_EQ(dialog->getRewardedType(), lotteryBlockType(dialog->getCurrentIndex()));
        EXPECT_TRUE(dialog->getReceiveButton()->isVisible());
        ASSERT_NE(dialog->getPrizeSprite(), nullptr);
        seconds(0.3f);
        EXPECT_FLOAT_EQ(dialog->getPrizeSprite()->getScale(), 1.5f);

        ASSERT_TRUE(m_harness->tapNode(dialog->getReceiveButton()));
        frames(1);
        ASSERT_NE(m_harness->findByType<CollectRewardDialog>(), nullptr);
        EXPECT_EQ(scene()->getChildByName("dialog_lottery"), dialog);  // it stays during the flight
        ASSERT_TRUE(waitUntil([&] { return scene()->getChildByName("dialog_lottery") == nullptr; }, 60 * 4));
        seconds(1.0f);
        const bool gold = lotteryBlockType(c.landing) == LOTTERY_REWARD_GOLD;
        EXPECT_EQ(this->gold(), 100 + (gold ? prize : 0));
        EXPECT_EQ(diamonds(), 10 + (gold ? 0 : prize));
        EXPECT_EQ(m_rewardCallbacks, 1);
        restart();
        EXPECT_EQ(this->gold(), 100 + (gold ? prize : 0));
    }
}

// The sign-in box's reward sits on the home scene with a finish that holds the scene: when the scene goes
// (or the program ends) before the reward has flown, that hold must go, or the two keep each other alive.
TEST_F(Lottery, ARewardLeavingBeforeItsFlightLetsGoOfItsOwner) {
    stage();
    tf::RefPtr<tf::Node> owner(tf::Node::create());
    scene()->addChild(owner.get());
    tf::AutoreleasePool::getInstance()->clear();
    const unsigned int held = owner->getReferenceCount();
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    LotteryRewardDialog* reward = LotteryRewardDialog::create(LOTTERY_REWARD_DIAMOND, 8,
                                                              tf::Vec2(win.width / 2, win.height / 2), false);
    ASSERT_NE(reward, nullptr);
    reward->setOnFinishCallback([owner](tf::Ref*) {});
    owner->addChild(reward, 101);
    frames(2);
    EXPECT_EQ(owner->getReferenceCount(), held + 1);
    // The owner goes with its reward still on it, as a scene does.
    owner->removeFromParent();
    EXPECT_EQ(owner->getReferenceCount(), held - 1);
}

// One reward shown at the sign-in point: without a pause it flies by itself; with one it waits for the
// receive press (diamonds with their four twinkling stars). Either way the finish runs once and it leaves.
TEST_F(Lottery, ARewardFliesAtOnceOrAfterItsReceivePress) {
    struct Case {
        LOTTERY_REWARD_TYPE type;
        bool paused;
        size_t stars;
    };
    for (const Case& c : {Case{LOTTERY_REWARD_GOLD, false, 0}, Case{LOTTERY_REWARD_DIAMOND, false, 0},
                          Case{LOTTERY_REWARD_DIAMOND, true, 4}, Case{LOTTERY_REWARD_GOLD, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + (c.paused ? " paused" : " at once"));
        m_harness.reset();
        m_host.reset();
        stage();
        const tf::Size win = tf::Director::getInstance()->getWinSize();
        LotteryRewardDialog* reward =
            LotteryRewardDialog::create(c.type, 30, tf::Vec2(win.width / 2, win.height * 0.54f), c.paused);
        ASSERT_NE(reward, nullptr);
        int finishes = 0;
        reward->setOnFinishCallback([&](tf::Ref* sender) {
            EXPECT_EQ(sender, reward);
            ++finishes;
        });
        scene()->addChild(reward, 101, "dialog_lottery");
        ASSERT_TRUE(waitUntil([&] { return reward->getRewardSprite() != nullptr; }, 60 * 4));
        EXPECT_EQ(reward->getRewardSprite()->getChildren().size() - 1, c.stars);  // the stars and the amount
        EXPECT_EQ(reward->getReceiveButton() != nullptr, c.paused);
        if (c.paused) {
            seconds(2.0f);
            ASSERT_EQ(scene()->getChildByName("dialog_lottery"), reward) << "it waits for the press";
            EXPECT_EQ(finishes, 0);
            ASSERT_TRUE(m_harness->tapNode(reward->getReceiveButton()));
            frames(1);
            EXPECT_FALSE(reward->getReceiveButton()->isVisible());
        }
        ASSERT_TRUE(waitUntil([&] { return scene()->getChildByName("dialog_lottery") == nullptr; }, 60 * 2));
        EXPECT_EQ(finishes, 1);
    }
}

// A box day's chest with no diamonds hands its gold to the collect flight, which credits nothing itself.
TEST_F(Lottery, AChestWithoutDiamondsHandsOverItsGold) {
    stage();
    setBalances(100, 10);
    NoticeRecorder notices({"gold_up", "diamond_up"});
    auto* box = new LotteryBoxRewardDialog();
    ASSERT_TRUE(box->init());
    box->autorelease();
    box->setRewardGoldNum(70);
    box->setRewardDiamondNum(0);
    box->setBoxType(4);
    int finishes = 0;
    box->setOnFinishCallback([&](tf::Ref*) { ++finishes; });
    scene()->addChild(box, 1);
    CollectRewardDialog* collect = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (collect = m_harness->findByType<CollectRewardDialog>()) != nullptr; },
                          60 * 4));
    EXPECT_EQ(collect->getRewardType(), LOTTERY_REWARD_GOLD);
    EXPECT_EQ(collect->getRewardCount(), 70);
    EXPECT_FALSE(collect->getNeedSaveRewardResult());
    EXPECT_EQ(collect->getName(), "dialog_lottery");
    ASSERT_TRUE(waitUntil([&] { return m_harness->findByType<CollectRewardDialog>() == nullptr; }, 60 * 3));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(notices.values("gold_up"), (std::vector<int>{70}));
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(box->getParent(), scene()) << "the chest stays until its parent goes";
}

// The songs prize: one cell per song under the title (none for an empty list), a receive press that
// dismisses once, and a cell's start that plays its song over the dialog.
TEST_F(Lottery, TheSongsRewardListsItsSongsAndStartsOne) {
    for (size_t n : {0u, 2u}) {
        SCOPED_TRACE(n);
        m_harness.reset();
        m_host.reset();
        stage();
        std::vector<SongRecordModel*> songs;
        if (n) songs = {record(tftest::kGoldSong), record(tftest::kDiamondSong)};
        SongsRewardDialog* dialog = SongsRewardDialog::create(songs);
        ASSERT_NE(dialog, nullptr);
        int dismissed = 0;
        dialog->setDismissCallback([&](tf::Ref*) { ++dismissed; });
        scene()->addChild(dialog, 101, "dialog_lottery");
        frames(30);
        ASSERT_NE(dialog->getPanel(), nullptr);
        const float height = 240.0f + 194.0f * static_cast<float>(n);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getContentSize().height, height);
        std::vector<SongSelectItem*> cells;
        for (tf::Node* child : dialog->getPanel()->getChildren())
            if (auto* cell = dynamic_cast<SongSelectItem*>(child)) cells.push_back(cell);
        ASSERT_EQ(cells.size(), n);
        for (size_t k = 0; k < n; ++k) {
            EXPECT_EQ(cells[k]->getTag(), 1);
            EXPECT_FLOAT_EQ(cells[k]->getPositionY(), height - 230.0f - 194.0f * static_cast<float>(k));
        }
        if (n == 0) {
            ASSERT_TRUE(m_harness->tapNode(dialog->getReceiveButton()));
            frames(2);
            EXPECT_EQ(scene()->getChildByName("dialog_lottery"), nullptr);
            EXPECT_EQ(dismissed, 1);
            continue;
        }
        tf::RefPtr<SongsRewardDialog> keep(dialog);
        dialog->_songItemSelect(nullptr, nullptr);
        frames(2);
        EXPECT_EQ(scene()->getChildByName("dialog_lottery"), dialog) << "no song, no start";
        dialog->_songItemSelect(nullptr, songs[1]);
        frames(2);
        EXPECT_NE(dynamic_cast<GameScene*>(m_harness->runningScene()), nullptr);
        EXPECT_EQ(SongManager::getInstance()->getCurSongID(), tftest::kDiamondSong);
        EXPECT_EQ(dismissed, 0);
    }
}

}  // namespace
