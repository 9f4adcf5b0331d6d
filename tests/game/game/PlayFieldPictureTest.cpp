// The play field drawn by the real renderer with the shipped tile pictures, mid-run with a long tile held,
// saved for a look and checked where tiles and empty cells must be.
#include <memory>

#include "PlayFieldFixture.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/TextureCache.h"
#include "frame/DataDecode.h"
#include "support/PictureOf.h"

namespace {

constexpr int kFrameW = 432;
constexpr int kFrameH = 768;

class FieldPicture : public tftest::PlayField {
  protected:
    void SetUp() override {
        if (!tftest::OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        PlayField::SetUp();
        ASSERT_TRUE(m_gl.open(kFrameW, kFrameH));
        useShippedAssets();
        qor_InstallDataDecode();
        tf::SpriteFrameCache::getInstance()->removeSpriteFrameByName("block_black_long_press_top0.png");
        for (const char* atlas :
             {"img/block.plist", "img/block1.plist", "img/game.plist", "img/game_2.plist"})
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        ThemeManager::getInstance()->loadParticles();
    }
    void TearDown() override {
        if (!m_gl.isOpen()) return;
        m_layer = nullptr;
        m_harness.reset();
        tf::SpriteFrameCache::destroyInstance();
        tf::AnimationCache::destroyInstance();
        tf::TextureCache::destroyInstance();
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        m_gl.close();
        PlayField::TearDown();
    }
    static int brightness(uint32_t rgba) { return tftest::brightness(rgba); }
    // The pixel under a point in design space (720 x 1280, origin bottom-left).
    static uint32_t pixelAt(const tf::Image& image, const tf::Vec2& p) {
        const float scale = static_cast<float>(kFrameW) / 720.0f;
        return image.getPixel(static_cast<int>(p.x * scale), static_cast<int>(kFrameH - p.y * scale));
    }

    tftest::OffscreenGL m_gl;
};

TEST_F(FieldPicture, TilesLookLikeTilesMidRun) {
    SongManager* songs = SongManager::getInstance();
    SongModel* song = nullptr;
    for (int place = 0; place < songs->getSongCount() && !song; ++place) {
        // A song with a long tile, so the held look shows.
        SongModel* candidate = songs->getSongAt(place);
        if (candidate->getFullScore() > candidate->getTilesNum() + 20 && !candidate->getIsTrial())
            song = candidate;
    }
    ASSERT_NE(song, nullptr);
    songs->loadSong(song->getID());
    m_expected = tftest::expectedTileNotes(songs);
    m_harness = std::make_unique<tf::TestHarness>(tf::Size(720, 1280), tf::Size(kFrameW, kFrameH));
    m_harness->director()->setRenderer(m_gl.renderer());
    tf::Scene* scene = tf::Scene::create();
    scene->addChild(tf::LayerColor::create(tf::Color4B(255, 255, 255, 255)), -1);
    m_layer = BlocksLayer::create(720.0f, 1280.0f, 4, 4);
    scene->addChild(m_layer, 1);
    m_harness->runScene(scene);
    tftest::AutoPlayer player = autoplayer();
    ASSERT_TRUE(player.runUntil(
        [&] {
            return player.held() && player.held()->getPressedTop() &&
                   player.held()->getPressedTop()->getPositionY() > 200.0f;
        },
        60 * 120));
    // The held tile's top sparkles.
    EXPECT_NE(player.held()->getPressedTop()->getChildByName("press_particle"), nullptr);
    tf::Image image;
    ASSERT_TRUE(m_gl.renderer()->readPixels(image));
    tftest::saveShot(image, "play_field");

    // The next short tile is dark, an empty cell beside it is white, the held tile's pressed part is lit.
    BlockRow* next = m_layer->getNextBlockForPlay(false);
    for (BlockRow* row : m_layer->getBlockRows()) {
        if (row->getIsPlayed() || row->getBlockType() != BLOCK_TYPE_NOTE || row->getPositionY() > 1000.0f)
            continue;
        for (int col = 0; col < 4; ++col) {
            BlockNode* tile = row->getBlock(col);
            if (!tile || tile->getIsLongTile()) continue;
            const tf::Vec2 centre = centreOf(tile);
            if (centre.y < 20.0f || centre.y > 1260.0f) continue;
            EXPECT_LT(brightness(pixelAt(image, centre)), 3 * 90)
                << "tile of row " << row->getBlockRowIndex();
            const tf::Vec2 empty((static_cast<float>((col + 2) % 4) + 0.5f) * 180.0f, centre.y);
            if (!row->hasBlockCol((col + 2) % 4)) {
                EXPECT_GT(brightness(pixelAt(image, empty)), 3 * 200)
                    << "empty cell of row " << row->getBlockRowIndex();
            }
        }
    }
    (void)next;
    BlockNode* held = player.held();
    // Off the tile's middle line and its light spots.
    const tf::Vec2 pressed =
        held->convertToWorldSpace(tf::Vec2(40.0f, held->getPressedTop()->getPositionY() / 2.0f));
    const tf::Vec2 unpressed =
        held->convertToWorldSpace(tf::Vec2(40.0f, held->getContentSize().height - 40.0f));
    if (unpressed.y < 1270.0f) {
        EXPECT_LT(brightness(pixelAt(image, unpressed)), 3 * 110) << "long tile above the finger";
    }
    EXPECT_NE(pixelAt(image, pressed) >> 8, pixelAt(image, unpressed) >> 8)
        << "pressed part of the long tile";

    // Held to its top, the tile shows its points in the score digits over the scene.
    tf::RefPtr<BlockNode> keep(held);
    ASSERT_TRUE(player.runUntil([&] { return keep->getHoldCompleted(); }, 60 * 5));
    const std::string points = "/" + std::to_string(keep->getScore());
    EXPECT_EQ(keep->getScore(), 1 + keep->getTilesCount());
    EXPECT_NE(m_harness->findLabelWithText(points), nullptr) << points;
}

}  // namespace
