// Tiles and rows on their own: sizes from the tile length, light spots, the touch area by kind, the row's
// slots, played state, edge rule and key presses.
#include "PlayFieldFixture.h"
#include "engine/nodes/Armature.h"
#include "engine/actions/Animate.h"
#include "engine/render/AnimationCache.h"
#include "frame/MySprite.h"

namespace {

using tftest::PlayField;

class Blocks : public PlayField {
  protected:
    void SetUp() override {
        PlayField::SetUp();
        GameData::getInstance()->setBlockUnitWidth(180.0f);
        GameData::getInstance()->setBlockUnitHeight(320.0f);
        GameData::getInstance()->setBlockMoveSpeed(320.0f);
    }
    tf::RefPtr<SongNoteModel> note(const std::string& token) {
        tf::RefPtr<SongNoteModel> made = tf::adoptRef(SongNoteModel::create(token));
        return made;
    }
};

TEST_F(Blocks, TileHeightIsTheCeilingOfTheTileLength) {
    struct Case {
        float length;
        int cells;
    } cases[] = {{0.5f, 1}, {1.0f, 1}, {2.0f, 2}, {2.3f, 3}};
    for (const Case& c : cases) {
        tf::RefPtr<SongNoteModel> n = note("c1[L]");
        n->setTileLength(c.length);
        BlockNode* tile = BlockNode::create(n.get(), {}, BLOCK_TYPE_NOTE);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getTilesCount(), c.cells) << c.length;
        EXPECT_EQ(tile->getIsLongTile(), c.cells > 1) << c.length;
        EXPECT_FLOAT_EQ(tile->getContentSize().height, 320.0f * static_cast<float>(c.cells)) << c.length;
        EXPECT_EQ(tile->getSegments().size(), static_cast<size_t>(c.cells > 1 ? c.cells : 0)) << c.length;
    }
}

TEST_F(Blocks, LightSpotsStandAtTheirBeatAndEmptyAccompanimentIsDropped) {
    tf::RefPtr<SongNoteModel> main = note("c1[J]");
    main->setNoteBeats(4);
    main->setTileLength(2.0f);
    tf::RefPtr<SongNoteModel> x = note("e1[L]");
    tf::RefPtr<SongNoteModel> rest = tf::adoptRef(SongNoteModel::createEmpty(1));
    tf::RefPtr<SongNoteModel> y = note("g1[L]");
    for (SongNoteModel* n : {x.get(), rest.get(), y.get()}) n->setNoteBeats(1);
    BlockNode* tile = BlockNode::create(main.get(), {x.get(), rest.get(), y.get()}, BLOCK_TYPE_NOTE);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->getLightSpots().size(), 1u);
    EXPECT_FLOAT_EQ(tile->getLightSpots()[0]->getPositionY(), tile->getContentSize().height / 2.0f);
    EXPECT_EQ(tile->getSecondNotes(), (std::vector<SongNoteModel*>{x.get(), y.get()}));

    BlockNode* single = BlockNode::create(main.get(), {x.get()}, BLOCK_TYPE_NOTE);
    EXPECT_TRUE(single->getLightSpots().empty());
}

