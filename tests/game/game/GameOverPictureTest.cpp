// The result screen drawn by the real renderer with the shipped pictures after a failed run, a one-star
// run, a three-crown run and a level-up. Each picture is saved for a look and probed where it must show.
#include "ResultFixture.h"
#include "support/PictureOf.h"
#include "home/ResultScreenLinks.h"

namespace {

using tftest::ResultPlay;

class ResultPicture : public tftest::PictureOf<ResultPlay> {
  protected:
    // The run's result with the real top bar, once the count-up, the marks and the buttons have settled.
    GameOverScene* settle(const Run& run) {
        playedBefore();
        installResultScreenLinks();
        GameOverScene* scene = showResult(run);
        if (!scene || !countUpDone(scene)) return nullptr;
        seconds(2.0f);
        return scene;
    }
    void expectCommonParts(const tf::Image& image, GameOverScene* scene) {
        EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
        EXPECT_TRUE(drawsSomething(image, scene->getNextBtn()));
        EXPECT_TRUE(drawsSomething(image, scene->getHomeBtn()));
        EXPECT_TRUE(drawsSomething(image, scene->getReplayBtn()));
        ASSERT_FALSE(scene->getRewardPills().empty());
        for (tf::Node* pill : scene->getRewardPills()) EXPECT_TRUE(drawsSomething(image, pill));
    }
};

TEST_F(ResultPicture, AFailedRun) {
    Run run;
    run.score = 3;
    run.tiles = 3;
    run.crownNum = 0;
    run.gold = 0;
    run.experience = 2;
    GameOverScene* scene = settle(run);
    ASSERT_NE(scene, nullptr);
    const tf::Image image = shot("result_failed");
    expectCommonParts(image, scene);
    EXPECT_TRUE(scene->getCrownNodes().empty());
}

TEST_F(ResultPicture, AOneStarRun) {
    Run run;
    run.score = 5;
    run.tiles = 5;
    run.crownNum = 1;
    run.gold = 5;
    run.experience = 10;
    GameOverScene* scene = settle(run);
    ASSERT_NE(scene, nullptr);
    const tf::Image image = shot("result_one_star");
    expectCommonParts(image, scene);
}

TEST_F(ResultPicture, AThreeCrownRunWithANewBest) {
    Run run;
    run.score = 236;
    run.tiles = 36;
    run.crownNum = 6;
    run.gold = 30;
    run.diamonds = 3;
    run.experience = 60;
    run.newRecord = true;
    GameOverScene* scene = settle(run);
    ASSERT_NE(scene, nullptr);
    const tf::Image image = shot("result_three_crowns");
    expectCommonParts(image, scene);
    EXPECT_TRUE(drawsSomething(image, scene->getBestBadge()));
    EXPECT_EQ(scene->getRewardPills().size(), 3u);
}

TEST_F(ResultPicture, ALevelUp) {
    Run run;
    run.score = 24;
    run.tiles = 24;
    run.crownNum = 2;
    run.gold = 10;
    run.experience = 90;
    run.levelUp = true;
    GameOverScene* scene = settle(run);
    ASSERT_NE(scene, nullptr);
    const tf::Image image = shot("result_level_up");
    expectCommonParts(image, scene);
    EXPECT_TRUE(drawsSomething(image, scene->getTopBar()));
}

}  // namespace
