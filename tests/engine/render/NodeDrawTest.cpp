// Drawing nodes against the pixels they leave: sprites, nine-patches, clipping, progress timers, draw
// nodes, labels and render textures; and the draw calls a tree of sprites costs.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelBMFont.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/GLFixture.h"
#include "engine/render/TestPictures.h"
#include "support/ScopedTempDir.h"

using namespace tf;
using tftest::discImage;
using tftest::paintedImage;
using tftest::pixelNear;
using tftest::solidImage;

namespace {

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF,
                   kWhite = 0xFFFFFFFF;

// The colour expected at design point (x, y).
struct Probe {
    int x, y;
    uint32_t colour;
};

class NodePixels : public tftest::GLFixture {
  protected:
    static void expectColours(const Image& image, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_TRUE(pixelNear(at(image, p.x, p.y), p.colour)) << p.x << "," << p.y;
    }
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        GLFixture::TearDown();
    }
    // Draws the tree on a black 128 x 128 screen and reads it back.
    Image drawTree(Node* root) {
        m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
        root->visit(m_renderer.get(), AffineTransform::IDENTITY, true);
        m_renderer->endFrame();
        return readBack();
    }
    // Design point (x, y), y up.
    static uint32_t at(const Image& image, int x, int y) { return image.getPixel(x, 127 - y); }
    Texture2D* texture(const Image& picture) {
        Texture2D* t = Texture2D::createWithImage(picture);
        return t;
    }
};

// Left half red, right half blue, 16 x 8.
Image halves() {
    return paintedImage(16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; });
}

}  // namespace

TEST_F(NodePixels, SpriteDrawsItsPictureAtItsPlaceFlippedAndTinted) {
    struct Case {
        const char* name;
        bool flipX;
        Color3B tint;
        uint32_t left, right;  // colours at the picture's left and right quarter
    };
    const Case cases[] = {
        {"plain", false, Color3B::WHITE, kRed, kBlue},
        {"flipped", true, Color3B::WHITE, kBlue, kRed},
        {"tinted", false, Color3B(0, 255, 255), kBlack, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(texture(halves()));
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(4);  // 64 x 32 on screen, centred on (64, 40)
        sprite->setPosition(64, 40);
        sprite->setFlippedX(c.flipX);
        sprite->setColor(c.tint);
        root->addChild(sprite);
        Image image = drawTree(root);
        EXPECT_TRUE(pixelNear(at(image, 40, 40), c.left));
        EXPECT_TRUE(pixelNear(at(image, 88, 40), c.right));
        EXPECT_TRUE(pixelNear(at(image, 31, 40), kBlack));  // just left of the sprite
        EXPECT_TRUE(pixelNear(at(image, 64, 57), kBlack));  // just above it
    }
}

TEST_F(NodePixels, TrimmedFrameDrawsAtItsOffsetInsideTheUntrimmedSize) {
    // A 4 x 4 green picture trimmed from a 16 x 16 original, sitting 4 right and 4 up of its centre.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture(solidImage(4, 4, kGreen)), Rect(0, 0, 4, 4),
                                                        false, Vec2(4, 4), Size(16, 16));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setScale(2);
    Node* root = Node::create();
    root->addChild(sprite);
    Image image = drawTree(root);
    // Untrimmed content 0-32 on screen; the trimmed square spans 6 + 4 = 10 .. 14 points, doubled.
    EXPECT_TRUE(pixelNear(at(image, 21, 21), kGreen));
    EXPECT_TRUE(pixelNear(at(image, 27, 27), kGreen));
    EXPECT_TRUE(pixelNear(at(image, 18, 24), kBlack));
    EXPECT_TRUE(pixelNear(at(image, 24, 29), kBlack));
}

