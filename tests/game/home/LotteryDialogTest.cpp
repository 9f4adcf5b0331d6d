// The lucky draw on a headless stage: the free press starts the run, the highlight stops on the landing
// block after the tick count of its moves at 1/60 s frames, the prize is lifted to the centre, the receive
// press credits it once through the collect flight and the draw closes; the first lottery lands on 200 gold.
#include "engine/base/AutoreleasePool.h"
#include "game/home/DialogStage.h"
#include "home/CollectRewardDialog.h"
#include "home/LotteryDialog.h"
#include "home/LotteryRewardDialog.h"
#include "home/RewardRules.h"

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

}  // namespace
