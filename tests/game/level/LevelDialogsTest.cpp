// The level-up bonus and the two level dialogs: every level the experience reaches is paid once, wherever
// the experience comes from, the level-up dialog shows what was paid, and the level-info dialog previews
// the next level.
#include <climits>

#include "data/LevelUpCredit.h"
#include "level/LevelInfoDialog.h"
#include "level/LevelUpDialog.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;
using tftest::NoticeRecorder;

class LevelDialogs : public DialogStage {
  protected:
    int rewardGold(int level) const { return LevelInfoManager::getInstance()->getLevelUpRewardGold(level); }
    LevelUpDialog* openLevelUp() {
        stage();
        auto* dialog = new LevelUpDialog();
        EXPECT_TRUE(dialog->init());
        dialog->autorelease();
        dialog->setName("level");
        scene()->addChild(dialog, 101);
        frames(1);
        return dialog;
    }
};

TEST_F(LevelDialogs, ExperienceCreditsEachLevelItReachesOnce) {
    struct Case {
        const char* what;
        int extra;  // experience beyond the start of level `to`, or below it when negative
        int to;
        int levels;
    };
    const Case cases[] = {
        {"nothing", 0, 1, 0},         {"one short of level 2", -1, 2, 0},
        {"exactly level 2", 0, 2, 1}, {"past level 3 in one gain", 5, 3, 2},
        {"up to level 5", 0, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPlayer();
        setBalances(1000, 10);
        const LevelUpCredit credit = creditExperience(experienceTo(c.to) + c.extra);
        int gold = 0;
        for (int l = 2; l < 2 + c.levels; ++l) gold += rewardGold(l);
        EXPECT_EQ(credit.levels, c.levels);
        EXPECT_EQ(credit.gold, gold);
        EXPECT_EQ(credit.diamonds, 3 * c.levels);
        EXPECT_EQ(this->gold(), 1000 + gold);
        EXPECT_EQ(diamonds(), 10 + 3 * c.levels);
        EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 1 + c.levels);

        // Nothing is left pending for a restart to raise without paying, and nothing is paid again.
        restart();
        EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 1 + c.levels);
        EXPECT_EQ(this->gold(), 1000 + gold);
        EXPECT_FALSE(creditExperience(0).rose());
        EXPECT_EQ(this->gold(), 1000 + gold);
    }
}

TEST_F(LevelDialogs, ALevelUpOnFullPursesKeepsTheLargestAmounts) {
    setBalances(INT_MAX, INT_MAX - 1);
    EXPECT_TRUE(creditExperience(experienceTo(2)).rose());
    EXPECT_EQ(gold(), INT_MAX);
    EXPECT_EQ(diamonds(), INT_MAX);
}

TEST_F(LevelDialogs, LevelUpDialogStartsAtTheLevelsRewardsAndShowsItsSongs) {
    creditExperience(experienceTo(3));
    LevelUpDialog* dialog = openLevelUp();
    EXPECT_EQ(dialog->getLevel(), 3);
    EXPECT_EQ(dialog->getRewardGold(), rewardGold(3));
    EXPECT_EQ(dialog->getRewardDiamond(), 3);
    ASSERT_EQ(dialog->getSongs().size(), 2u);
    EXPECT_FLOAT_EQ(dialog->getBg()->getContentSize().height, 180.0f * 2 + 410.0f);
    EXPECT_EQ(tf::TestHarness::textOf(m_harness->findByName("level", dialog->getBg())), "3");
    // The cancel picture waits for the last row: 0.6 + 0.3 s and its 0.2 s slide.
    EXPECT_FALSE(dialog->getCancelBtn()->isVisible());
    seconds(1.2f);
    EXPECT_TRUE(dialog->getCancelBtn()->isVisible());
}

TEST_F(LevelDialogs, ALevelWithoutSongsGivesTheShortPanelAndAnImmediateCancel) {
    creditExperience(experienceTo(4));
    LevelUpDialog* dialog = openLevelUp();
    EXPECT_TRUE(dialog->getSongs().empty());
    EXPECT_FLOAT_EQ(dialog->getBg()->getContentSize().height, 410.0f);
    EXPECT_TRUE(dialog->getCancelBtn()->isVisible());
}

