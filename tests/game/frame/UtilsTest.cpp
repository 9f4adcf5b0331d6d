// The qor_ utilities: sprite makers and their fallbacks, animations and their cache, placement, texts,
// volumes, the flash; the progress bar; the localised label and sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/CStrinCfg.h"
#include "frame/LabelFit.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLangSprite.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"
#include "game/frame/FrameFixture.h"
#include "support/TempAssets.h"

namespace {

using tf::Vec2;

using Utils = tftest::SceneTest;

TEST_F(Utils, SpritesComeFromTheCacheThenTheFileThenNothing) {
    tftest::TempAssets assets;
    tftest::addFrame("cached.png", 20, 10);
    tf::Image picture(6, 4);
    assets.write("img/.keep", "");
    ASSERT_TRUE(picture.saveToPNG(assets.root() + "/img/file.png"));

    tf::Sprite* cached = qor_CreateSprite("cached.png");
    EXPECT_EQ(cached->getContentSize(), tf::Size(20, 10));
    EXPECT_EQ(cached->getName(), "cached.png");
    tf::Sprite* file = qor_CreateSprite("img/file.png");
    EXPECT_EQ(file->getContentSize(), tf::Size(6, 4));
    EXPECT_EQ(file->getName(), "img/file.png");
    tf::Sprite* missing = qor_CreateSprite("img/none.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getSpriteFrame(), nullptr);
    EXPECT_EQ(missing->getName(), "");

    EXPECT_NE(qor_GetSpriteFrame("cached.png"), nullptr);
    EXPECT_NE(qor_GetSpriteFrame("img/file.png"), nullptr);
    EXPECT_EQ(qor_GetSpriteFrame("img/none.png"), qor_EmptySpriteFrame());
    EXPECT_EQ(qor_GetSpriteFrame(""), qor_EmptySpriteFrame());

    EXPECT_EQ(qor_CreateScale9Sprite("img/none.png"), nullptr);
    tf::Scale9Sprite* sized = qor_CreateScale9Sprite("cached.png", tf::Size(80, 40));
    EXPECT_EQ(sized->getContentSize(), tf::Size(80, 40));
    tf::Scale9Sprite* unsized = qor_CreateScale9Sprite("img/file.png", tf::Size(80, 0));
    EXPECT_EQ(unsized->getContentSize(), tf::Size(6, 4));
    EXPECT_EQ(qor_CreateLabel("x"), nullptr);

    qor_RemoveTexture("cached.png", true);
    EXPECT_EQ(tf::SpriteFrameCache::getInstance()->getSpriteFrameByName("cached.png"), nullptr);
}

TEST_F(Utils, FlipSpritePutsThePictureAndItsMirrorSideBySide) {
    tftest::addFrame("half.png", 30, 20);
    struct Case {
        bool horizontal;
        tf::Size size;
        Vec2 at;
        Vec2 firstAnchor, mirrorAnchor;
    };
    const Case cases[] = {
        {true, tf::Size(60, 20), Vec2(30, 10), Vec2(1, 0.5f), Vec2(0, 0.5f)},
        {false, tf::Size(30, 40), Vec2(15, 20), Vec2(0.5f, 0), Vec2(0.5f, 1)},
    };
    for (const Case& c : cases) {
        tf::Sprite* flip = qor_CreateFlipSprite("half.png", c.horizontal);
        EXPECT_EQ(flip->getContentSize(), c.size);
        tf::Node* pair = flip->getChildren().front();
        auto* first = dynamic_cast<tf::Sprite*>(pair->getChildByTag(1));
        auto* mirror = dynamic_cast<tf::Sprite*>(pair->getChildByTag(2));
        ASSERT_TRUE(first && mirror);
        EXPECT_EQ(first->getPosition(), c.at);
        EXPECT_EQ(mirror->getPosition(), c.at);
        EXPECT_EQ(first->getAnchorPoint(), c.firstAnchor);
        EXPECT_EQ(mirror->getAnchorPoint(), c.mirrorAnchor);
        EXPECT_EQ(mirror->isFlippedX(), c.horizontal);
        EXPECT_EQ(mirror->isFlippedY(), !c.horizontal);
    }
}

TEST_F(Utils, AnimationsStopAtTheFirstMissingFrameAndAreCached) {
    for (int i = 1; i <= 3; ++i) tftest::addFrame("walk" + std::to_string(i) + ".png", 8, 8);
    tftest::addFrame("walk5.png", 8, 8);  // after the gap: never reached
    tf::Animate* first = qor_CreateAni("walk", 0, 10, 0.1f, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAnimation()->getFrames().size(), 3u);
    EXPECT_TRUE(first->getAnimation()->getRestoreOriginalFrame());
    EXPECT_EQ(tf::AnimationCache::getInstance()->getAnimation("walk0"), first->getAnimation());
    tftest::addFrame("walk4.png", 8, 8);
    tf::Animate* again = qor_CreateAni("walk", 10, 0.1f, true);
    EXPECT_EQ(again->getAnimation(), first->getAnimation());  // not rebuilt

    tf::Animate* offset = qor_CreateAni("walk", 2, 2, 0.1f, false);  // walk3, walk4
    EXPECT_EQ(offset->getAnimation()->getFrames().size(), 2u);

    tf::Animate* listed = qor_CreateAni({"walk1.png", "walk2.png"}, 0.05f);
    EXPECT_EQ(listed->getAnimation()->getFrames().size(), 2u);
    EXPECT_FALSE(listed->getAnimation()->getRestoreOriginalFrame());

    // Run on a sprite: frames change, and the former frame comes back at the end.
    tftest::addFrame("idle.png", 8, 8);
    tf::Sprite* sprite = tf::Sprite::createWithSpriteFrameName("idle.png");
    m_scene->addChild(sprite);
    sprite->runAction(qor_CreateAni("walk", 0, 3, 0.1f, true));
    m_harness.stepSeconds(0.15f);
    EXPECT_EQ(sprite->getSpriteFrame(),
              tf::SpriteFrameCache::getInstance()->getSpriteFrameByName("walk2.png"));
    m_harness.stepSeconds(0.3f);
    EXPECT_EQ(sprite->getSpriteFrame(),
              tf::SpriteFrameCache::getInstance()->getSpriteFrameByName("idle.png"));
}

TEST_F(Utils, AnimationFromAnAtlas) {
    tftest::TempAssets assets;
    tf::Image sheet(32, 8);
    assets.write("img/.keep", "");
    ASSERT_TRUE(sheet.saveToPNG(assets.root() + "/img/run.png"));
    std::string frames;
    for (int i = 1; i <= 3; ++i) {
        frames += "<key>run" + std::to_string(i) + ".png</key><dict><key>x</key><integer>" +
                  std::to_string(i * 8) +
                  "</integer><key>y</key><integer>0</integer><key>w</key><integer>8</integer><key>h</key>"
                  "<integer>8</integer></dict>";
    }
    assets.write(
        "img/run.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>format</key>"
        "<string>tunefrost-atlas-1</string><key>texture</key><string>run.png</string><key>frames</key>"
        "<dict>" +
            frames + "</dict></dict></plist>");
    tf::Animate* run = qor_CreateAniFromPlist("img/run.plist", "img/run.png", "run", 0.1f);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getAnimation()->getFrames().size(), 3u);
    EXPECT_EQ(tf::AnimationCache::getInstance()->getAnimation("run"), run->getAnimation());
    EXPECT_EQ(qor_CreateAniFromPlist("img/run.plist", "img/run.png", "run", 2, 3, 0.1f)->getAnimation(),
              run->getAnimation());  // cached under the key, whatever the range
}

TEST_F(Utils, PlacementAndVisibility) {
    tf::Node* node = tf::Node::create();
    qor_ToNodeCenter(node);
    EXPECT_EQ(node->getPosition(), Vec2(360, 640));
    tf::Node* box = tf::Node::create();
    box->setContentSize(tf::Size(100, 40));
    qor_ToNodeWidthCenter(node, box);
    qor_ToNodeHeightCenter(node, box);
    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
    qor_ToWinSize(box);
    EXPECT_FLOAT_EQ(box->getScaleX(), 7.2f);
    EXPECT_FLOAT_EQ(box->getScaleY(), 32.0f);

    tf::Node* parent = tf::Node::create();
    parent->addChild(node);
    EXPECT_TRUE(isVisibleInScene(node));
    parent->setVisible(false);
    EXPECT_FALSE(isVisibleInScene(node));
    EXPECT_FALSE(isVisibleInScene(nullptr));
}

TEST(QorTexts, AnglesTextsAndVolumes) {
    struct Angle {
        Vec2 to;
        float degrees;
    };
    for (const Angle& a : {Angle{Vec2(1, 1), 45}, Angle{Vec2(-1, -1), 45}, Angle{Vec2(-1, 1), -45}}) {
        EXPECT_NEAR(qor_GetPointAngle(Vec2(0, 0), a.to), a.degrees, 1e-3);
    }
    EXPECT_EQ(qor_RemoveChar(",1,,2,3", ','), "123");
    EXPECT_EQ(qor_RemoveChar("abc", ','), "abc");
    EXPECT_EQ(toStr(-42), "-42");

    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    qor_SetBgMusicValume(0.25f);
    qor_SetEffectValume(0.5f);
    EXPECT_FLOAT_EQ(qor_GetBgMusicValume(), 0.25f);
    EXPECT_FLOAT_EQ(tf::UserDefault::getInstance()->getFloatForKey("bgValume"), 0.25f);
    EXPECT_FLOAT_EQ(tf::UserDefault::getInstance()->getFloatForKey("effectValume"), 0.5f);
    EXPECT_EQ(qor_PlayEffect("audio/x.mp3"), 0u);
    qor_SetBgMusicValume(1.0f);
    qor_SetEffectValume(1.0f);
    tf::UserDefault::destroyInstance();
}

TEST_F(Utils, FlashFadesOverSixteenFramesAtStepFifteen) {
    int done = 0;
    qor_DoFlash(15, [&done] { ++done; });
    auto* layer = dynamic_cast<tf::LayerColor*>(m_scene->getChildren().back());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 9999);
    m_harness.step(15);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(layer->getOpacity(), 255 - 15 * 15);
    m_harness.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    m_harness.step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(Utils, ANewFlashRestartsAndDropsTheEarlierCallback) {
    int first = 0, second = 0;
    qor_DoFlash(15, [&first] { ++first; });
    m_harness.step(5);
    qor_DoFlash(100, [&second] { ++second; });
    size_t layers = 0;
    for (tf::Node* child : m_scene->getChildren()) layers += dynamic_cast<tf::LayerColor*>(child) ? 1 : 0;
    EXPECT_EQ(layers, 1u);
    m_harness.step(2);  // 255 -> 155 -> 55 < 200
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    qor_DoFlash(0, [&second] { ++second; });  // a step of 0 ends at once
    EXPECT_EQ(second, 2);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(Utils, ProgressBarDirectionsAndAnimation) {
    tftest::addFrame("bar.png", 200, 20);
    tftest::addFrame("bar_bg.png", 210, 30);
    qorUIProgressBar* bar = qorUIProgressBar::create("bar.png", "bar_bg.png");
    ASSERT_NE(bar, nullptr);
    m_scene->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), tf::Size(210, 30));
    EXPECT_FLOAT_EQ(bar->getBackgroundTimer()->getPercentage(), 100);
    EXPECT_EQ(bar->getBarTimer()->getType(), tf::ProgressTimer::Type::BAR);

