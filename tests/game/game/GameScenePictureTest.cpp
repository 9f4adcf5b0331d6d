// The playing scene drawn by the real renderer with the shipped pictures: at the start tile, mid-run with a
// long tile held, in the bonus round and under the relive offer. Each picture is saved for a look and
// checked where the head-up display must show.
#include <cstdlib>

#include "ScenePlayFixture.h"
#include "support/OffscreenGL.h"

namespace {

using tftest::AutoPlayer;
using tftest::ScenePlay;

constexpr int kFrameW = 432;
constexpr int kFrameH = 768;
constexpr int kLongSongId = 8;

class ScenePicture : public ScenePlay {
  protected:
    void SetUp() override {
        if (!tftest::OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        ScenePlay::SetUp();
        ASSERT_TRUE(m_gl.open(kFrameW, kFrameH));
        m_frameSize = tf::Size(kFrameW, kFrameH);
        m_pictureRenderer = m_gl.renderer();
    }
    void TearDown() override {
        if (!m_gl.isOpen()) return;
        ScenePlay::TearDown();
        m_gl.close();
    }
    // Saves the last frame as name.png in the screenshot folder and gives it.
    tf::Image shot(const std::string& name) {
        tf::Image image;
        EXPECT_TRUE(m_gl.renderer()->readPixels(image));
        const char* out = std::getenv("TF_SCREENSHOT_DIR");
        const std::string path = std::string(out ? out : ".") + "/" + name + ".png";
        EXPECT_TRUE(image.saveToPNG(path)) << path;
        return image;
    }
    static int brightness(uint32_t rgba) {
        return static_cast<int>(((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
    }
    // The pixel under a point in design space (720 x 1280, origin bottom-left).
    static uint32_t pixelAt(const tf::Image& image, const tf::Vec2& p) {
        const float scale = static_cast<float>(kFrameW) / 720.0f;
        return image.getPixel(static_cast<int>(p.x * scale), static_cast<int>(kFrameH - 1 - p.y * scale));
    }
    // Whether some pixel of the node's box differs from the colour just outside its left edge.
    static bool drawsSomething(const tf::Image& image, tf::Node* node) {
        if (!node) return false;
        const tf::Vec2 a = node->convertToWorldSpace(tf::Vec2(0, 0));
        const tf::Vec2 b =
            node->convertToWorldSpace(tf::Vec2(node->getContentSize().width, node->getContentSize().height));
        int differing = 0;
        const uint32_t outside = pixelAt(image, tf::Vec2(std::max(a.x - 8.0f, 0.0f), (a.y + b.y) / 2));
        for (float x = a.x + 2; x < b.x - 2; x += 4)
            for (float y = a.y + 2; y < b.y - 2; y += 4)
                if (std::abs(brightness(pixelAt(image, tf::Vec2(x, y))) - brightness(outside)) > 60)
                    ++differing;
        return differing > 0;
    }

    tftest::OffscreenGL m_gl;
};

TEST_F(ScenePicture, TheStartTileUnderTheScoreWithTheSongCard) {
    GameScene* scene = startSong(kLongSongId);
    ASSERT_NE(scene, nullptr);
    frames(30);
    const tf::Image image = shot("scene_start");
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_TRUE(drawsSomething(image, scene->getBackBtn()));
    // The start tile is dark on the lighter background.
    BlockRow* start = scene->getBlocksLayer()->getNextBlockForPlay(true);
    ASSERT_NE(start, nullptr);
    for (int col = 0; col < 4; ++col) {
        if (BlockNode* tile = start->getBlock(col)) {
            const tf::Vec2 centre = tile->convertToWorldSpace(
                tf::Vec2(tile->getContentSize().width / 2, tile->getContentSize().height * 0.8f));
            EXPECT_LT(brightness(pixelAt(image, centre)), 3 * 110);
        }
    }
}

TEST_F(ScenePicture, MidRunWithALongTileHeld) {
    GameScene* scene = startSong(kLongSongId);
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    ASSERT_TRUE(playUntil(player, [&] {
        return player.held() && player.held()->getPressedTop() &&
               player.held()->getPressedTop()->getPositionY() > 150.0f;
    }));
    const tf::Image image = shot("scene_long_tile");
    EXPECT_TRUE(drawsSomething(image, scene->getScoreLabel()));
    EXPECT_GT(scene->getScore(), 0);
}

TEST_F(ScenePicture, TheBonusRoundWithItsCounters) {
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    BlocksLayer* field = scene->getBlocksLayer();
    AutoPlayer player(*m_harness, field);
    ASSERT_TRUE(playUntil(player, [&] { return field->getGameMode() == GAME_MODE_BONUS; }));
    ASSERT_TRUE(playUntil(player, [&] { return scene->getGoldPicked() + scene->getDiamondsPicked() >= 3; }));
    frames(20);
    const tf::Image image = shot("scene_bonus");
    EXPECT_TRUE(drawsSomething(image, scene->getGoldCounter()));
    EXPECT_TRUE(drawsSomething(image, scene->getDiamondCounter()));
}

TEST_F(ScenePicture, TheReliveOfferOverTheFailedRun) {
    GameData::getInstance()->setDiamondNum(20, "TEST", "TEST");
    GameScene* scene = startSong();
    ASSERT_NE(scene, nullptr);
    AutoPlayer player(*m_harness, scene->getBlocksLayer());
    playThenMiss(scene, player, 10);
    ASSERT_TRUE(waitUntil([&] { return reliveDialog() != nullptr; }));
    frames(30);
    const tf::Image image = shot("scene_relive");
    GameReliveDialog* dialog = reliveDialog();
    EXPECT_TRUE(drawsSomething(image, dialog->getVideoBtn()));
    EXPECT_TRUE(drawsSomething(image, dialog->getDiamondBtn()));
    EXPECT_TRUE(drawsSomething(image, dialog->getCounter()));
}

}  // namespace