TEST_F(NodePixels, NinePatchKeepsItsCornersUnscaled) {
    // 12 x 12: 4-pixel red corners, green edges, blue centre; insets (4, 4, 4, 4).
    Image picture = paintedImage(12, 12, [](int x, int y) {
        bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
        return edgeX && edgeY ? kRed : (edgeX || edgeY) ? kGreen : kBlue;
    });
    Scale9Sprite* patch = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture(picture), Rect::ZERO), Rect(4, 4, 4, 4));
    ASSERT_NE(patch, nullptr);
    patch->setPreferredSize(Size(100, 60));
    patch->setAnchorPoint(Vec2::ZERO);
    patch->setPosition(10, 20);
    Node* root = Node::create();
    root->addChild(patch);
    Image image = drawTree(root);
    expectColours(image, {
                             {11, 21, kRed},
                             {13, 23, kRed},
                             {40, 23, kGreen},
                             {108, 78, kRed},
                             {106, 76, kRed},
                             {80, 77, kGreen},
                             {60, 21, kGreen},
                             {11, 50, kGreen},
                             {60, 50, kBlue},
                             {9, 50, kBlack},
                             {111, 50, kBlack},
                         });
}

TEST_F(NodePixels, InvertedAlphaThresholdStencilHidesExactlyTheStencilShape) {
    // Stencil: a disc of radius 24 in a 64 x 64 picture, centred at (64, 64); content: a green layer.
    Sprite* stencil = Sprite::createWithTexture(texture(discImage(64, 64, 24, kWhite)));
    stencil->setPosition(64, 64);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(true);
    DrawNode* content = DrawNode::create();
    content->drawSolidRect(Vec2(0, 0), Vec2(128, 128), Color4F(0, 1, 0, 1));
    clip->addChild(content);
    Node* root = Node::create();
    root->addChild(clip);
    Image image = drawTree(root);
    expectColours(image, {
                             {64, 64, kBlack},
                             {64 + 22, 64, kBlack},
                             {64, 64 - 22, kBlack},  // inside the disc: hidden
                             {64 + 27, 64, kGreen},
                             {36, 36, kGreen},  // inside the quad, outside the disc
                             {5, 5, kGreen},
                             {120, 120, kGreen},
                         });
}