    struct Direction {
        qorUIProgressBar::eProgressDirection direction;
        Vec2 midpoint, rate;
    };
    const Direction table[] = {
        {qorUIProgressBar::PROGRESS_FROM_LEFT, Vec2(0, 0), Vec2(1, 0)},
        {qorUIProgressBar::PROGRESS_FROM_RIGHT, Vec2(1, 0), Vec2(1, 0)},
        {qorUIProgressBar::PROGRESS_FROM_TOP, Vec2(0, 1), Vec2(0, 1)},
        {qorUIProgressBar::PROGRESS_FROM_BOTTOM, Vec2(0, 0), Vec2(0, 1)},
    };
    bar->setPercentage(30);
    for (const Direction& d : table) {
        bar->setDirection(d.direction);
        EXPECT_EQ(bar->getBarTimer()->getMidpoint(), d.midpoint);
        EXPECT_EQ(bar->getBarTimer()->getBarChangeRate(), d.rate);
        EXPECT_EQ(bar->getBackgroundTimer()->getMidpoint(), d.midpoint);
        EXPECT_FLOAT_EQ(bar->getPercentage(), 30);
    }

    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bar->getBarTimer()->getAnchorPoint(), Vec2(0.5f, 0.5f));

    int done = 0;
    bar->animToVal(0.5f, 80, tf::CallFunc::create([&done] { ++done; }));
    m_harness.stepSeconds(0.25f);
    EXPECT_NEAR(bar->getPercentage(), 55, 2);
    m_harness.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
    EXPECT_EQ(done, 1);
    bar->animFromValToVal(1.0f, 0, 100);
    m_harness.step(6);
    const float stoppedAt = bar->getPercentage();
    EXPECT_LT(stoppedAt, 20);
    bar->stopAllActions();
    m_harness.step(6);
    EXPECT_FLOAT_EQ(bar->getPercentage(), stoppedAt);

    qorUIProgressBar* bare = qorUIProgressBar::create("bar.png", "img/none.png");
    EXPECT_EQ(bare->getBackgroundTimer(), nullptr);
    EXPECT_EQ(bare->getContentSize(), tf::Size(0, 0));
}

