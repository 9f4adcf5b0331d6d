// The fading skins' song tiles: which tiles fade, the particle cache read once wherever they are made, the
// outlines, particles and burst of each skin, and a whole song played under each fading skin.
#include "PlayFieldFixture.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/DataDecode.h"
#include "game/BlockRow.h"
#include "game/FadeBlockNode.h"
#include "game/SpecialBlockNodeDataManager.h"

namespace {

using tftest::AutoPlayer;
using tftest::PlayField;

class FadeTiles : public PlayField {
  protected:
    void useFadeAssets() {
        useShippedAssets();
        qor_InstallDataDecode();
        GameData::getInstance()->setBlockUnitWidth(180.0f);
        GameData::getInstance()->setBlockUnitHeight(320.0f);
        GameData::getInstance()->setBlockMoveSpeed(320.0f);
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/fadeblock.plist");
        m_harness = std::make_unique<tf::TestHarness>();
        m_harness->runScene(tf::Scene::create());
    }
    void TearDown() override {
        tf::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("img/fadeblock.plist");
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        PlayField::TearDown();
    }
    BlockNode* tile(float length, THEME_TYPE theme) {
        ThemeManager::getInstance()->setCurrentThemeType(theme, false);
        tf::RefPtr<SongNoteModel> n = tf::adoptRef(SongNoteModel::create("c1[K]"));
        n->setTileLength(length);
        BlockNode* made = BlockNode::create(n.get(), {}, BLOCK_TYPE_NOTE);
        if (made) m_harness->runningScene()->addChild(made);
        return made;
    }
    static int particlesNamed(tf::Node* node, const std::string& name) {
        int found = 0;
        if (!node) return 0;
        for (tf::Node* child : node->getChildren())
            found += dynamic_cast<tf::ParticleSystem*>(child) && (name.empty() || child->getName() == name);
        return found;
    }
};

TEST_F(FadeTiles, OnlySongTilesUnderTheFadingSkinsFadeAndTheCacheIsReadOnce) {
    useFadeAssets();
    SpecialBlockNodeDataManager* cache = SpecialBlockNodeDataManager::getInstance();
    struct Case {
        THEME_TYPE theme;
        bool fades;
    } cases[] = {{THEME_BLACK, false}, {THEME_LITTLESTARB, false}, {THEME_FADE0, false},  {THEME_FADE1, true},
                 {THEME_FADE2, true},  {THEME_FADE3, true},        {THEME_XMASNEW, false}};
    for (const Case& c : cases) {
        for (float length : {1.0f, 2.0f}) {
            BlockNode* made = tile(length, c.theme);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(dynamic_cast<FadeBlockNode*>(made) != nullptr, c.fades) << c.theme << " " << length;
        }
        ThemeManager::getInstance()->setCurrentThemeType(c.theme, false);
        for (BLOCK_TYPE other : {BLOCK_TYPE_GOLD, BLOCK_TYPE_START, BLOCK_TYPE_ERROR})
            EXPECT_EQ(dynamic_cast<FadeBlockNode*>(BlockNode::create(other)), nullptr) << c.theme;
        // Nothing is read before the first fading tile; once, however many follow.
        EXPECT_EQ(cache->getLoadCount(), c.theme >= THEME_FADE1 || cache->getIsLoaded() ? 1 : 0) << c.theme;
    }
    EXPECT_EQ(cache->getLoadCount(), 1);
    EXPECT_FALSE(cache->getFade1ShortTileVM_0().empty());
    EXPECT_NE(cache->getFade1TailFrame(), nullptr);
    EXPECT_NE(cache->getFade2LongTileFrame(), nullptr);
    EXPECT_TRUE(tf::ArmatureDataManager::getInstance()->isArmatureFileAdded(
        "img/special_song/fade/ani/fade2_short_1/changjing2duankuai2.ExportJson"));
}

TEST_F(FadeTiles, FirstFadingSkinOutlinesTheTileAndBurstsOnATap) {
    useFadeAssets();
    auto* shortTile = dynamic_cast<FadeBlockNode*>(tile(1.0f, THEME_FADE1));
    ASSERT_NE(shortTile, nullptr);
    ASSERT_NE(shortTile->getTileOutline(), nullptr);
    EXPECT_FLOAT_EQ(shortTile->getTileOutline()->getContentSize().width, 180.0f + 56.0f);
    EXPECT_FLOAT_EQ(shortTile->getTileOutline()->getContentSize().height, 320.0f + 56.0f);
    EXPECT_FLOAT_EQ(shortTile->getTileOutline()->getPositionY(), -28.0f);
    EXPECT_EQ(particlesNamed(shortTile, ""), 0);
    shortTile->TouchBeginImp(tf::Vec2(90.0f, 160.0f));
    EXPECT_EQ(particlesNamed(shortTile, ""), 2);
    EXPECT_FALSE(shortTile->getPressPicture()->isVisible());
    m_harness->stepSeconds(0.2f);
    EXPECT_EQ(shortTile->getPicture()->getOpacity(), 0);
    EXPECT_EQ(shortTile->getTileOutline()->getOpacity(), 0);

    auto* longTile = dynamic_cast<FadeBlockNode*>(tile(2.0f, THEME_FADE1));
    ASSERT_NE(longTile, nullptr);
    EXPECT_EQ(particlesNamed(longTile, "tail_particle"), 1);
    longTile->TouchBeginImp(tf::Vec2(90.0f, 40.0f));
    ASSERT_NE(longTile->getPressOutline(), nullptr);
    EXPECT_EQ(particlesNamed(longTile->getPressedTop(), "press_particle"), 1);
    const float before = longTile->getPressOutline()->getContentSize().height;
    EXPECT_FLOAT_EQ(before,
                    longTile->getPressedTop()->getPositionY() + longTile->getPressedTopHeight() + 120.0f);
    m_harness->stepSeconds(0.3f);
    // The press outline grows with the rising bar; the end of the hold fades the outlines and drops the
    // tail.
    EXPECT_GT(longTile->getPressOutline()->getContentSize().height, before);
    EXPECT_EQ(particlesNamed(longTile, "tail_particle"), 1);
    ASSERT_TRUE(m_harness->stepUntil([&] { return longTile->getHoldCompleted(); }, 60 * 5));
    EXPECT_EQ(particlesNamed(longTile, "tail_particle"), 0);
    m_harness->stepSeconds(0.2f);
    EXPECT_EQ(longTile->getPressOutline()->getOpacity(), 0);
    EXPECT_EQ(longTile->getTileOutline()->getOpacity(), 0);
}

TEST_F(FadeTiles, ASkinChangeDropsTheOutlineAndLaterSkinsTakeTheirOwnEffects) {
    useFadeAssets();
    auto* laterTile = dynamic_cast<FadeBlockNode*>(tile(1.0f, THEME_FADE2));
    auto* shortTile = dynamic_cast<FadeBlockNode*>(tile(1.0f, THEME_FADE1));
    ASSERT_NE(shortTile, nullptr);
    ASSERT_NE(laterTile, nullptr);
    EXPECT_EQ(laterTile->getTileOutline(), nullptr);
    ASSERT_NE(shortTile->getTileOutline(), nullptr);
    ThemeManager::getInstance()->setCurrentThemeType(THEME_FADE2, false);
    EXPECT_EQ(shortTile->getTileOutline(), nullptr);

    // The second skin: a burst armature on the running scene, removed when it completes, and one particle.
    shortTile->TouchBeginImp(tf::Vec2(90.0f, 160.0f));
    EXPECT_EQ(particlesNamed(shortTile, ""), 1);
    auto bursts = [this] {
        int found = 0;
        for (tf::Node* child : m_harness->runningScene()->getChildren())
            if (auto* armature = dynamic_cast<tf::Armature*>(child))
                found += armature->getArmatureName() == "changjing2duankuai2";
        return found;
    };
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(m_harness->stepUntil([&] { return bursts() == 0; }, 60 * 5));

    // The third skin: the press picture grows to the tile and fades with the tile picture.
    auto* lastTile = dynamic_cast<FadeBlockNode*>(tile(1.0f, THEME_FADE3));
    ASSERT_NE(lastTile, nullptr);
    lastTile->TouchBeginImp(tf::Vec2(90.0f, 160.0f));
    EXPECT_TRUE(lastTile->getPressPicture()->isVisible());
    m_harness->stepSeconds(0.6f);
    EXPECT_EQ(lastTile->getPicture()->getOpacity(), 0);
    EXPECT_EQ(lastTile->getPressPicture()->getOpacity(), 0);
    EXPECT_EQ(particlesNamed(lastTile, ""), 0);
}

TEST_F(FadeTiles, AWholeSongPlaysOnFadingTilesUnderEachFadingSkin) {
    for (THEME_TYPE theme : {THEME_FADE1, THEME_FADE2, THEME_FADE3}) {
        useSong("c1[K],d1[K],e1[L],f1[L],g1[K],a1[K],b1[K],c2[K]");
        ThemeManager::getInstance()->setCurrentThemeType(theme, false);
        m_gameOvers = 0;
        m_errors = 0;
        BlocksLayer* layer = start(2);
        int fading = 0;
        for (BlockRow* row : layer->getBlockRows())
            for (int col = 0; col < 4; ++col)
                fading += dynamic_cast<FadeBlockNode*>(row->getBlock(col)) != nullptr;
        EXPECT_GT(fading, 0) << theme;
        AutoPlayer player = autoplayer();
        ASSERT_TRUE(player.runUntil([&] { return layer->getGameMode() != GAME_MODE_NORMAL; }, 60 * 30))
            << theme;
        EXPECT_EQ(m_errors, 0) << theme;
        EXPECT_EQ(layer->getCurPlayedBlockCount(), 8) << theme;
        EXPECT_EQ(SpecialBlockNodeDataManager::getInstance()->getLoadCount(), 1) << theme;
        m_layer = nullptr;
        m_harness.reset();
    }
}

}  // namespace
