// Armature player: movement events on the right frames, keyframe interpolation and completion, the bone
// tree, draw order, and what missing or malformed files give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "support/LogCapture.h"
#include "support/QuadProbe.h"
#include "support/TempAssets.h"

namespace {

using namespace tf;
using tf::testing_support::LogCapture;

const char* kFigure = R"({
  "format": "tunefrost-armature-1",
  "armatures": [{
    "name": "figure", "width": 200, "height": 100,
    "bones": [
      {"name": "arm", "parent": "body", "frame": "test/arm.png", "x": 50, "y": 0, "z": 1},
      {"name": "body", "parent": "", "frame": "test/body.png", "x": 100, "y": 50, "rotation": 90, "z": 0},
      {"name": "glow", "parent": "", "frame": "test/glow.png", "x": 10, "y": 10, "z": 0, "blend": "additive"},
      {"name": "orphan", "parent": "nobody", "x": 5, "y": 6}
    ],
    "movements": [
      {"name": "once", "duration": 0.5, "loop": false,
       "tracks": {
         "body": [{"t": 0, "x": 0, "opacity": 0}, {"t": 0.5, "x": 100, "opacity": 255}],
         "glow": [{"t": 0.1, "scaleX": 2, "ease": "step", "frame": "test/glow.png"},
                  {"t": 0.3, "scaleX": 4, "frame": "test/arm.png"}]
       }},
      {"name": "spin", "duration": 0.25, "loop": true,
       "tracks": {"body": [{"t": 0, "rotation": 0, "ease": "in"}, {"t": 0.25, "rotation": 360}]}}
    ]
  }]
})";

struct Event {
    MovementEventType type;
    std::string movement;
    unsigned long long frame;
};

class ArmatureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texture = Texture2D::createWithImage(Image(16, 16));
        for (const char* name : {"test/arm.png", "test/body.png", "test/glow.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 16, 8)), name);
        assets.write("anim/figure.ExportJson", kFigure);
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("anim/figure.ExportJson"));
        scene = Scene::create();
        h.runScene(scene);
    }
    void TearDown() override { ArmatureDataManager::destroyInstance(); }

    Armature* makeFigure() {
        Armature* a = Armature::create("figure");
        if (a == nullptr) return nullptr;
        a->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                events.push_back({type, id, h.frames()});
            });
        scene->addChild(a);
        return a;
    }
    std::vector<MovementEventType> types() const {
        std::vector<MovementEventType> out;
        for (const Event& e : events) out.push_back(e.type);
        return out;
    }

    tftest::TempAssets assets;
    TestHarness h;
    RefPtr<Texture2D> texture;
    Scene* scene = nullptr;
    std::vector<Event> events;
};

TEST_F(ArmatureTest, AMovementOfHalfASecondCompletesOnceOnTheFrameItsTimeIsUp) {
    Armature* a = makeFigure();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->getAnimation()->play("once"));
    const unsigned long long started = h.frames();
    h.step(60);
    ASSERT_EQ(types(),
              (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::COMPLETE}));
    EXPECT_EQ(events[0].frame, started + 1);
    EXPECT_EQ(events[1].frame, started + 30);  // 30 frames of 1/60 s
    EXPECT_EQ(events[1].movement, "once");
    EXPECT_TRUE(a->getAnimation()->isComplete());
    EXPECT_FLOAT_EQ(a->getBonePose("body")->x, 100.0f);  // it rests on its last pose
}

