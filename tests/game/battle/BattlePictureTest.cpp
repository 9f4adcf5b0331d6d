// The battle tab drawn by the real renderer with the shipped pictures: the offline toast over the card, the
// matching overlay while it searches and once the computer opponent shows, and the battle it opens: the
// countdown, the board mid-song under the two score boards, and the win effect. Each picture is saved for a
// look and checked where something must show.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/AIManager.h"
#include "battle/BattleItem.h"
#include "battle/BattleLoadingLayer.h"
#include "battle/ChallengeLayer.h"
#include "battle/MultiplayerGameScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "frame/MySprite.h"
#include "game/game/AutoPlayer.h"
#include "game/home/HomeFixture.h"
#include "support/OffscreenGL.h"

namespace tftest {
namespace {

class BattlePicture : public HomeTest {
  protected:
    void open() {
        if (!OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        ASSERT_TRUE(m_gl.open(432, 768));
        m_frameSize = tf::Size(432.0f, 768.0f);
        m_pictureRenderer = m_gl.renderer();
        stageHome();
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
        GameConfig::setDesignDeviceSize(tf::Size(720.0f, 1280.0f));
        GameConfig::getInstance();
        GameConfig::adpativeScreen();
        AIManager::destroyInstance();
        m_assets->write(
            AIManager::kPlayerList,
            "{\"player_list\": [{\"name\":\"TilesSanne\",\"avatar\":\"img/avatar/avatar_04.png\"}]}");
        SignInManager::getInstance()->signIn();
        m_home = runHome();
        ASSERT_NE(m_home, nullptr);
        m_harness->tap(tabPoint(m_home->getTabBar(), 2));
        seconds(0.5f);
    }
    void TearDown() override {
        AIManager::destroyInstance();
        MultiplayerServicePlatform::destroyInstance();
        HomeTest::TearDown();
        m_gl.close();
    }
    tf::Image shot(const std::string& name) {
        tf::Image image;
        EXPECT_TRUE(m_gl.renderer()->readPixels(image));
        const char* out = std::getenv("TF_SCREENSHOT_DIR");
        const std::string path = std::string(out ? out : ".") + "/" + name + ".png";
        EXPECT_TRUE(image.saveToPNG(path)) << path;
        return image;
    }
    // The sum of red, green and blue under a design point (origin bottom-left).
    int brightnessAt(const tf::Image& image, const tf::Vec2& p) const {
        const float scale = 432.0f / tf::Director::getInstance()->getWinSize().width;
        const uint32_t rgba =
            image.getPixel(static_cast<int>(p.x * scale), static_cast<int>(767.0f - p.y * scale));
        return static_cast<int>(((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
    }
    void pressStart() {
        MySprite* start = m_home->getChallengeLayer()->getBattleItem()->getStartButton();
        ASSERT_NE(start, nullptr);
        const tf::Size s = start->getContentSize();
        m_harness->tap(start->convertToWorldSpace(tf::Vec2(s.width / 2, s.height / 2)));
    }
    OffscreenGL m_gl;
    HomeScene* m_home = nullptr;
};

TEST_F(BattlePicture, TheOfflineToastOverTheCard) {
    open();
    if (IsSkipped()) return;
    settings().networkConnected = false;
    pressStart();
    seconds(0.5f);
    tf::Node* toast = m_home->getChallengeLayer()->getChildByName(ChallengeLayer::kNetErrorName);
    ASSERT_NE(toast, nullptr);
    shot("battle_toast");
}

TEST_F(BattlePicture, TheMatchingOverlaySearchingThenWithItsOpponent) {
    open();
    if (IsSkipped()) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const tf::Vec2 startPoint(win.width * 0.3f, win.height * 0.2f);
    const int startBefore = brightnessAt(shot("battle_card"), startPoint);
    pressStart();
    seconds(1.5f);
    ASSERT_NE(m_home->getChildByName(ChallengeLayer::kMatchingName), nullptr);
    const tf::Image searching = shot("battle_matching_searching");
    EXPECT_LT(brightnessAt(searching, startPoint), startBefore) << "the card is dimmed under the overlay";
    seconds(7.5f);
    auto* overlay = dynamic_cast<BattleLoadingLayer*>(m_home->getChildByName(ChallengeLayer::kMatchingName));
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isOpponentFound());
    const tf::Image found = shot("battle_matching_opponent");
    EXPECT_GT(brightnessAt(found, tf::Vec2(win.width * 0.5f, win.height * 0.408f)), 60)
        << "the opponent's avatar shows in its frame";
}

TEST_F(BattlePicture, TheBattleCountdownMidSongAndWin) {
    open();
    if (IsSkipped()) return;
    // The pick: slot 0, win times, the lowest band, its lowest score (31); then song place 1.
    m_random.queueInts({0, 5, 0, 0, 1});
    pressStart();
    ASSERT_TRUE(
        waitUntil([&] { return dynamic_cast<MultiplayerGameScene*>(m_harness->runningScene()); }, 60 * 13));
    tf::RefPtr<MultiplayerGameScene> battle(dynamic_cast<MultiplayerGameScene*>(m_harness->runningScene()));
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    seconds(0.7f);
    ASSERT_NE(battle->getCountdownSprite(), nullptr);
    const tf::Image countdown = shot("battle_countdown");
    EXPECT_GT(brightnessAt(countdown, tf::Vec2(0.5f * win.width, 0.5f * win.height)), 300)
        << "the first count stands bright in the middle";

    AutoPlayer player(*m_harness, battle->getBlocksLayer());
    player.tapLine = 0.25f;  // below the win area that comes later
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getBlocksLayer()->getIsStarted(); }, 60 * 5));
    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getOpponentScore() >= 8; }, 60 * 10));
    const tf::Image midSong = shot("battle_mid_song");
    // The score boards: the bright digits of both scores on their dark wells.
    int digits = 0;
    for (float x : {0.222f, 0.778f}) {
        int brightest = 0;
        for (float dx = -60.0f; dx <= 60.0f; dx += 4.0f)
            brightest =
                std::max(brightest, brightnessAt(midSong, tf::Vec2(x * win.width + dx, 0.953f * win.height)));
        EXPECT_GT(brightest, 300) << "a score shows on the board at " << x;
        ++digits;
    }
    EXPECT_EQ(digits, 2);

    ASSERT_TRUE(playUntil(
        player, [&] { return battle->getChildByName(MultiplayerGameScene::kWinAreaName) != nullptr; },
        60 * 60));
    playUntil(
        player, [] { return false; }, 40);
    const tf::Image won = shot("battle_win");
    EXPECT_GT(brightnessAt(won, tf::Vec2(0.5f * win.width, 0.69f * win.height + 40.0f)), 300)
        << "the gold crown of the win logo";
}

}  // namespace
}  // namespace tftest
