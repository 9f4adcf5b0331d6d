// The top bar: its change texts and experience bar, the floats of a change, and which bar the manager
// points the flying reward icons at.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "data/LevelInfoManager.h"
#include "engine/base/Integer.h"

namespace tftest {
namespace {

TEST(TopBarText, ChangesAreWrittenWithThePlusAndMinusGlyphs) {
    struct Case {
        int change;
        const char* text;
    };
    for (const Case& c : {Case{30, ".30"}, Case{1, ".1"}, Case{-5, "/5"}, Case{0, "/0"},
                          Case{-2147483647 - 1, "/2147483648"}})
        EXPECT_EQ(TopBarLayer::changeText(c.change), c.text) << c.change;
}

TEST(TopBarText, TheExperienceBarGrowsFromItsMinimumOverItsRange) {
    struct Case {
        int current;
        int total;
        float width;
    };
    // A badge 200 wide: minimum 40, range 160.
    for (const Case& c :
         {Case{0, 100, 40.0f}, Case{50, 100, 120.0f}, Case{100, 100, 200.0f}, Case{5, 0, 40.0f},
          Case{150, 100, 200.0f}, Case{-3, 100, 40.0f}, Case{1, 3, 40.0f + 160.0f / 3.0f}})
        EXPECT_FLOAT_EQ(TopBarLayer::expBarWidth(40.0f, 160.0f, c.current, c.total), c.width)
            << c.current << "/" << c.total;
}

class TopBarTest : public HomeTest {
  protected:
    TopBarLayer* makeBar(bool onStage, bool isTemplate = false) {
        auto* bar = new TopBarLayer();
        EXPECT_TRUE(bar->init());
        bar->autorelease();
        bar->setIsTemplateTopbar(isTemplate);
        bar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        bar->setPosition(360.0f, 1280.0f - TopBarLayer::kHeight);
        if (onStage) m_harness->runningScene()->addChild(bar, 10);
        return bar;
    }
    // The floating texts on a counter background.
    static std::vector<std::string> floats(tf::Node* counter, tf::Node* number) {
        std::vector<std::string> out;
        for (tf::Node* child : counter->getChildren()) {
            auto* label = dynamic_cast<tf::LabelAtlas*>(child);
            if (label && child != number) out.push_back(label->getString());
        }
        return out;
    }
};

TEST_F(TopBarTest, ChangesFloatOnlyOnStageAndForNonZeroPayloads) {
    stageHome();
    struct Case {
        const char* name;
        bool onStage;
        bool withPayload;
        int change;
        std::vector<std::string> floats;
        float scaleAfterPulse;
    };
    const std::vector<Case> cases = {
        {"gain", true, true, 30, {".30"}, 0.9f}, {"loss", true, true, -5, {"/5"}, 0.9f},
        {"zero", true, true, 0, {}, 0.9f},       {"noPayload", true, false, 12, {}, 0.9f},
        {"offStage", false, true, 30, {}, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TopBarLayer* bar = makeBar(c.onStage);
        tf::RefPtr<TopBarLayer> keep(bar);
        frames(1);
        GameData* data = GameData::getInstance();
        data->setGoldNum(data->getGoldNum() + c.change, "GET_SCENE", "TEST");
        tf::NotificationCenter::getInstance()->postNotification(
            "gold_up", c.withPayload ? tf::Integer::create(c.change) : nullptr);
        EXPECT_EQ(bar->getGoldLabel()->getString(), std::to_string(data->getGoldNum()));
        EXPECT_EQ(floats(bar->getGoldBg(), bar->getGoldLabel()), c.floats);
        EXPECT_TRUE(floats(bar->getDiamondBg(), bar->getDiamondLabel()).empty());
        if (!c.onStage) continue;
        seconds(0.25f);
        EXPECT_FLOAT_EQ(bar->getGoldLabel()->getScale(), c.scaleAfterPulse);
        // The float sinks and fades for two seconds, then leaves.
        seconds(2.0f);
        EXPECT_TRUE(floats(bar->getGoldBg(), bar->getGoldLabel()).empty());
        bar->removeFromParent();
    }
}

TEST_F(TopBarTest, DiamondsAndLevelFollowTheirNotifications) {
    stageHome();
    TopBarLayer* bar = makeBar(true);
    frames(1);
    GameData::getInstance()->setDiamondNum(17, "GET_SCENE", "TEST");
    tf::NotificationCenter::getInstance()->postNotification("diamond_up", tf::Integer::create(-3));
    EXPECT_EQ(bar->getDiamondLabel()->getString(), "17");
    EXPECT_EQ(floats(bar->getDiamondBg(), bar->getDiamondLabel()), std::vector<std::string>{"/3"});

    LevelInfoManager* levels = LevelInfoManager::getInstance();
    ASSERT_GT(levels->getNextLevelTotalXP(), 1);
    levels->addLevelXPValue(1);
    tf::NotificationCenter::getInstance()->postNotification("level_up", tf::Integer::create(1));
    const float badge = bar->getLevlBg()->getContentSize().width;
    EXPECT_FLOAT_EQ(bar->getExpBar()->getContentSize().width,
                    TopBarLayer::expBarWidth(40.0f, badge - 40.0f, levels->getNextLevelCurrentXP(),
                                             levels->getNextLevelTotalXP()));
    EXPECT_GT(bar->getExpBar()->getContentSize().width, 40.0f);
    EXPECT_EQ(bar->getLevelLabel()->getString(), std::to_string(levels->getLevelNum()));
    EXPECT_EQ(floats(bar->getLevelIcon(), bar->getLevelLabel()), std::vector<std::string>{".1"});
}

TEST_F(TopBarTest, TheLevelDotRunsItsCallbackOnEveryTapUntilRemoved) {
    stageHome();
    TopBarLayer* bar = makeBar(true);
    frames(1);
    int calls = 0;
    bar->setLevelRedClickCallback([&] { ++calls; });
    tf::NotificationCenter::getInstance()->postNotification("level_add_red");
    ASSERT_NE(bar->getLevlBg()->getChildByName("levelRed"), nullptr);
    ASSERT_TRUE(m_harness->tapNode(bar->getLevlBg()));
    frames(1);
    EXPECT_EQ(bar->getLevlBg()->getChildByName("levelRed"), nullptr);
    ASSERT_TRUE(m_harness->tapNode(bar->getLevlBg()));
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(m_harness->runningScene()->getChildByName("level"), nullptr);
    tf::NotificationCenter::getInstance()->postNotification("level_remove_red");
    ASSERT_TRUE(m_harness->tapNode(bar->getLevlBg()));
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(m_harness->runningScene()->getChildByName("level"), nullptr);
}

TEST_F(TopBarTest, CountersOpenTheExchangeDialogUnlessAHookTakesTheTap) {
    stageHome();
    TopBarLayer* bar = makeBar(true);
    frames(1);
    bool taken = true;
    bar->setGoldCallback([&] { return taken; });
    ASSERT_TRUE(m_harness->tapNode(bar->getGoldBg()));
    frames(1);
    EXPECT_EQ(m_harness->runningScene()->getChildByName("purchase_gold"), nullptr);
    taken = false;
    ASSERT_TRUE(m_harness->tapNode(bar->getGoldBg()));
    frames(1);
    EXPECT_NE(m_harness->runningScene()->getChildByName("purchase_gold"), nullptr);
    // The open dialog blocks the bar below it.
    ASSERT_TRUE(m_harness->tapNode(bar->getDiamondBg()));
    frames(1);
    EXPECT_EQ(m_harness->runningScene()->getChildByName("purchase_diamond"), nullptr);
    m_harness->runningScene()->removeChildByName("purchase_gold");
    ASSERT_TRUE(m_harness->tapNode(bar->getDiamondBg()));
    frames(1);
    EXPECT_NE(m_harness->runningScene()->getChildByName("purchase_diamond"), nullptr);
}

TEST_F(TopBarTest, TheManagerFollowsTheLastPlainBarAndForgetsADestroyedOne) {
    stageHome();
    TopBarManager* manager = TopBarManager::getInstance();
    manager->setTopBarLayer(nullptr);
    EXPECT_EQ(manager->getGoldIconGlobalPos(), tf::Vec2());
    EXPECT_EQ(manager->getDiamondIconGlobalPos(), tf::Vec2());
    EXPECT_EQ(manager->getExpIconGlobalPos(), tf::Vec2());

    TopBarLayer* first = makeBar(true);
    frames(1);
    EXPECT_EQ(manager->getTopBarLayer(), first);
    const tf::Vec2 gold = manager->getGoldIconGlobalPos();
    EXPECT_NEAR(gold.x, 360.0f - first->getGoldBg()->getContentSize().width / 2 + 15.0f, 0.01f);
    EXPECT_NEAR(gold.y, 1280.0f - 35.0f, 0.01f);
    EXPECT_GT(manager->getDiamondIconGlobalPos().x, gold.x);
    EXPECT_LT(manager->getExpIconGlobalPos().x, gold.x);

    TopBarLayer* dialogBar = makeBar(true, true);
    frames(1);
    EXPECT_EQ(manager->getTopBarLayer(), first);

    TopBarLayer* second = makeBar(true);
    frames(1);
    EXPECT_EQ(manager->getTopBarLayer(), second);
    // Leaving the stage keeps the bar; destroying it forgets it.
    second->retain();
    second->removeFromParent();
    frames(1);
    EXPECT_EQ(manager->getTopBarLayer(), second);
    second->release();
    EXPECT_EQ(manager->getTopBarLayer(), nullptr);
    EXPECT_EQ(manager->getGoldIconGlobalPos(), tf::Vec2());
    dialogBar->removeFromParent();
}

}  // namespace
}  // namespace tftest