TEST_F(ArmatureTest, ALoopingMovementReportsEveryCycle) {
    Armature* a = makeFigure();
    ASSERT_TRUE(a->getAnimation()->play("spin"));
    const unsigned long long started = h.frames();
    h.step(61);  // four cycles of 15 frames, and one frame more
    std::vector<unsigned long long> loops;
    for (const Event& e : events)
        if (e.type == MovementEventType::LOOP_COMPLETE) loops.push_back(e.frame - started);
    EXPECT_EQ(loops, (std::vector<unsigned long long>{15, 30, 45, 60}));
    EXPECT_EQ(events.front().type, MovementEventType::START);
    EXPECT_TRUE(a->getAnimation()->isPlaying());
    // Playing it once instead (loop 0) completes after one cycle.
    events.clear();
    ASSERT_TRUE(a->getAnimation()->play("spin", -1, 0));
    h.step(20);
    EXPECT_EQ(types(),
              (std::vector<MovementEventType>{MovementEventType::START, MovementEventType::COMPLETE}));
}

TEST_F(ArmatureTest, AMissingMovementAnswersFalseAndChangesNothing) {
    LogCapture log;
    Armature* a = makeFigure();
    ASSERT_TRUE(a->getAnimation()->play("spin"));
    h.step(3);
    float time = a->getAnimation()->getCurrentTime();
    EXPECT_FALSE(a->getAnimation()->play("dance"));
    EXPECT_TRUE(log.contains("dance"));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "spin");
    EXPECT_FLOAT_EQ(a->getAnimation()->getCurrentTime(), time);
    EXPECT_FALSE(a->getAnimation()->playWithIndex(2));
    EXPECT_TRUE(a->getAnimation()->playWithIndex(0));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "once");
}

TEST_F(ArmatureTest, KeyframesInterpolateByTheirEaseAndCompleteFromTheOneBefore) {
    Armature* a = makeFigure();
    ASSERT_TRUE(a->getAnimation()->play("once"));
    h.step(15);  // t = 0.25
    const BonePose* body = a->getBonePose("body");
    EXPECT_NEAR(body->x, 50.0f, 0.5f);
    EXPECT_NEAR(body->opacity, 127.5f, 1.0f);
    EXPECT_FLOAT_EQ(body->y, 50.0f);         // not keyed: the setup pose
    EXPECT_FLOAT_EQ(body->rotation, 90.0f);  // likewise
    const BonePose* glow = a->getBonePose("glow");
    EXPECT_FLOAT_EQ(glow->scaleX, 2.0f);  // a step holds until the next key
    EXPECT_EQ(glow->frame, "test/glow.png");
    h.step(6);  // t = 0.35, past the last key
    EXPECT_FLOAT_EQ(glow->scaleX, 4.0f);
    EXPECT_EQ(glow->frame, "test/arm.png");
    EXPECT_FLOAT_EQ(glow->scaleY, 1.0f);  // never keyed
}

TEST_F(ArmatureTest, BonesSitInTheirParentsSpaceAndDrawByZ) {
    LogCapture log;
    Armature* a = Armature::create("figure");
    ASSERT_NE(a, nullptr);
    // The arm hangs 50 along the body, which is turned 90 degrees clockwise: 50 down from (100, 50).
    Vec2 arm = a->getBonePositionInArmature("arm");
    EXPECT_NEAR(arm.x, 100.0f, 1e-3f);
    EXPECT_NEAR(arm.y, 0.0f, 1e-3f);
    // A bone with a missing parent hangs from the root.
    EXPECT_TRUE(a->getBonePositionInArmature("orphan").equals(Vec2(5, 6)));

    tftest::QuadProbe probe;
    a->setAnchorPoint(Vec2::ZERO);
    a->visit(&probe, AffineTransform::IDENTITY, true);
    // z 0 in file order (body, glow), then the arm; the orphan has no picture.
    ASSERT_EQ(probe.centres.size(), 3u);
    EXPECT_TRUE(probe.centres[0].equals(Vec2(100, 50), 1e-3f));
    EXPECT_TRUE(probe.centres[1].equals(Vec2(10, 10), 1e-3f));
    EXPECT_TRUE(probe.centres[2].equals(Vec2(100, 0), 1e-3f));
    EXPECT_EQ(probe.blends[1], BlendMode::Additive);
    EXPECT_FLOAT_EQ(a->getContentSize().width, 200.0f);
}

