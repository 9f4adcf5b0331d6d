// The star and crown row, the star and crown meter of the playing scene, and the heart toggle, on a headless
// stage with plain pictures of distinct sizes standing in for the frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SoundNotePlayer.h"
#include "engine/io/UserDefault.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/qorUIProgressBar.h"
#include "game/LikeButton.h"
#include "game/StarCrownProgressView.h"
#include "game/StarCrownView.h"
#include "game/frame/FrameFixture.h"
#include "game/game/AutoPlayer.h"

namespace {

using tf::TestHarness;

class SongWidgets : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        m_notes = std::make_shared<tftest::NoteRecorder>();
        tf::JniHelper::setBackend(m_notes);
        GameData::destroyInstance();
        SoundNotePlayer::destroyInstance();
        SoundNotePlayer::getInstance()->setIsNotesPreloaded(true);
        GameData::getInstance()->setIsVoiceEnable(true);
        // Icons 40 x 30; the flash and disabled pictures differ so a test can tell which one shows.
        for (const char* name :
             {"star.png", "star_off.png", "crown.png", "crown_off.png", "star_flash.png", "crown_flash.png"})
            tftest::addFrame(name, 40, 30);
        tftest::addFrame("like.png", 40, 36);
        tftest::addFrame("unlike.png", 40, 36);
        m_scene = tf::Scene::create();
        m_harness.runScene(m_scene);
    }
    void TearDown() override {
        tftest::clearCaches();
        SongManager::destroyInstance();
        SoundNotePlayer::destroyInstance();
        GameData::destroyInstance();
        tf::JniHelper::setBackend(nullptr);
        tf::UserDefault::destroyInstance();
    }
    StarCrownView* row(int count, bool showDisabled) {
        StarCrownView* view = StarCrownView::create(count, "star.png", "star_off.png", "crown.png",
                                                    "crown_off.png", showDisabled);
        m_scene->addChild(view);
        return view;
    }
    std::vector<tf::Sprite*> flashesIn(tf::Node* root, const std::string& frame) {
        std::vector<tf::Sprite*> out;
        for (tf::Sprite* s : m_harness.findAllByType<tf::Sprite>(root))
            if (s->isVisible() && TestHarness::showsFrame(s, frame)) out.push_back(s);
        return out;
    }

    TestHarness m_harness;
    tf::Scene* m_scene = nullptr;
    std::shared_ptr<tftest::NoteRecorder> m_notes;
};

struct RowCase {
    int count;
    bool showDisabled;
    const char* shown[3];  // frame of each icon, null when hidden
    float width;           // in icon steps of 40 + 0.13 x 40
};

TEST_F(SongWidgets, StarCrownRowShowsEarnedThenDisabledIcons) {
    const RowCase cases[] = {
        {0, true, {"star_off.png", "star_off.png", "star_off.png"}, 3},
        {0, false, {nullptr, nullptr, nullptr}, 0},
        {2, true, {"star.png", "star.png", "star_off.png"}, 3},
        {2, false, {"star.png", "star.png", nullptr}, 2},
        {3, true, {"star.png", "star.png", "star.png"}, 3},
        {4, true, {"crown.png", "crown_off.png", "crown_off.png"}, 3},
        {5, false, {"crown.png", "crown.png", nullptr}, 2},
        {6, true, {"crown.png", "crown.png", "crown.png"}, 3},
    };
    const float step = 40 + 0.13f * 40;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " disabled shown " << c.showDisabled);
        // Drawn at creation and again on a reused row.
        StarCrownView* fresh = row(c.count, c.showDisabled);
        StarCrownView* reused = row(c.count == 6 ? 0 : 6, c.showDisabled);
        reused->updateView(c.count);
        for (StarCrownView* view : {fresh, reused}) {
            EXPECT_FLOAT_EQ(view->getContentSize().width, c.width * step);
            EXPECT_FLOAT_EQ(view->getContentSize().height, 30);
            for (int i = 0; i < 3; ++i) {
                tf::Sprite* icon = view->getIcon(i);
                EXPECT_FLOAT_EQ(icon->getPositionX(), step / 2 + i * step);
                EXPECT_EQ(icon->isVisible(), c.shown[i] != nullptr) << "icon " << i;
                if (c.shown[i]) {
                    EXPECT_TRUE(TestHarness::showsFrame(icon, c.shown[i])) << "icon " << i;
                }
            }
        }
    }
}