TEST_F(NodePixels, DrawNodeStencilClipsToACircle) {
    DrawNode* circle = DrawNode::create();
    circle->drawSolidCircle(Vec2(64, 64), 30, 0, 360, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(circle);
    Sprite* picture = Sprite::createWithTexture(texture(solidImage(128, 128, kRed)));
    picture->setAnchorPoint(Vec2::ZERO);
    clip->addChild(picture);
    Node* root = Node::create();
    root->addChild(clip);
    Image image = drawTree(root);
    EXPECT_TRUE(pixelNear(at(image, 64, 64), kRed));
    EXPECT_TRUE(pixelNear(at(image, 64 + 28, 64), kRed));
    EXPECT_TRUE(pixelNear(at(image, 64 + 32, 64), kBlack));
    EXPECT_TRUE(pixelNear(at(image, 40, 40), kBlack));  // 34 from the centre on the diagonal
}

TEST_F(NodePixels, ProgressTimerAtHalfFillsHalf) {
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        Vec2 midpoint, rate;
        uint32_t leftHalf, rightHalf, bottomHalf, topHalf;
    };
    const Case cases[] = {
        // Clockwise from twelve o'clock: the right half.
        {"radial", ProgressTimer::Type::RADIAL, Vec2(0.5f, 0.5f), Vec2(1, 1), kBlack, kWhite, 0, 0},
        {"bar from the left", ProgressTimer::Type::BAR, Vec2(0, 0.5f), Vec2(1, 0), kWhite, kBlack, 0, 0},
        {"bar from the top", ProgressTimer::Type::BAR, Vec2(0.5f, 1), Vec2(0, 1), 0, 0, kBlack, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer =
            ProgressTimer::create(Sprite::createWithTexture(texture(solidImage(64, 64, kWhite))));
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(50);
        timer->setPosition(64, 64);  // covers 32 .. 96
        Node* root = Node::create();
        root->addChild(timer);
        Image image = drawTree(root);
        if (c.leftHalf) {
            for (int y : {36, 64, 92}) {
                EXPECT_TRUE(pixelNear(at(image, 40, y), c.leftHalf)) << y;
                EXPECT_TRUE(pixelNear(at(image, 88, y), c.rightHalf)) << y;
            }
        } else {
            for (int x : {36, 64, 92}) {
                EXPECT_TRUE(pixelNear(at(image, x, 40), c.bottomHalf)) << x;
                EXPECT_TRUE(pixelNear(at(image, x, 88), c.topHalf)) << x;
            }
        }
    }
}

TEST_F(NodePixels, RadialProgressGrowsClockwiseFromTwelve) {
    ProgressTimer* timer =
        ProgressTimer::create(Sprite::createWithTexture(texture(solidImage(64, 64, kWhite))));
    timer->setPosition(64, 64);
    Node* root = Node::create();
    root->addChild(timer);
    struct Case {
        float percent;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } cases[] = {{0, false, false, false, false},
                 {20, true, false, false, false},
                 {70, true, true, true, false},
                 {100, true, true, true, true}};
    for (const auto& c : cases) {
        timer->setPercentage(c.percent);
        Image image = drawTree(root);
        auto lit = [&](int x, int y) { return pixelNear(at(image, x, y), kWhite) == true; };
        EXPECT_EQ(lit(88, 88), c.topRight) << c.percent;
        EXPECT_EQ(lit(88, 40), c.bottomRight) << c.percent;
        EXPECT_EQ(lit(40, 40), c.bottomLeft) << c.percent;
        EXPECT_EQ(lit(40, 88), c.topLeft) << c.percent;
    }
}

TEST_F(NodePixels, DrawNodePolygonHasItsFillAndBorder) {
    DrawNode* node = DrawNode::create();
    Vec2 square[4] = {Vec2(30, 30), Vec2(90, 30), Vec2(90, 90), Vec2(30, 90)};
    node->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 6, Color4F(1, 0, 0, 1));
    Node* root = Node::create();
    root->addChild(node);
    Image image = drawTree(root);
    EXPECT_TRUE(pixelNear(at(image, 60, 60), kBlue));
    EXPECT_TRUE(pixelNear(at(image, 60, 31), kRed));   // on the bottom edge
    EXPECT_TRUE(pixelNear(at(image, 28, 60), kRed));   // half the border lies outside
    EXPECT_TRUE(pixelNear(at(image, 29, 29), kRed));   // the corner is closed
    EXPECT_TRUE(pixelNear(at(image, 60, 35), kBlue));  // inside, past the border
    EXPECT_TRUE(pixelNear(at(image, 25, 60), kBlack));
}