TEST_F(LevelDialogs, ALevelLeftPendingIsCreditedOnceByTheDialogAndAddedToItsTotals) {
    // A raw gain raises one level per call and leaves the next one pending.
    LevelInfoManager::getInstance()->addLevelXPValue(experienceTo(3) + 1);
    ASSERT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 2);
    setBalances(0, 0);
    tf::RefPtr<NoticeRecorder> notices(new NoticeRecorder({"level_up"}));
    notices->release();
    LevelUpDialog* dialog = openLevelUp();
    EXPECT_EQ(dialog->getLevel(), 3);
    EXPECT_EQ(dialog->getRewardGold(), rewardGold(2) + rewardGold(3));
    EXPECT_EQ(dialog->getRewardDiamond(), 6);
    EXPECT_EQ(gold(), rewardGold(3));
    EXPECT_EQ(diamonds(), 3);
    EXPECT_EQ(notices->values("level_up"), (std::vector<int>{0, 0}));
    EXPECT_EQ(dialog->getSongs().size(), 2u);
}

TEST_F(LevelDialogs, PlayButtonsHandTheirSongToTheCallbackAndTheDialogStays) {
    creditExperience(experienceTo(3));
    LevelUpDialog* dialog = openLevelUp();
    seconds(1.2f);
    std::vector<tf::Node*> buttons;
    for (tf::Node* n : m_harness->findAllByType<MySprite>(dialog->getBg()))
        if (n->getName() == "play") buttons.push_back(n);
    ASSERT_EQ(buttons.size(), 2u);
    // Without a callback a tap does nothing.
    m_harness->tapNode(buttons[1]);
    frames(2);
    std::vector<int> picked;
    dialog->setSongSelectCallback([&](tf::Ref* sender, SongRecordModel* record) {
        EXPECT_EQ(sender, dialog);
        picked.push_back(record->getID());
    });
    m_harness->tapNode(buttons[1]);
    frames(2);
    EXPECT_EQ(picked, (std::vector<int>{dialog->getSongs()[1]->getID()}));
    EXPECT_EQ(dialog->getParent(), scene());
}

TEST_F(LevelDialogs, ClosingRunsTheDismissThenTheDestroyCallbackAndHidesTheBanner) {
    creditExperience(experienceTo(4));
    LevelUpDialog* dialog = openLevelUp();
    EXPECT_TRUE(m_host->ads().isBannerVisible());
    std::vector<std::string> order;
    dialog->setDismissCallback([&](tf::Ref* sender) {
        EXPECT_EQ(sender, dialog);
        order.push_back("dismiss");
    });
    dialog->setOnDestoryCallBack([&] { order.push_back("destroy"); });
    m_harness->tapNode(dialog->getCancelBtn());
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"dismiss", "destroy"}));
    EXPECT_EQ(m_harness->findByName("level"), nullptr);
    EXPECT_FALSE(m_host->ads().isBannerVisible());
}

TEST_F(LevelDialogs, ExperienceBarPercentInWholeSteps) {
    const struct {
        int current, total, percent;
    } cases[] = {{0, 160, 0}, {50, 160, 31}, {159, 160, 99}, {160, 160, 100}, {5, 0, 0}, {0, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(LevelInfoDialog::experiencePercent(c.current, c.total), c.percent);
}

TEST_F(LevelDialogs, LevelInfoPreviewsTheNextLevel) {
    creditExperience(experienceTo(2) + 50);
    stage();
    auto* dialog = new LevelInfoDialog();
    ASSERT_TRUE(dialog->init());
    dialog->autorelease();
    scene()->addChild(dialog, 101);
    frames(1);
    ASSERT_EQ(dialog->getSongs().size(), 2u);
    for (SongRecordModel* song : dialog->getSongs()) EXPECT_EQ(song->getUnlockVal(), 3);
    EXPECT_EQ(dialog->getRewardGold(), rewardGold(3));
    EXPECT_EQ(dialog->getRewardDiamond(), 3);
    EXPECT_FLOAT_EQ(dialog->getBg()->getContentSize().height, 55.0f * 2 + 430.0f);
    const int total = LevelInfoManager::getInstance()->getNextLevelTotalXP();
    EXPECT_EQ(tf::TestHarness::textOf(m_harness->findByName("exp_text", dialog)),
              "50/" + std::to_string(total));
    EXPECT_EQ(tf::TestHarness::textOf(m_harness->findByName("level", dialog)), "2");
}

}  // namespace
