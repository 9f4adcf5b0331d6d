// Particle system: reading the dictionary, bursts that finish and remove themselves, endless emitters,
// the position types and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "support/LogCapture.h"
#include "support/QuadProbe.h"
#include "support/TempAssets.h"

namespace {

using namespace tf;
using tf::testing_support::LogCapture;

using tftest::QuadProbe;

ValueMap burst(float duration, float life, float lifeVar) {
    ValueMap d;
    d["maxParticles"] = Value(50);
    d["duration"] = Value(duration);
    d["emissionRate"] = Value(200.0f);
    d["life"] = Value(life);
    d["lifeVar"] = Value(lifeVar);
    d["speed"] = Value(100.0f);
    d["angleVar"] = Value(180.0f);
    d["startSize"] = Value(10.0f);
    d["autoRemove"] = Value(true);
    return d;
}

// One particle at a time, born on the first frame, living long.
ParticleSystem::Config oneParticle() {
    ParticleSystem::Config c;
    c.maxParticles = 1;
    c.emissionRate = 1000.0f;
    c.life = 10.0f;
    c.startSize = 4.0f;
    return c;
}

SpriteFrame* whiteFrame() {
    static RefPtr<Texture2D> texture = Texture2D::createWithImage(Image(8, 8));
    // An empty rectangle stands for the whole picture.
    return SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 0, 0));
}

TEST(ParticleSystem, BurstWithAutoRemoveLeavesTheTreeAfterItsLastParticleDies) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    RefPtr<ParticleSystem> p = ParticleSystem::create(burst(0.2f, 0.3f, 0.1f), whiteFrame());
    ASSERT_TRUE(p);
    scene->addChild(p.get());
    int frames = 0, lastCount = 0;
    float activeUntil = 0.0f;
    while (p->getParent() != nullptr && frames < 120) {
        lastCount = p->getParticleCount();
        h.step();
        ++frames;
        if (p->isActive()) activeUntil = frames * TestHarness::kFrame;
        ASSERT_LE(p->getParticleCount(), 50);
    }
    ASSERT_EQ(p->getParent(), nullptr) << "still in the tree after " << frames << " frames";
    EXPECT_GT(lastCount, 0);  // it went on the frame its last particles died, not before
    EXPECT_TRUE(p->isFinished());
    EXPECT_NEAR(activeUntil, 0.2f, 2 * TestHarness::kFrame);
    // Emitting stops at 0.2 s, the last particle lives at most 0.4 s more.
    EXPECT_GE(frames * TestHarness::kFrame, 0.2f + 0.2f);
    EXPECT_LE(frames * TestHarness::kFrame, 0.2f + 0.4f + 2 * TestHarness::kFrame);
}

TEST(ParticleSystem, EndlessEmitterKeepsItsPoolAndWithoutAutoRemoveAFinishedBurstStays) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    ValueMap endless = burst(-1.0f, 0.5f, 0.0f);
    // Held here: the endless one removes itself once stopped and run out.
    RefPtr<ParticleSystem> forever = ParticleSystem::create(endless, whiteFrame());
    ValueMap kept = burst(0.1f, 0.2f, 0.0f);
    kept["autoRemove"] = Value(false);
    RefPtr<ParticleSystem> stays = ParticleSystem::create(kept, whiteFrame());
    scene->addChild(forever.get());
    scene->addChild(stays.get());
    h.stepSeconds(3.0f);
    EXPECT_EQ(forever->getParent(), scene);
    EXPECT_TRUE(forever->isActive());
    EXPECT_GT(forever->getParticleCount(), 40);
    EXPECT_LE(forever->getParticleCount(), 50);
    EXPECT_EQ(stays->getParent(), scene);
    EXPECT_TRUE(stays->isFinished());
    // Reset starts it again; stop lets the living particles run out.
    stays->resetSystem();
    h.step(3);
    EXPECT_GT(stays->getParticleCount(), 0);
    forever->stopSystem();
    h.stepSeconds(0.6f);
    EXPECT_TRUE(forever->isFinished());
    EXPECT_EQ(forever->getParent(), nullptr);
    EXPECT_EQ(stays->getParent(), scene);
}