TEST_F(NodePixels, LabelDrawsInkThatGrowsWithItsText) {
    auto inkWidth = [&](const std::string& text) {
        Label* label = Label::createWithTTF(text, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
        label->setPosition(64, 64);
        Node* root = Node::create();
        root->addChild(label);
        Image image = drawTree(root);
        int x0 = 128, x1 = -1;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (((image.getPixel(x, y) >> 24) & 0xFF) > 128) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
        return x1 < 0 ? 0 : x1 - x0 + 1;
    };
    int one = inkWidth("ab");
    int two = inkWidth("abab");
    EXPECT_GT(one, 10);
    EXPECT_GT(two, one + 10);
    EXPECT_EQ(inkWidth(""), 0);
}

TEST_F(NodePixels, CharMapLabelDrawsTheCellOfEachCharacter) {
    // Ten 4 x 6 cells for '0'..'9'; cell i has red = 20 * i.
    const char* path = "digits.png";
    Image digits = paintedImage(40, 6, [](int x, int) { return (uint32_t(20 * (x / 4)) << 24) | 0xFF; });
    TextureCache::getInstance()->addImage(digits, path);
    LabelAtlas* label = LabelAtlas::create("307", path, 4, 6, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(12, 6));
    label->setScale(4);  // cells 16 x 24 from the origin
    Node* root = Node::create();
    root->addChild(label);
    Image image = drawTree(root);
    EXPECT_TRUE(pixelNear(at(image, 8, 12), (60u << 24) | 0xFF));
    EXPECT_TRUE(pixelNear(at(image, 24, 12), 0x000000FF));
    EXPECT_TRUE(pixelNear(at(image, 40, 12), (140u << 24) | 0xFF));
    label->setString("9:");  // ':' follows '9' but has no cell in the picture
    EXPECT_EQ(label->getContentSize(), Size(8, 6));
    TextureCache::getInstance()->removeTextureForKey(path);
}

TEST_F(NodePixels, RenderTextureKeepsItsPictureSavesItAndShowsItUpright) {
    testing_support::ScopedTempDir dir;
    FileUtils::getInstance()->setWritablePath(dir.path());
    Director::getInstance()->setRenderer(m_renderer.get());
    RenderTexture* rt = RenderTexture::create(32, 32);
    ASSERT_NE(rt, nullptr);
    // Red in the top half, blue in the bottom half.
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(0, 16), Vec2(32, 32), Color4F(1, 0, 0, 1));
    shapes->drawSolidRect(Vec2(0, 0), Vec2(32, 16), Color4F(0, 0, 1, 1));
    ASSERT_TRUE(rt->beginWithClear(0, 0, 0, 0));
    rt->drawNode(shapes);
    rt->end();

    std::string saved;
    EXPECT_TRUE(rt->saveToFile("shots/rt.png", RenderTexture::ImageFormat::PNG, true,
                               [&](RenderTexture*, const std::string& path) { saved = path; }));
    EXPECT_EQ(saved, dir.file("shots/rt.png"));
    std::string bytes = dir.read("shots/rt.png");
    Image file;
    ASSERT_TRUE(
        file.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "rt.png"));
    EXPECT_TRUE(pixelNear(file.getPixel(16, 4), kRed));
    EXPECT_TRUE(pixelNear(file.getPixel(16, 28), kBlue));

    rt->setPosition(64, 64);
    Node* root = Node::create();
    root->addChild(rt);
    Image image = drawTree(root);
    EXPECT_TRUE(pixelNear(at(image, 64, 72), kRed));
    EXPECT_TRUE(pixelNear(at(image, 64, 56), kBlue));
    Director::getInstance()->setRenderer(nullptr);
    FileUtils::destroyInstance();
}

TEST(SpriteBatching, SpritesOfOneAtlasAreOneDrawCallAndAlternatingTexturesAreOnePerSprite) {
    RefPtr<Texture2D> atlas = Texture2D::createWithImage(solidImage(64, 64, 0xFFFFFFFF));
    RefPtr<Texture2D> other = Texture2D::createWithImage(solidImage(8, 8, 0xFFFFFFFF));
    struct Case {
        const char* name;
        bool alternate;
        int expected;
    } cases[] = {{"one atlas", false, 1}, {"alternating", true, 500}};
    for (const Case& c : cases) {
        RefPtr<Node> root = Node::create();
        for (int i = 0; i < 500; ++i) {
            Texture2D* t = c.alternate && i % 2 ? other.get() : atlas.get();
            Sprite* s =
                Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(t, Rect((i % 8) * 8, 0, 8, 8)));
            s->setPosition(float(i % 40) * 10, float(i / 40) * 10);
            root->addChild(s);
        }
        NullRenderer renderer;
        renderer.beginFrame(Size(400, 200), Color4F(0, 0, 0, 1));
        root->visit(&renderer, AffineTransform::IDENTITY, true);
        renderer.endFrame();
        EXPECT_EQ(renderer.getDrawCallCount(), c.expected) << c.name;
        EXPECT_EQ(renderer.getQuadCount(), 500) << c.name;
    }
    AutoreleasePool::getInstance()->clear();
}