TEST_F(SongWidgets, StarCrownRowFlashesItsEarnedIconsForATenthOfASecond) {
    StarCrownView* view = row(5, true);
    view->flash(0.2f);  // flashing not enabled yet: nothing happens
    m_harness.stepSeconds(0.5f);
    EXPECT_TRUE(flashesIn(view, "crown_flash.png").empty());

    view->setFlashPng("star_flash.png", "crown_flash.png");
    // Tell the pictures apart by replacing the flash frame with a bigger one.
    tftest::addFrame("crown_flash.png", 44, 34);
    view->flash(0.2f);
    m_harness.stepSeconds(0.15f);  // before the delay is over
    EXPECT_TRUE(flashesIn(view, "crown_flash.png").empty());
    m_harness.stepSeconds(0.1f);
    EXPECT_EQ(flashesIn(view, "crown_flash.png").size(), 2u);
    EXPECT_TRUE(TestHarness::showsFrame(view->getIcon(2), "crown_off.png"));
    m_harness.stepSeconds(0.1f);
    EXPECT_TRUE(flashesIn(view, "crown_flash.png").empty());
    EXPECT_TRUE(TestHarness::showsFrame(view->getIcon(0), "crown.png"));
    m_harness.stepSeconds(0.5f);
    EXPECT_TRUE(flashesIn(view, "crown_flash.png").empty());
}

struct MeterCase {
    int tiles;
    bool starPhase;
    float percent[3];  // of the visible bars, left to right
    int flashBar;      // bar that flashes (-1 none)
};

TEST_F(SongWidgets, StarCrownMeterFillsEachSegmentAndFlashesOnExactCounts) {
    const int thresholds[6] = {10, 20, 30, 40, 50, 60};
    const MeterCase cases[] = {
        {0, true, {0, 0, 0}, -1},       {5, true, {50, 0, 0}, -1},       {10, true, {100, 0, 0}, 0},
        {25, true, {100, 100, 50}, -1}, {30, true, {100, 100, 100}, 2},  {31, false, {10, 0, 0}, -1},
        {45, false, {100, 50, 0}, -1},  {60, false, {100, 100, 100}, 5}, {70, false, {100, 100, 100}, -1},
    };
    tftest::addFrame("crown_flash.png", 44, 34);  // tell the two flashes apart
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tiles " << c.tiles);
        StarCrownProgressView* meter = StarCrownProgressView::create(thresholds, "star.png", "star_off.png",
                                                                     "crown.png", "crown_off.png");
        ASSERT_NE(meter, nullptr);
        meter->setFlashPng("star_flash.png", "crown_flash.png");
        meter->setFlashPng("crown_flash.png", "star_flash.png");  // only the first call counts
        m_scene->addChild(meter);
        meter->setProgressTiles(c.tiles);
        EXPECT_EQ(meter->isStar(), c.starPhase);
        const int first = c.starPhase ? 0 : 3;
        for (int i = 0; i < 6; ++i) {
            const bool visible = i >= first && i < first + 3;
            EXPECT_EQ(meter->getBar(i)->isVisible(), visible) << "bar " << i;
            if (visible) {
                EXPECT_FLOAT_EQ(meter->getBar(i)->getPercentage(), c.percent[i - first]) << "bar " << i;
            }
        }
        const std::string flashFrame = c.flashBar >= 3 ? "crown_flash.png" : "star_flash.png";
        const std::vector<tf::Sprite*> flashes = flashesIn(meter, flashFrame);
        ASSERT_EQ(flashes.size(), c.flashBar >= 0 ? 1u : 0u);
        if (c.flashBar >= 0) {
            EXPECT_FLOAT_EQ(flashes[0]->getPositionX(), meter->getBar(c.flashBar)->getPositionX());
            m_harness.stepSeconds(0.9f);  // wait, scale and fade, then removal
            EXPECT_TRUE(flashesIn(meter, flashFrame).empty());
        }
        meter->removeFromParent();
    }
}