TEST_F(ArmatureTest, CallbacksMayRemoveTheArmatureOrPlayAnother) {
    Armature* a = makeFigure();
    int completes = 0;
    a->getAnimation()->setMovementEventCallFunc(
        [&](Armature* sender, MovementEventType type, const std::string&) {
            if (type == MovementEventType::COMPLETE) {
                ++completes;
                sender->removeFromParent();
            }
        });
    ASSERT_TRUE(a->getAnimation()->play("once"));
    h.step(40);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    Armature* b = makeFigure();
    std::vector<std::string> started;
    b->getAnimation()->setMovementEventCallFunc(
        [&](Armature* sender, MovementEventType type, const std::string& id) {
            if (type == MovementEventType::START) started.push_back(id);
            if (type == MovementEventType::LOOP_COMPLETE) sender->getAnimation()->play("once");
        });
    ASSERT_TRUE(b->getAnimation()->play("spin"));
    h.step(20);
    EXPECT_EQ(started, (std::vector<std::string>{"spin", "once"}));
}

struct BadFile {
    const char* name;
    const char* text;
};

class ArmatureFiles : public ArmatureTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ArmatureFiles, AFileWithoutAUsableArmatureAddsNothing) {
    LogCapture log;
    if (GetParam().text) assets.write("anim/bad.ExportJson", GetParam().text);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("anim/bad.ExportJson"));
    EXPECT_TRUE(log.contains("anim/bad.ExportJson"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isArmatureFileAdded("anim/bad.ExportJson"));
}

INSTANTIATE_TEST_SUITE_P(
    Bad, ArmatureFiles,
    ::testing::Values(BadFile{"Missing", nullptr}, BadFile{"NotJson", "{\"armatures\": ["},
                      BadFile{"NotAnObject", "[1, 2]"}, BadFile{"NoList", "{\"armatures\": 3}"},
                      BadFile{"NamelessArmature", "{\"armatures\": [{\"bones\": []}, 7]}"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(ArmatureTest, MalformedMembersAreSkippedAndRemovingAFileForgetsItsArmatures) {
    LogCapture log;
    assets.write("anim/odd.ExportJson", R"({"armatures": [{
        "name": "odd",
        "bones": [{"name": "a", "x": "left", "frame": 3}, {"name": "a"}, {"parent": "a"},
                  {"name": "b", "parent": "c"}, {"name": "c", "parent": "b"},
                  {"name": "d", "parent": "nobody"}],
        "movements": [{"name": "m", "duration": -1, "loop": "yes",
                       "tracks": {"a": [{"x": 1}, {"t": 0.2, "x": 2, "ease": "wobble"}], "zz": []}}]
    }]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("anim/odd.ExportJson"));
    for (const char* word :
         {"\"x\"", "named twice", "without a name", "circle among its ancestors", "negative duration",
          "\"loop\"", "without a time", "wobble", "zz", "missing parent"})
        EXPECT_TRUE(log.contains(word)) << word;
    Armature* odd = Armature::create("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getArmatureData().bones.size(), 4u);
    scene->addChild(odd);
    int completes = 0;
    odd->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType type, const std::string&) {
        if (type == MovementEventType::COMPLETE) ++completes;
    });
    ASSERT_TRUE(odd->getAnimation()->play("m"));
    h.step(3);
    EXPECT_EQ(completes, 1);  // a movement of no length ends at once

    ArmatureDataManager::getInstance()->removeArmatureFileInfo("anim/odd.ExportJson");
    EXPECT_EQ(Armature::create("odd"), nullptr);
    EXPECT_NE(Armature::create("figure"), nullptr);
    h.step(2);  // the armature made before keeps working
    EXPECT_EQ(odd->getAnimation()->getCurrentMovementID(), "m");
}

}  // namespace