class LocalisedNodes : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        CSingleton<CStrinCfg>::destroyInstance();
        CStrinCfg::setStringFile("language/chinese/strMap.xml");
        MultiLanguageManager::getInstance()->reset();
        m_assets.write("data/language_support.json",
                       R"([{"type":"english","name":"English"},{"type":"french","name":"Français"}])");
        m_assets.write("language/english/strMap.xml", "<string><item key=\"play\" value=\"Play\"/></string>");
        m_assets.write(
            "language/french/strMap.xml",
            "<string><item key=\"play\" value=\"Jouer\"/><item key=\"later\" value=\"Plus tard\"/></string>");
        tf::Image en(10, 10), fr(12, 10);
        en.saveToPNG(m_assets.root() + "/language/english/title.png");
        fr.saveToPNG(m_assets.root() + "/language/french/title.png");
        MultiLanguageManager::getInstance()->init("data/language_support.json");
    }
    void TearDown() override {
        CSingleton<CStrinCfg>::destroyInstance();
        CStrinCfg::setStringFile("language/chinese/strMap.xml");
        MultiLanguageManager::getInstance()->reset();
        tf::UserDefault::destroyInstance();
        tftest::clearCaches();
    }
    tf::TestHarness m_harness;
    tftest::TempAssets m_assets;
};

