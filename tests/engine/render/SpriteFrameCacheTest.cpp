// The sprite-frame and animation caches: atlas dictionaries read into frames, bad frames skipped, removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GameThreadQueue.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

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

namespace {

// Pixel (x, y) from the top of a texture's kept picture.
uint32_t texel(SpriteFrame* frame, int x, int y) {
    return frame->getTexture()->getImage().getPixel(static_cast<int>(frame->getRect().origin.x) + x,
                                                    static_cast<int>(frame->getRect().origin.y) + y);
}

class AtlasFileTest : public SpriteFrameCacheTest {
  protected:
    void SetUp() override {
        SpriteFrameCacheTest::SetUp();
        FileUtils::getInstance()->setDefaultResourceRootPath(m_dir.path());
        mkdir(m_dir.file("img").c_str(), 0755);
        // A 16 x 8 picture: red left half, blue right half.
        Image picture(16, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                uint8_t* p = &picture.getData()[(y * 16 + x) * 4];
                p[0] = x < 8 ? 255 : 0;
                p[2] = x < 8 ? 0 : 255;
                p[3] = 255;
            }
        ASSERT_TRUE(picture.saveToPNG(m_dir.file("img/pack.png")));
        ValueMap frames;
        frames["red.png"] =
            Value(frameDict({{"x", Value(0)}, {"y", Value(0)}, {"w", Value(8)}, {"h", Value(8)}}));
        frames["blue.png"] = Value(frameDict({{"x", Value(8)},
                                              {"y", Value(2)},
                                              {"w", Value(8)},
                                              {"h", Value(6)},
                                              {"sourceW", Value(10)},
                                              {"sourceH", Value(10)},
                                              {"offsetX", Value(1)},
                                              {"offsetY", Value(-2)}}));
        m_atlas["format"] = Value("tunefrost-atlas-1");
        m_atlas["width"] = Value(16);
        m_atlas["height"] = Value(8);
        m_atlas["frames"] = Value(frames);
    }
    void TearDown() override {
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        SpriteFrameCacheTest::TearDown();
    }
    testing_support::ScopedTempDir m_dir;
    ValueMap m_atlas;
};

}  // namespace

TEST_F(AtlasFileTest, WrittenAtlasReadsBackThroughTheCache) {
    struct Case {
        const char* name;
        const char* textureEntry;  // null: no "texture" entry, the plist's own name is used
        const char* plist;
    };
    const Case cases[] = {
        {"texture entry", "pack.png", "img/atlas.plist"},
        {"implied by the plist name", nullptr, "img/pack.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap atlas = m_atlas;
        if (c.textureEntry) atlas["texture"] = Value(c.textureEntry);
        ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(atlas, m_dir.file(c.plist)));
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        cache->addSpriteFramesWithFile(c.plist);
        SpriteFrame* red = cache->getSpriteFrameByName("red.png");
        SpriteFrame* blue = cache->getSpriteFrameByName("blue.png");
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(red->getTexture(), blue->getTexture());
        EXPECT_EQ(texel(red, 3, 3), 0xFF0000FFu);
        EXPECT_EQ(texel(blue, 0, 0), 0x0000FFFFu);
        EXPECT_EQ(blue->getRect(), Rect(8, 2, 8, 6));
        EXPECT_EQ(blue->getOriginalSize(), Size(10, 10));
        EXPECT_EQ(blue->getOffset(), Vec2(1, -2));
        cache->removeSpriteFramesFromFile(c.plist);
        EXPECT_EQ(cache->getSpriteFrameByName("red.png"), nullptr);
    }
}