TEST_F(Blocks, TouchAreaReachesBeyondSongTilesOnly) {
    struct Case {
        BLOCK_TYPE kind;
        tf::Vec2 point;
        bool inside;
    } cases[] = {
        {BLOCK_TYPE_NOTE, {-45.0f, 160.0f}, true},  // a quarter cell left
        {BLOCK_TYPE_NOTE, {-46.0f, 160.0f}, false},
        {BLOCK_TYPE_NOTE, {90.0f, -160.0f}, true},  // half a cell below
        {BLOCK_TYPE_NOTE, {90.0f, 480.0f}, true},   // half a cell above
        {BLOCK_TYPE_NOTE, {90.0f, 481.0f}, false},
        {BLOCK_TYPE_GOLD, {-45.0f, 160.0f}, false},
        {BLOCK_TYPE_GOLD, {90.0f, 160.0f}, true},
        {BLOCK_TYPE_START, {90.0f, -1.0f}, false},
        {BLOCK_TYPE_MULTI_NOTE, {90.0f, 800.0f}, true},
        {BLOCK_TYPE_MULTI_NOTE, {-1.0f, 100.0f}, false},
        {BLOCK_TYPE_GUIDE_SHORT, {-45.0f, -160.0f}, true},
    };
    for (const Case& c : cases) {
        BlockNode* tile = BlockNode::create(c.kind);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->isInTouchArea(c.point, tile), c.inside)
            << "kind " << c.kind << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(Blocks, RowIsPlayedWhenEveryTileIsAndRedTilesTakeNoSlot) {
    BlockRow* row = BlockRow::create(BLOCK_TYPE_NOTE);
    row->setContentSize(tf::Size(180.0f, 320.0f));
    EXPECT_TRUE(row->getIsPlayed());
    BlockNode* left = BlockNode::create(BLOCK_TYPE_GOLD);
    left->setColIndex(1);
    BlockNode* right = BlockNode::create(BLOCK_TYPE_GOLD);
    right->setColIndex(3);
    row->addBlock(left);
    row->addBlock(right);
    BlockNode* red = BlockNode::create(BLOCK_TYPE_ERROR);
    red->setColIndex(2);
    row->addBlock(red);
    EXPECT_FLOAT_EQ(row->getBlocksCount(), 2.0f);
    EXPECT_FALSE(row->hasBlockCol(2));
    EXPECT_FLOAT_EQ(right->getPositionX(), 540.0f);

    struct Edge {
        float x;
        bool onTile;
    } edges[] = {{180.0f, true},  {360.0f, true}, {361.0f, false},
                 {179.0f, false}, {540.0f, true}, {720.0f, true}};
    for (const Edge& e : edges) EXPECT_EQ(row->isLocationOnNodes(e.x), e.onTile) << e.x;

    left->TouchBeginImp(tf::Vec2(90.0f, 0.0f));
    EXPECT_FALSE(row->getIsPlayed());
    EXPECT_FALSE(row->pressKeyOnCol(1));  // already played
    EXPECT_FALSE(row->pressKeyOnCol(0));  // empty
    EXPECT_FALSE(row->pressKeyOnCol(4));  // outside
    row->autoPress();
    EXPECT_TRUE(right->getIsPlayed());
    EXPECT_TRUE(row->getIsPlayed());
}

TEST_F(Blocks, RedTileAddedToATallRowFillsItsHeight) {
    BlockRow* row = BlockRow::create(BLOCK_TYPE_NOTE);
    row->setContentSize(tf::Size(180.0f, 960.0f));
    BlockNode* red = BlockNode::create(BLOCK_TYPE_ERROR);
    red->setColIndex(0);
    row->addBlock(red);
    EXPECT_FLOAT_EQ(red->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(red->getContentSize().height, 960.0f);
}

TEST_F(Blocks, SkinChangeRedrawsSongTilesWhenTheNewPictureIsKnown) {
    tftest::addFixtureFrame("block_black.png", 100, 200);
    tftest::addFixtureFrame("block_pink.png", 100, 200);
    tf::RefPtr<SongNoteModel> n = note("c1[K]");
    n->setTileLength(1.0f);
    BlockNode* tile = BlockNode::create(n.get(), {}, BLOCK_TYPE_NOTE);
    EXPECT_TRUE(tf::TestHarness::showsFrame(tile->getPicture(), "block_black.png"));
    ThemeManager::getInstance()->setCurrentThemeType(THEME_PINK, false);
    EXPECT_TRUE(tf::TestHarness::showsFrame(tile->getPicture(), "block_pink.png"));
    // The yellow picture is not loaded: the tile keeps what it shows.
    ThemeManager::getInstance()->setCurrentThemeType(THEME_YELLOW, false);
    EXPECT_TRUE(tf::TestHarness::showsFrame(tile->getPicture(), "block_pink.png"));
    for (const char* name : {"block_black.png", "block_pink.png"})
        tf::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
}

TEST_F(Blocks, StartTileWaitsForTheNoteSamples) {
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(false);
    BlockNode* start = BlockNode::create(BLOCK_TYPE_START);
    ASSERT_NE(start->getStartLabel(), nullptr);
    ASSERT_NE(start->getLoadingPicture(), nullptr);
    EXPECT_FALSE(start->getStartLabel()->isVisible());
    // The notice before the samples are in changes nothing.
    tf::NotificationCenter::getInstance()->postNotification("preload");
    EXPECT_FALSE(start->getStartLabel()->isVisible());
    EXPECT_TRUE(start->getLoadingPicture()->isVisible());
    SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
    tf::NotificationCenter::getInstance()->postNotification("preload");
    EXPECT_TRUE(start->getStartLabel()->isVisible());
    EXPECT_FALSE(start->getLoadingPicture()->isVisible());
}

TEST_F(Blocks, ChristmasStartTileOffersTheVideoUntilTheSkinIsBought) {
    auto videoButtons = [](BlockNode* tile) {
        int found = 0;
        for (tf::Node* child : tile->getChildren())
            if (dynamic_cast<MySprite*>(child)) ++found;
        return found;
    };
    ThemeManager::getInstance()->setCurrentThemeType(THEME_XMASNEW, false);
    BlockNode* start = BlockNode::create(BLOCK_TYPE_START);
    EXPECT_EQ(videoButtons(start), 1);
    GameData::getInstance()->setIsBuyMerryChrismas(true);
    tf::NotificationCenter::getInstance()->postNotification("theme_change");
    EXPECT_EQ(videoButtons(start), 0);
    ThemeManager::getInstance()->setCurrentThemeType(THEME_BLACK, false);
    GameData::getInstance()->setIsBuyMerryChrismas(false);
    EXPECT_EQ(videoButtons(BlockNode::create(BLOCK_TYPE_START)), 0);
}

TEST_F(Blocks, TheHandGesturesAreCachedPerKindAndEachCallGivesAFreshAction) {
    useShippedAssets();
    tf::SpriteFrameCache* frames = tf::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("img/block1.plist");
    struct Case {
        BLOCK_TYPE kind;
        const char* key;
        std::vector<int> hands;
        unsigned int loops;
    } cases[] = {{BLOCK_TYPE_GUIDE_SHORT, "ani_short_tile", {0, 1, 2, 0, 1, 2, 2, 2, 2, 0, 0}, 50},
                 {BLOCK_TYPE_GUIDE_LONG, "ani_long_tile", {0, 0, 0, 1, 2, 0, 1, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        tf::AnimationCache::getInstance()->removeAnimation(c.key);
        tf::RefPtr<tf::Animate> first(BlockNode::getUserGuideGuesture(c.kind));
        tf::RefPtr<tf::Animate> second(BlockNode::getUserGuideGuesture(c.kind));
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        tf::Animation* cached = tf::AnimationCache::getInstance()->getAnimation(c.key);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(first->getAnimation(), cached);
        EXPECT_EQ(second->getAnimation(), cached);
        EXPECT_FLOAT_EQ(cached->getDelayPerUnit(), 0.1f);
        EXPECT_EQ(cached->getLoops(), c.loops);
        ASSERT_EQ(cached->getFrames().size(), c.hands.size());
        for (size_t i = 0; i < c.hands.size(); ++i) {
            EXPECT_EQ(cached->getFrames()[i],
                      frames->getSpriteFrameByName("game_guide/shou" + std::to_string(c.hands[i]) + ".png"))
                << i;
        }
    }
    tf::RefPtr<tf::Animate> none(BlockNode::getUserGuideGuesture(BLOCK_TYPE_NOTE));
    ASSERT_TRUE(none);
    EXPECT_FLOAT_EQ(none->getDuration(), 0.0f);
}

TEST_F(Blocks, SongTilesTakeTheFirstSongHandTheHandAloneOrTheStartLabel) {
    useShippedAssets();
    GameData::getInstance()->setBlockUnitWidth(180.0f);
    GameData::getInstance()->setBlockUnitHeight(320.0f);
    tf::SpriteFrameCache* frames = tf::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("img/block1.plist");
    enum Guide { FirstSong, HandOnly, StartLabel };
    struct Case {
        const char* name;
        Guide guide;
        float length;
        int col;
        const char* hand;  // the hand's picture, or null for none
        bool mirrored;
        float y;  // of the hand or the label
        bool startsTheGame;
    } cases[] = {
        {"firstSongShort", FirstSong, 1.0f, 0, "game_guide/shou0.png", false, 160.0f, true},
        {"firstSongLong", FirstSong, 2.0f, 1, "game_guide/shou2.png", false, 0.34f * 320.0f, true},
        {"firstSongRightColumn", FirstSong, 1.0f, 3, "game_guide/shou0.png", true, 160.0f, true},
        {"handOnlyLong", HandOnly, 2.0f, 2, "game_guide/shou0.png", false, 320.0f, false},
        {"labelShort", StartLabel, 1.0f, 0, nullptr, false, 160.0f, true},
        {"labelLong", StartLabel, 2.0f, 1, nullptr, false, 32.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tf::RefPtr<SongNoteModel> n = note("c1[L]");
        n->setTileLength(c.length);
        BlockNode* tile = BlockNode::create(n.get(), {}, BLOCK_TYPE_NOTE);
        ASSERT_NE(tile, nullptr);
        tile->setColIndex(c.col);
        if (c.guide == FirstSong) tile->enableFirstSongMode();
        if (c.guide == HandOnly) tile->enableHandGuesture();
        if (c.guide == StartLabel) tile->enableStartMode();
        EXPECT_EQ(tile->getIsStartBlock(), c.startsTheGame);
        EXPECT_EQ(tile->getHasGuideGuesture(), c.hand != nullptr);
        if (!c.hand) {
            EXPECT_EQ(tile->getHand(), nullptr);
            ASSERT_NE(tile->getStartLabel(), nullptr);
            EXPECT_FLOAT_EQ(tile->getStartLabel()->getPositionY(), c.y);
            EXPECT_FLOAT_EQ(tile->getStartLabel()->getScale(), 0.8f);
            continue;
        }
        ASSERT_NE(tile->getHand(), nullptr);
        EXPECT_EQ(tile->getHand()->getSpriteFrame(), frames->getSpriteFrameByName(c.hand));
        EXPECT_EQ(tile->getHand()->getPosition(), tf::Vec2(90.0f, c.y));
        EXPECT_EQ(tile->getHand()->isFlippedX(), c.mirrored);
        EXPECT_EQ(tile->getHand()->getAnchorPoint(),
                  c.mirrored ? tf::Vec2(0.884f, 0.633f) : tf::Vec2(0.116f, 0.633f));
    }
    // The start tile keeps its own label and takes neither guide.
    BlockNode* start = BlockNode::create(BLOCK_TYPE_START);
    ASSERT_NE(start, nullptr);
    tf::Node* label = start->getStartLabel();
    start->enableFirstSongMode();
    start->enableStartMode();
    EXPECT_EQ(start->getHand(), nullptr);
    EXPECT_FALSE(start->getHasGuideGuesture());
    EXPECT_EQ(start->getStartLabel(), label);
}

TEST_F(Blocks, TutorialTileShowsTheHandAndTheTapGlowUntilTheGuideStops) {
    useShippedAssets();
    GameData::getInstance()->setBlockUnitWidth(180.0f);
    GameData::getInstance()->setBlockUnitHeight(320.0f);
    auto glows = [](BlockNode* tile) {
        int found = 0;
        for (tf::Node* child : tile->getChildren())
            if (auto* armature = dynamic_cast<tf::Armature*>(child))
                found += armature->getArmatureName() == "dianjiguang";
        return found;
    };
    struct Case {
        BLOCK_TYPE kind;
        float glowY;
    } cases[] = {{BLOCK_TYPE_GUIDE_SHORT, 0.5f * 320.0f}, {BLOCK_TYPE_GUIDE_LONG, 0.34f * 320.0f}};
    for (const Case& c : cases) {
        BlockNode* tile = BlockNode::create(c.kind);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->getHasGuideGuesture());
        ASSERT_NE(tile->getHand(), nullptr);
        EXPECT_FLOAT_EQ(tile->getHand()->getPositionY(), c.glowY);
        EXPECT_EQ(glows(tile), 1) << c.kind;
        tile->stopUserGuideEffect();
        EXPECT_EQ(tile->getHand(), nullptr);
        EXPECT_EQ(glows(tile), 0) << c.kind;
    }
}

}  // namespace