TEST(ParticleSystem, DictionaryMembersOfTheWrongTypeKeepTheirDefaults) {
    LogCapture log;
    ValueMap d;
    d["maxParticles"] = Value(5000);
    d["duration"] = Value("long");
    d["life"] = Value(2.0f);
    d["startColor"] = Value(ValueVector{Value(1.0f), Value(0.5f)});
    d["endColor"] = Value(ValueVector{Value(0.0f), Value(0.25f), Value(0.5f), Value(1.0f)});
    d["blend"] = Value("additive");
    d["positionType"] = Value("grouped");
    d["autoRemove"] = Value("yes");
    ParticleSystem::Config c = ParticleSystem::parseConfig(d, "case.plist");
    EXPECT_EQ(c.maxParticles, ParticleSystem::MAX_PARTICLES_LIMIT);
    EXPECT_EQ(c.duration, ParticleSystem::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(c.emissionRate, 2000 / 2.0f);  // no rate: the pool refills once per life
    EXPECT_TRUE(c.startColor == Color4F::WHITE);
    EXPECT_TRUE(c.endColor == Color4F(0.0f, 0.25f, 0.5f, 1.0f));
    EXPECT_EQ(c.blend, BlendMode::Additive);
    EXPECT_EQ(c.positionType, ParticleSystem::PositionType::Grouped);
    EXPECT_FALSE(c.autoRemove);
    EXPECT_EQ(c.endSize, -1.0f);
    EXPECT_TRUE(log.contains("case.plist"));
    EXPECT_TRUE(log.contains("duration"));
    EXPECT_TRUE(log.contains("startColor"));
    EXPECT_TRUE(log.contains("autoRemove"));
}

TEST(ParticleSystem, PlistFileLoadsWithItsPictureAndAMissingFileGivesNull) {
    tftest::TempAssets assets;
    LogCapture log;
    EXPECT_EQ(ParticleSystem::create("particle/none.plist"), nullptr);
    EXPECT_TRUE(log.contains("particle/none.plist"));

    assets.write("particle/spark.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>format</key><string>tunefrost-particle-1</string>"
                 "<key>texture</key><string>spark.png</string>"
                 "<key>maxParticles</key><integer>12</integer>"
                 "<key>duration</key><real>0.5</real>"
                 "<key>life</key><real>1</real>"
                 "<key>blend</key><string>additive</string>"
                 "<key>autoRemove</key><true/>"
                 "</dict></plist>");
    TestHarness h;
    ParticleSystem* p = ParticleSystem::create("particle/spark.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 12);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    EXPECT_TRUE(p->isBlendAdditive());
    EXPECT_TRUE(p->isAutoRemoveOnFinish());
    EXPECT_EQ(p->getSpriteFrame(), nullptr);  // the picture is missing: it runs and draws nothing
    EXPECT_TRUE(log.contains("spark.png"));
}

struct PositionCase {
    const char* name;
    ParticleSystem::PositionType type;
    bool followsEmitter;
};

class ParticlePositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ParticlePositions, ParticlesFollowTheEmitterOnlyWhenGrouped) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    ParticleSystem::Config c = oneParticle();
    c.positionType = GetParam().type;
    Node* holder = Node::create();
    scene->addChild(holder);
    ParticleSystem* p = ParticleSystem::createWithConfig(c, whiteFrame());
    p->setPosition(100, 100);
    holder->addChild(p);
    h.step();
    ASSERT_EQ(p->getParticleCount(), 1);
    p->setPosition(160, 100);  // the emitter moves within its parent
    QuadProbe probe;
    scene->visit(&probe, AffineTransform::IDENTITY, true);
    ASSERT_EQ(probe.centres.size(), 1u);
    EXPECT_NEAR(probe.centres[0].x, GetParam().followsEmitter ? 160.0f : 100.0f, 0.01f);
    EXPECT_NEAR(probe.centres[0].y, 100.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ParticlePositions,
    ::testing::Values(PositionCase{"Free", ParticleSystem::PositionType::Free, false},
                      PositionCase{"Relative", ParticleSystem::PositionType::Relative, false},
                      PositionCase{"Grouped", ParticleSystem::PositionType::Grouped, true}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(ParticleSystem, ParticlesMoveShrinkAndFadeOverTheirLives) {
    TestHarness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    ParticleSystem::Config c = oneParticle();
    c.life = 1.0f;
    c.speed = 60.0f;
    c.angle = 90.0f;  // straight up
    c.startSize = 20.0f;
    c.endSize = 0.0f;
    c.endColor = Color4F(1, 1, 1, 0);
    c.blend = BlendMode::Additive;
    ParticleSystem* p = ParticleSystem::createWithConfig(c, whiteFrame());
    p->setPosition(200, 200);
    scene->addChild(p);
    h.step(30);  // half its life
    QuadProbe probe;
    scene->visit(&probe, AffineTransform::IDENTITY, true);
    ASSERT_EQ(probe.centres.size(), 1u);
    EXPECT_NEAR(probe.centres[0].x, 200.0f, 0.01f);
    EXPECT_NEAR(probe.centres[0].y, 200.0f + 60.0f * 0.5f, 1.0f);
    EXPECT_NEAR(probe.widths[0], 10.0f, 0.5f);
    EXPECT_NEAR(probe.alphas[0], 128, 4);
    EXPECT_EQ(probe.blends[0], BlendMode::Additive);
}

}  // namespace