TEST_F(AtlasFileTest, MissingPlistOrPictureAddsNothing) {
    ValueMap atlas = m_atlas;
    atlas["texture"] = Value("absent.png");
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(atlas, m_dir.file("img/broken.plist")));
    m_dir.write("img/garbage.plist", "<plist><dict><key>frames</");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const char* plist : {"img/broken.plist", "img/nothing.plist", "img/garbage.plist"}) {
        cache->addSpriteFramesWithFile(plist);
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist)) << plist;
    }
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    // The picture named explicitly wins over the broken entry.
    cache->addSpriteFramesWithFile("img/broken.plist", "img/pack.png");
    EXPECT_NE(cache->getSpriteFrameByName("red.png"), nullptr);
}

TEST_F(AtlasFileTest, AsyncPictureLoadCallsBackOnTheGameThreadNeverInsideTheCall) {
    std::vector<std::string> seen;
    TextureCache* cache = TextureCache::getInstance();
    cache->addImageAsync("img/pack.png", [&](Texture2D* t) { seen.push_back(t ? "pack" : "null"); });
    cache->addImageAsync("img/absent.png", [&](Texture2D* t) { seen.push_back(t ? "absent" : "null"); });
    EXPECT_TRUE(seen.empty());
    cache->waitForAsyncLoads();
    EXPECT_TRUE(seen.empty());  // decoded on the worker, but handed over only by the game thread
    // The director drains this queue at the start of every frame.
    GameThreadQueue::getInstance()->drain();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"null", "pack"}));
    EXPECT_NE(cache->getTextureForKey("img/pack.png"), nullptr);
    EXPECT_EQ(cache->getPendingAsyncCount(), 0u);
}

TEST_F(AtlasFileTest, APictureOnItsWayIsDecodedOnceForEveryCaller) {
    TextureCache* cache = TextureCache::getInstance();
    std::vector<Texture2D*> given;
    for (int i = 0; i < 3; ++i)
        cache->addImageAsync("img/pack.png", [&](Texture2D* t) { given.push_back(t); });
    EXPECT_EQ(cache->getPendingAsyncCount(), 1u);
    // A synchronous request meanwhile waits for the worker's decode and takes it in.
    Texture2D* now = cache->addImage("img/pack.png");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    cache->waitForAsyncLoads();
    GameThreadQueue::getInstance()->drain();
    ASSERT_EQ(given.size(), 3u);
    for (Texture2D* t : given) EXPECT_EQ(t, now);
    // Cached now: a later request is handed the same texture at the next drain.
    cache->addImageAsync("img/pack.png", [&](Texture2D* t) { given.push_back(t); });
    EXPECT_EQ(cache->getPendingAsyncCount(), 0u);
    GameThreadQueue::getInstance()->drain();
    ASSERT_EQ(given.size(), 4u);
    EXPECT_EQ(given.back(), now);
}

TEST_F(AtlasFileTest, APrefetchedAtlasDecodesItsPictureOnceAndAddsNoFramesUntilAsked) {
    m_atlas["texture"] = Value("pack.png");
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(m_atlas, m_dir.file("img/atlas.plist")));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    frames->prefetchSpriteFramesWithFile("img/atlas.plist");
    frames->prefetchSpriteFramesWithFile("img/absent.plist");  // a log line, nothing else
    EXPECT_EQ(frames->getSpriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(textures->getPendingAsyncCount(), 1u);
    frames->addSpriteFramesWithFile("img/atlas.plist");  // takes in the worker's decode
    ASSERT_NE(frames->getSpriteFrameByName("red.png"), nullptr);
    EXPECT_EQ(texel(frames->getSpriteFrameByName("red.png"), 3, 3), 0xFF0000FFu);
    textures->waitForAsyncLoads();
    GameThreadQueue::getInstance()->drain();
    EXPECT_EQ(textures->getTextureCount(), 1u);
    EXPECT_EQ(textures->getPendingAsyncCount(), 0u);
}