TEST_F(SongWidgets, StarCrownMeterWithEqualCountsDoesNotDivideByZero) {
    const int thresholds[6] = {10, 10, 30, 40, 50, 60};
    StarCrownProgressView* meter =
        StarCrownProgressView::create(thresholds, "star.png", "star_off.png", "crown.png", "crown_off.png");
    ASSERT_NE(meter, nullptr);
    meter->setProgressTiles(9);
    EXPECT_FLOAT_EQ(meter->getBar(1)->getPercentage(), 0);
    meter->setProgressTiles(12);
    EXPECT_FLOAT_EQ(meter->getBar(1)->getPercentage(), 100);
    EXPECT_FLOAT_EQ(meter->getBar(2)->getPercentage(), 10);
}

// The heart is 40 x 36 at (360, 640); its touch area (twice its size) spans x 320-400 and y 604-676.
struct HeartCase {
    const char* what;
    bool liked;
    bool visible;
    tf::Vec2 down;
    std::vector<tf::Vec2> moves;
    bool flips;
};

TEST_F(SongWidgets, HeartFlipsOnATapInItsAreaButNotOnADrag) {
    const HeartCase cases[] = {
        {"tap on the picture", false, true, {360, 640}, {}, true},
        {"tap outside the picture within twice its size", false, true, {395, 672}, {}, true},
        {"tap beyond twice its size", false, true, {405, 640}, {}, false},
        {"tap on a hidden heart", false, false, {360, 640}, {}, false},
        {"small wobble", true, true, {360, 640}, {{363, 644}, {358, 636}}, true},
        {"vertical drag of six points", false, true, {360, 640}, {{360, 646}}, false},
        {"drag out and back", false, true, {360, 640}, {{410, 640}, {360, 640}}, false},
    };
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(c.what);
        LikeButton* heart = LikeButton::create(c.liked, "like.png", "unlike.png");
        ASSERT_NE(heart, nullptr);
        heart->setPosition(360, 640);
        heart->setVisible(c.visible);
        m_scene->addChild(heart);
        std::vector<bool> reported;
        heart->setIsLikeUpdateCallback([&](tf::Ref* sender, bool liked) {
            EXPECT_EQ(sender, heart);
            reported.push_back(liked);
        });
        m_harness.step();
        m_notes->notes.clear();
        m_harness.touchBegan(c.down);
        for (const tf::Vec2& p : c.moves) m_harness.touchMoved(p);
        m_harness.touchEnded(c.moves.empty() ? c.down : c.moves.back());
        const bool now = c.flips ? !c.liked : c.liked;
        EXPECT_EQ(heart->getIsLike(), now);
        EXPECT_TRUE(TestHarness::showsFrame(heart, now ? "like.png" : "unlike.png"));
        EXPECT_EQ(reported, c.flips ? std::vector<bool>{now} : std::vector<bool>{});
        // Liking sounds the next click note; unliking and no flip sound nothing.
        EXPECT_EQ(m_notes->notes.size(), c.flips && now ? 1u : 0u);
        heart->removeFromParent();
    }
}

TEST_F(SongWidgets, LikingPulsesTheHeartAndUnlikingDoesNot) {
    LikeButton* heart = LikeButton::create(false, "like.png", "unlike.png");
    ASSERT_NE(heart, nullptr);
    heart->setPosition(360, 640);
    m_scene->addChild(heart);
    m_harness.step();
    heart->updateIsLike(true);
    m_harness.stepSeconds(0.1f);
    EXPECT_GT(heart->getScale(), 1.05f);
    m_harness.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(heart->getScale(), 1.0f);
    heart->updateIsLike(false);
    m_harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(heart->getScale(), 1.0f);
    EXPECT_EQ(LikeButton::create(false, "like.png", "missing.png"), nullptr);
}

}  // namespace
