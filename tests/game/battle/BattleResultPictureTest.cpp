// The battle result drawn by the real renderer with the shipped pictures, won and lost: each picture is
// saved for a look and checked where the crown, the win armature or the lost emblem must show.
#include <string>

#include "engine/nodes/Armature.h"
#include "game/battle/BattleResultFixture.h"
#include "support/PictureOf.h"

namespace tftest {
namespace {

class BattleResultPicture : public PictureOf<BattleResultTest> {
  protected:
    void SetUp() override {
        PictureOf<BattleResultTest>::SetUp();
        if (IsSkipped()) return;
        GameConfig::setDesignDeviceSize(tf::Size(720.0f, 1280.0f));
        GameConfig::getInstance();
        GameConfig::adpativeScreen();
    }
};

TEST_F(BattleResultPicture, AWonAndALostResult) {
    const struct {
        const char* name;
        int mine, theirs;
        bool win;
    } cases[] = {{"battle_result_won", 48, 41, true}, {"battle_result_lost", 23, 41, false}};
    int checked = 0;
    for (const auto& c : cases) {
        GameData* data = GameData::getInstance();
        data->setBattleTotalTimes(7);
        data->setBattleWinTimes(4);
        data->setBattlePointsSec(120);
        MultiplayerGameOverScene* scene = openResult(true, c.mine, c.theirs);
        ASSERT_NE(scene, nullptr) << c.name;
        m_random.queueInts({c.win ? 2 : 8});  // a diamond card with the win, a gift with the loss
        seconds(4.5f);
        ASSERT_EQ(scene->getIsWin(), c.win) << c.name;
        const tf::Image image = shot(c.name);
        EXPECT_TRUE(drawsSomething(image, scene->getCrown())) << c.name << ": the crown shows";
        EXPECT_TRUE(drawsSomething(image, scene->getRewardPanel())) << c.name << ": the reward panel shows";
        EXPECT_TRUE(drawsSomething(image, scene->getVideoCard())) << c.name << ": the video card shows";
        EXPECT_TRUE(drawsSomething(image, scene->getHomeButton())) << c.name << ": the home button shows";
        tf::Node* mark = c.win ? scene->getChildByName(MultiplayerGameOverScene::kWinArmatureName)
                               : scene->getChildByName(MultiplayerGameOverScene::kLostPicture);
        ASSERT_NE(mark, nullptr) << c.name;
        const tf::Vec2 at = mark->getPosition();
        EXPECT_GT(brightness(pixelAt(image, at)), 200) << c.name << ": the emblem shows at its centre";
        tf::Director::getInstance()->popScene();
        frames(2);
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace tftest