TEST(BMFontTest, ReadsCharactersAndSkipsBrokenLines) {
    const std::string fnt =
        "info face=\"Test\" size=16\n"
        "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"digits.png\"\n"
        "chars count=4\n"
        "char id=48 x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=9 page=0\n"
        "char id=49 x=8 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=9 page=0\n"
        "char id=50 x=abc y=0 width=8 height=12\n"
        "char id=51 x=8 y=0 width=-3 height=12\n"
        "kerning first=48 second=49 amount=-2\n"
        "mystery line\n";
    BMFont font;
    ASSERT_TRUE(font.parse(fnt, "test.fnt"));
    EXPECT_EQ(font.getLineHeight(), 20);
    EXPECT_EQ(font.getPageFile(), "digits.png");
    ASSERT_NE(font.glyph('0'), nullptr);
    EXPECT_EQ(font.glyph('0')->xAdvance, 9);
    EXPECT_EQ(font.glyph('1')->rect, Rect(8, 0, 8, 12));
    EXPECT_EQ(font.glyph('2'), nullptr);
    EXPECT_EQ(font.glyph('3'), nullptr);
    EXPECT_EQ(font.kerning('0', '1'), -2);
    EXPECT_EQ(font.kerning('1', '0'), 0);

    for (const char* broken : {"", "char id=48 x=0 y=0 width=8 height=8\n",
                               "common lineHeight=20\nchar id=48 x=0 y=0 width=8 height=8\n"}) {
        BMFont f;
        EXPECT_FALSE(f.parse(broken, "broken.fnt")) << broken;
    }
}

TEST(LabelBMFontTest, LaysOutLinesWithAdvancesAndKerning) {
    testing_support::ScopedTempDir dir;
    FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
    dir.write("f.fnt",
              "common lineHeight=20 base=16\npage id=0 file=\"f.png\"\n"
              "char id=65 x=0 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10\n"
              "char id=66 x=8 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10\n"
              "kerning first=65 second=66 amount=-3\n");
    ASSERT_TRUE(solidImage(16, 16, 0xFFFFFFFF).saveToPNG(dir.file("f.png")));
    LabelBMFont* label = LabelBMFont::create("AB\nA?", "f.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(17, 40));  // 10 - 3 + 10 wide, two lines of 20
    label->setString("BA");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(LabelBMFont::create("A", "missing.fnt"), nullptr);
    AutoreleasePool::getInstance()->clear();
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
}

// A picture from a file keeps no copy of its pixels once they are on the GPU, and a new context (after a
// lost one) reads them again from the file, so the sprite still draws.
TEST_F(NodePixels, FilePictureDropsItsPixelsAfterUploadAndReloadsThemForANewContext) {
    testing_support::ScopedTempDir dir;
    FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
    ASSERT_TRUE(halves().saveToPNG(dir.file("halves.png")));
    Texture2D* picture = TextureCache::getInstance()->addImage("halves.png");
    ASSERT_NE(picture, nullptr);
    RefPtr<Texture2D> kept(picture);
    EXPECT_FALSE(picture->getImage().isEmpty());  // nothing uploaded yet

    auto draw = [&] {
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(64, 64);
        sprite->setScale(4.0f);
        root->addChild(sprite);
        return drawTree(root);
    };
    Image first = draw();
    expectColours(first, {{52, 64, kRed}, {76, 64, kBlue}});
    EXPECT_TRUE(picture->getImage().isEmpty());

    // A made-up picture has no file to come back from: it keeps its pixels.
    Texture2D* made = Texture2D::createWithImage(halves());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getGLName(), 0u);
    EXPECT_FALSE(made->getImage().isEmpty());

    // The context goes and a new one comes: the texture's old GL name is stale.
    TearDown();
    SetUp();
    Image second = draw();
    expectColours(second, {{52, 64, kRed}, {76, 64, kBlue}});
    EXPECT_TRUE(picture->getImage().isEmpty());
    kept = nullptr;
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
}
