// The sprite-frame and animation caches: atlas dictionaries read into frames, bad frames skipped, removal.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"

using namespace tf;

namespace {

ValueMap frameDict(std::initializer_list<std::pair<const char*, Value>> members) {
    ValueMap m;
    for (const auto& kv : members) m[kv.first] = kv.second;
    return m;
}

class SpriteFrameCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { m_texture = Texture2D::createWithImage(Image(64, 32)); }
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        AnimationCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
    RefPtr<Texture2D> m_texture;
};

}  // namespace

TEST_F(SpriteFrameCacheTest, ReadsGoodFramesAndSkipsBrokenOnes) {
    ValueMap frames;
    frames["plain.png"] =
        Value(frameDict({{"x", Value(2)}, {"y", Value(4)}, {"w", Value(10)}, {"h", Value(8)}}));
    frames["trimmed.png"] = Value(frameDict({{"x", Value(20)},
                                             {"y", Value(0)},
                                             {"w", Value(10)},
                                             {"h", Value(10)},
                                             {"sourceW", Value(16)},
                                             {"sourceH", Value(12)},
                                             {"offsetX", Value(3)},
                                             {"offsetY", Value(-1)},
                                             {"comment", Value("ignored")}}));
    frames["no_h.png"] = Value(frameDict({{"x", Value(0)}, {"y", Value(0)}, {"w", Value(4)}}));
    frames["text_x.png"] =
        Value(frameDict({{"x", Value("left")}, {"y", Value(0)}, {"w", Value(4)}, {"h", Value(4)}}));
    frames["outside.png"] =
        Value(frameDict({{"x", Value(60)}, {"y", Value(0)}, {"w", Value(8)}, {"h", Value(8)}}));
    frames["negative.png"] =
        Value(frameDict({{"x", Value(-1)}, {"y", Value(0)}, {"w", Value(8)}, {"h", Value(8)}}));
    frames["not_a_dict.png"] = Value(7);
    ValueMap atlas;
    atlas["format"] = Value("tunefrost-atlas-1");
    atlas["frames"] = Value(frames);

    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_EQ(cache->addSpriteFramesWithDictionary(atlas, m_texture.get(), "img/a.plist"), 2);
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("img/a.plist"));

    SpriteFrame* plain = cache->getSpriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect().origin, Vec2(2, 4));
    EXPECT_EQ(plain->getOriginalSize(), Size(10, 8));
    EXPECT_EQ(plain->getOffset(), Vec2::ZERO);
    EXPECT_EQ(plain->getTexture(), m_texture.get());

    SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 12));
    EXPECT_EQ(trimmed->getOffset(), Vec2(3, -1));

    for (const char* skipped : {"no_h.png", "text_x.png", "outside.png", "negative.png", "not_a_dict.png"})
        EXPECT_EQ(cache->getSpriteFrameByName(skipped), nullptr) << skipped;
}

TEST_F(SpriteFrameCacheTest, AtlasWithoutFramesOrTextureAddsNothing) {
    ValueMap noFrames;
    noFrames["frames"] = Value("none");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_EQ(cache->addSpriteFramesWithDictionary(noFrames, m_texture.get(), "a.plist"), 0);
    ValueMap frames;
    frames["f.png"] = Value(frameDict({{"x", Value(0)}, {"y", Value(0)}, {"w", Value(4)}, {"h", Value(4)}}));
    ValueMap atlas;
    atlas["frames"] = Value(frames);
    EXPECT_EQ(cache->addSpriteFramesWithDictionary(atlas, nullptr, "b.plist"), 0);
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingAPlistKeepsFramesAddedByHandAndFromOtherPlists) {
    auto atlasOf = [](std::initializer_list<const char*> names) {
        ValueMap frames;
        for (const char* n : names)
            frames[n] =
                Value(frameDict({{"x", Value(0)}, {"y", Value(0)}, {"w", Value(4)}, {"h", Value(4)}}));
        ValueMap atlas;
        atlas["frames"] = Value(frames);
        return atlas;
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(atlasOf({"a1", "a2", "shared"}), m_texture.get(), "a.plist");
    cache->addSpriteFramesWithDictionary(atlasOf({"b1"}), m_texture.get(), "b.plist");
    // "shared" is replaced by hand: it no longer belongs to a.plist.
    SpriteFrame* own = SpriteFrame::createWithTexture(m_texture.get(), Rect(8, 8, 2, 2));
    cache->addSpriteFrame(own, "shared");
    cache->removeSpriteFrameByName("a2");
    EXPECT_EQ(cache->getSpriteFrameByName("a2"), nullptr);

    cache->removeSpriteFramesFromFile("a.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("a1"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("shared"), own);
    EXPECT_NE(cache->getSpriteFrameByName("b1"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("a.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("b.plist"));
}

TEST_F(SpriteFrameCacheTest, AnimationCacheKeepsAnimationsByName) {
    SpriteFrame* f1 = SpriteFrame::createWithTexture(m_texture.get(), Rect(0, 0, 4, 4));
    SpriteFrame* f2 = SpriteFrame::createWithTexture(m_texture.get(), Rect(4, 0, 4, 4));
    Animation* anim = Animation::createWithSpriteFrames({f1, nullptr, f2}, 0.1f);
    anim->setRestoreOriginalFrame(true);
    AnimationCache::getInstance()->addAnimation(anim, "walk");
    AutoreleasePool::getInstance()->clear();  // the cache alone keeps it now

    Animation* got = AnimationCache::getInstance()->getAnimation("walk");
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(got->getDuration(), 0.2f);
    EXPECT_TRUE(got->getRestoreOriginalFrame());
    EXPECT_EQ(got->getFrames()[1]->getRect().origin, Vec2(4, 0));
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("run"), nullptr);
    AnimationCache::getInstance()->removeAnimation("walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
}