TEST_F(AtlasFileTest, APictureRemovedOnItsWayIsNotCachedAndItsCallersGetNull) {
    TextureCache* cache = TextureCache::getInstance();
    std::vector<Texture2D*> given;
    cache->addImageAsync("img/pack.png", [&](Texture2D* t) { given.push_back(t); });
    cache->removeTextureForKey("img/pack.png");  // the scene that asked for it left
    cache->waitForAsyncLoads();
    GameThreadQueue::getInstance()->drain();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0], nullptr);
    EXPECT_EQ(cache->getTextureForKey("img/pack.png"), nullptr);
    EXPECT_EQ(cache->getPendingAsyncCount(), 0u);
}

TEST_F(AtlasFileTest, ACacheDroppedWhileLoadingHandsNothingToTheNextOne) {
    int calls = 0;
    TextureCache::getInstance()->addImageAsync("img/pack.png", [&](Texture2D*) { ++calls; });
    TextureCache::destroyInstance();  // joins the worker; the queued hand-over finds a new cache
    TextureCache* fresh = TextureCache::getInstance();
    GameThreadQueue::getInstance()->drain();
    EXPECT_LE(calls, 1);
    EXPECT_EQ(fresh->getPendingAsyncCount(), 0u);
}

namespace {

// A stand-in for the game's hook: bytes XORed with the key's low byte, then a 12-byte trailer.
void unscramble(const std::string&, unsigned char* buffer, std::uint64_t& length, int key) {
    static const char kTrailer[] = "dataencrypto";
    if (length < 12 || std::memcmp(buffer + length - 12, kTrailer, 12) != 0) return;
    length -= 12;
    for (std::uint64_t i = 0; i < length; ++i) buffer[i] ^= static_cast<unsigned char>(key & 0xFF);
}

}  // namespace

TEST_F(AtlasFileTest, ScrambledPicturesDecodeThroughTheFileAccessHook) {
    FileUtils* files = FileUtils::getInstance();
    files->setDataDecodeFun(&unscramble);
    files->setEnableDataCrypto("png", 0x5A);
    std::string plain = m_dir.read("img/pack.png");
    std::string scrambled = plain;
    for (char& c : scrambled) c = static_cast<char>(c ^ 0x5A);
    m_dir.write("img/scrambled.png", scrambled + "dataencrypto");

    Texture2D* texture = TextureCache::getInstance()->addImage("img/scrambled.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getImage().getPixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(texture->getImage().getPixel(12, 2), 0x0000FFFFu);
    // Plain pictures still load with the hook on.
    EXPECT_NE(TextureCache::getInstance()->addImage("img/pack.png"), nullptr);
}

namespace {

// Pictures are decoded only as the formats they ship in; bytes of any other format are refused with a
// line naming the file, before the image library's other decoders see them.
TEST(ImageDecode, OnlyPngAndJpegBytesAreDecoded) {
    auto fixture = [](const char* name) {
        std::ifstream in(std::string(TF_FIXTURES_DIR) + "/fuzz/pictures/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string png = fixture("plain.png");
    // 228 bytes whose second chunk claims megabytes: the PNG library spun on it for minutes.
    const std::string longChunk = fixture("long_chunk.png");
    ASSERT_FALSE(png.empty());
    ASSERT_EQ(longChunk.size(), 228u);
    const struct {
        const char* name;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"plain.png", png, true},
        {"drawing.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect/></svg>",
         false},
        {"bitmap.png", std::string("BM") + std::string(60, '\0'), false},
        {"cut.png", png.substr(0, 3), false},
        {"long_chunk.png", longChunk, false},
        // Chunks that fit but stop before the end chunk: the reader went on into stale bytes for minutes.
        {"png_without_end_chunk", fixture("png_without_end_chunk"), false},
        // A JPEG signature, then "<svg": the library's format sniffing handed it to its leaking SVG reader.
        {"jpeg_signature_then_svg", fixture("jpeg_signature_then_svg"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        Image image;
        EXPECT_EQ(
            image.initWithImageData(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), c.name),
            c.decodes);
        if (c.decodes) {
            EXPECT_GT(image.getWidth(), 0);
        } else {
            EXPECT_TRUE(log.contains(c.name));
        }
    }
}

}  // namespace