TEST_F(LocalisedNodes, LabelsAndPicturesFollowALanguageChange) {
    MultiLangLabelTTF* play = MultiLangLabelTTF::create("play", 26, tf::Color3B(222, 131, 248));
    MultiLangLabelTTF* later = MultiLangLabelTTF::create("later", 20, tf::Size(200, 40),
                                                         tf::TextHAlignment::CENTER, tf::TextVAlignment::TOP);
    MultiLangSprite* title = MultiLangSprite::createWithFileNameFormat("language/%s/title.png");
    ASSERT_TRUE(play && later && title);
    tf::RefPtr<tf::Node> keep[] = {play, later, title};
    EXPECT_EQ(play->getString(), "Play");
    EXPECT_EQ(play->getFontFile(), "fonts/arial.ttf");
    EXPECT_EQ(play->getTextColor(), tf::Color4B(222, 131, 248, 255));
    EXPECT_EQ(later->getString(), "later");  // no such key yet: the key shows
    EXPECT_EQ(title->getContentSize(), tf::Size(10, 10));

    MultiLanguageManager::getInstance()->changeLanguage(2);
    EXPECT_EQ(play->getString(), "Jouer");
    EXPECT_EQ(later->getString(), "Plus tard");
    EXPECT_EQ(title->getContentSize(), tf::Size(12, 10));
    later->updateView("play");
    EXPECT_EQ(later->getLocalStringKey(), "play");
    EXPECT_EQ(later->getString(), "Jouer");

    EXPECT_EQ(MultiLangSprite::createWithFileNameFormat("language/%s/none.png"), nullptr);
    tftest::addFrame("banner.png", 40, 10);
    MultiLangSprite* cached = MultiLangSprite::createWithSpriteFrameName("banner.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->getIsUsingSpriteCache());
    tf::RefPtr<tf::Node> keepCached(cached);
    tftest::addFrame("banner.png", 50, 10);  // the new language's atlas
    MultiLanguageManager::getInstance()->changeLanguage(0);
    EXPECT_EQ(cached->getContentSize(), tf::Size(50, 10));
}

TEST_F(Utils, ParticleBurstSitsOverTheParentAndLeavesItAfterItsLastParticle) {
    tftest::TempAssets assets;
    assets.write("particle/pop.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>format</key><string>tunefrost-particle-1</string>"
                 "<key>maxParticles</key><integer>20</integer>"
                 "<key>duration</key><real>0.1</real>"
                 "<key>emissionRate</key><real>200</real>"
                 "<key>life</key><real>0.3</real>"
                 "<key>speed</key><real>50</real>"
                 "<key>startSize</key><real>8</real>"
                 "<key>autoRemove</key><true/>"
                 "</dict></plist>");
    EXPECT_EQ(add_particle("particle/pop.plist", nullptr, Vec2(1, 2), 1.0f), nullptr);
    EXPECT_EQ(add_particle("particle/none.plist", m_scene, Vec2(1, 2), 1.0f), nullptr);
    EXPECT_TRUE(m_scene->getChildren().empty());

    m_scene->addChild(tf::Node::create(), 50);
    tf::RefPtr<tf::ParticleSystem> burst = add_particle("particle/pop.plist", m_scene, Vec2(120, 340), 1.5f);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->getParent(), m_scene);
    EXPECT_EQ(burst->getLocalZOrder(), 10000);
    EXPECT_EQ(burst->getPosition(), Vec2(120, 340));
    EXPECT_FLOAT_EQ(burst->getScale(), 1.5f);

    // Frame by frame: in the tree while emitting or showing a particle, gone on the frame the last one dies.
    int frames = 0, mostParticles = 0, lastCount = 0;
    while (burst->getParent() && frames < 120) {
        lastCount = burst->getParticleCount();
        m_harness.step();
        ++frames;
        mostParticles = std::max(mostParticles, burst->getParticleCount());
        ASSERT_EQ(burst->getParent() == nullptr, burst->isFinished()) << "frame " << frames;
    }
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_GT(mostParticles, 0);
    EXPECT_GT(lastCount, 0);
    EXPECT_GE(frames * tf::TestHarness::kFrame, 0.1f + 0.3f - tf::TestHarness::kFrame);
}

TEST(LabelFit, AWordWiderThanItsRoomShrinksToItAndOtherwiseKeepsItsSize) {
    const struct {
        float width, room, scale;
    } cases[] = {
        {80, 100, 1.0f},
        {100, 100, 1.0f},
        {200, 100, 0.5f},
        {150, 90, 0.6f},
        // Nothing to fit: an empty text, or no room worked out.
        {0, 100, 1.0f},
        {50, 0, 1.0f},
        {50, -20, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(fitScale(c.width, c.room), c.scale) << c.width << " " << c.room;
}

}  // namespace
