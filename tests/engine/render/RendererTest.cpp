// The GL renderer against the pixels it leaves, and the batching rule shared with the null renderer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/GLFixture.h"
#include "engine/render/TestPictures.h"

using namespace tf;
using tftest::discImage;
using tftest::GLFixture;
using tftest::pixelNear;
using tftest::solidImage;

namespace {

// Fills v with an axis-aligned quad of design rect (x, y, w, h).
void makeQuad(Vertex v[4], float x, float y, float w, float h, Color4B c) {
    v[0] = {Vec2(x, y), c, 0, 1};
    v[1] = {Vec2(x + w, y), c, 1, 1};
    v[2] = {Vec2(x, y + h), c, 0, 0};
    v[3] = {Vec2(x + w, y + h), c, 1, 0};
}

void drawRect(Renderer& r, Texture2D* t, float x, float y, float w, float h, Color4B c,
              BlendMode blend = BlendMode::Normal) {
    Vertex v[4];
    makeQuad(v, x, y, w, h, c);
    r.drawQuad(t, v, blend);
}

// Image rows start at the top; design y goes up. Pixel of design point (x, y) on a 128 x 128 screen.
uint32_t at(const Image& image, int x, int y) { return image.getPixel(x, 127 - y); }

}  // namespace

using RendererPixels = GLFixture;

TEST_F(RendererPixels, SolidAndTexturedQuadsLandWhereTheyAreDrawn) {
    RefPtr<Texture2D> tex = Texture2D::createWithImage(solidImage(4, 4, 0x20C0FFFF));
    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
    drawRect(*m_renderer, nullptr, 10, 10, 30, 20, Color4B(255, 0, 0, 255));
    // Tinted by its vertex colour: texture 0x20C0FF times (255, 128, 255) halves green.
    drawRect(*m_renderer, tex.get(), 64, 64, 32, 32, Color4B(255, 128, 255, 255));
    // Half-transparent white over the red quad.
    drawRect(*m_renderer, nullptr, 20, 10, 10, 10, Color4B(255, 255, 255, 128));
    m_renderer->endFrame();
    Image image = readBack();
    ASSERT_EQ(image.getWidth(), 128);
    struct Case {
        int x, y;
        uint32_t rgba;
    } cases[] = {
        {10, 10, 0xFF0000FF}, {39, 29, 0xFF0000FF}, {40, 10, 0x000000FF}, {10, 30, 0x000000FF},
        {9, 9, 0x000000FF},   {70, 70, 0x2060FFFF}, {95, 95, 0x2060FFFF}, {25, 15, 0xFF8080FF},
    };
    for (const Case& c : cases) EXPECT_TRUE(pixelNear(at(image, c.x, c.y), c.rgba)) << c.x << "," << c.y;
}

TEST_F(RendererPixels, AdditiveBlendAddsOntoWhatIsThere) {
    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
    drawRect(*m_renderer, nullptr, 0, 0, 64, 64, Color4B(100, 0, 0, 255));
    drawRect(*m_renderer, nullptr, 0, 0, 64, 64, Color4B(100, 50, 0, 255), BlendMode::Additive);
    m_renderer->endFrame();
    EXPECT_TRUE(pixelNear(at(readBack(), 30, 30), 0xC83200FF));
}

TEST_F(RendererPixels, DesignSizeScalesIntoTheViewport) {
    // A 64 x 64 design on the 128 x 128 frame: each design point is two pixels.
    m_renderer->beginFrame(Size(64, 64), Color4F(0, 0, 1, 1));
    drawRect(*m_renderer, nullptr, 0, 0, 16, 16, Color4B(0, 255, 0, 255));
    m_renderer->endFrame();
    Image image = readBack();
    EXPECT_TRUE(pixelNear(at(image, 31, 31), 0x00FF00FF));
    EXPECT_TRUE(pixelNear(at(image, 32, 32), 0x0000FFFF));
}

TEST_F(RendererPixels, LetterboxViewportReadsBackOnlyTheDesignArea) {
    m_renderer->setViewport(32, 0, 64, 128);
    m_renderer->beginFrame(Size(64, 128), Color4F(1, 1, 1, 1));
    drawRect(*m_renderer, nullptr, -100, 0, 1000, 10, Color4B(255, 0, 0, 255));  // held inside the area
    m_renderer->endFrame();
    Image image = readBack();
    EXPECT_EQ(image.getWidth(), 64);
    EXPECT_EQ(image.getHeight(), 128);
    EXPECT_TRUE(pixelNear(image.getPixel(0, 127), 0xFF0000FF));
    EXPECT_TRUE(pixelNear(image.getPixel(0, 0), 0xFFFFFFFF));
}

// Stencil cases: a disc of radius 20 at the centre as the mask, the whole screen filled green as content.
struct StencilCase {
    const char* name;
    float threshold;
    bool inverted;
    uint32_t centre;  // colour at the disc's centre
    uint32_t corner;  // colour far outside the disc
};

class StencilPixels : public GLFixture, public ::testing::WithParamInterface<StencilCase> {};

TEST_P(StencilPixels, MaskShowsContentInsideOrOutsideTheShape) {
    const StencilCase& c = GetParam();
    RefPtr<Texture2D> disc = Texture2D::createWithImage(discImage(40, 40, 20, 0xFFFFFFFF));
    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
    m_renderer->beginStencil(c.threshold);
    drawRect(*m_renderer, disc.get(), 44, 44, 40, 40, Color4B::WHITE);
    m_renderer->endStencil(c.inverted);
    drawRect(*m_renderer, nullptr, 0, 0, 128, 128, Color4B(0, 255, 0, 255));
    m_renderer->popStencil();
    drawRect(*m_renderer, nullptr, 0, 0, 4, 4, Color4B(0, 0, 255, 255));  // after the pop: unclipped
    m_renderer->endFrame();
    Image image = readBack();
    EXPECT_TRUE(pixelNear(at(image, 64, 64), c.centre));
    EXPECT_TRUE(pixelNear(at(image, 100, 100), c.corner));
    // Just outside the disc's edge but inside its quad: only an alpha test tells these apart.
    EXPECT_TRUE(pixelNear(at(image, 46, 46), c.threshold < 1.0f ? c.corner : c.centre));
    EXPECT_TRUE(pixelNear(at(image, 1, 1), 0x0000FFFF));
}

INSTANTIATE_TEST_SUITE_P(
    Clipping, StencilPixels,
    ::testing::Values(StencilCase{"AlphaTested", 0.5f, false, 0x00FF00FF, 0x000000FF},
                      StencilCase{"AlphaTestedInverted", 0.5f, true, 0x000000FF, 0x00FF00FF},
                      StencilCase{"WholeQuad", 1.0f, false, 0x00FF00FF, 0x000000FF}),
    [](const ::testing::TestParamInfo<StencilCase>& info) { return std::string(info.param.name); });

TEST_F(RendererPixels, NestedStencilsIntersectAndPopBackToTheOuter) {
    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
    m_renderer->beginStencil(1.0f);
    drawRect(*m_renderer, nullptr, 0, 0, 64, 128, Color4B::WHITE);  // left half
    m_renderer->endStencil(false);
    m_renderer->beginStencil(1.0f);
    drawRect(*m_renderer, nullptr, 0, 0, 128, 64, Color4B::WHITE);  // bottom half
    m_renderer->endStencil(false);
    drawRect(*m_renderer, nullptr, 0, 0, 128, 128, Color4B(255, 0, 0, 255));  // bottom-left only
    m_renderer->popStencil();
    drawRect(*m_renderer, nullptr, 0, 0, 128, 128, Color4B(0, 0, 255, 128));  // left half only
    m_renderer->popStencil();
    m_renderer->endFrame();
    Image image = readBack();
    EXPECT_TRUE(pixelNear(at(image, 10, 10), 0x7F0080FF, 4));
    EXPECT_TRUE(pixelNear(at(image, 10, 100), 0x000080FF, 4));
    EXPECT_TRUE(pixelNear(at(image, 100, 10), 0x000000FF));
    EXPECT_TRUE(pixelNear(at(image, 100, 100), 0x000000FF));
}

TEST_F(RendererPixels, NestedScissorsIntersect) {
    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 0, 1));
    m_renderer->pushScissor(Rect(0, 0, 64, 64));
    m_renderer->pushScissor(Rect(32, 32, 64, 64));
    drawRect(*m_renderer, nullptr, 0, 0, 128, 128, Color4B(255, 255, 0, 255));
    m_renderer->popScissor();
    m_renderer->popScissor();
    m_renderer->endFrame();
    Image image = readBack();
    EXPECT_TRUE(pixelNear(at(image, 40, 40), 0xFFFF00FF));
    EXPECT_TRUE(pixelNear(at(image, 70, 40), 0x000000FF));
    EXPECT_TRUE(pixelNear(at(image, 20, 20), 0x000000FF));
}

TEST_F(RendererPixels, RenderTargetKeepsItsDrawingAndCanBeDrawnFromAfterwards) {
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(32, 16);
    ASSERT_TRUE(target);
    ASSERT_TRUE(m_renderer->pushRenderTarget(target.get()));
    m_renderer->clearRenderTarget(Color4F(0, 0, 0, 0));
    drawRect(*m_renderer, nullptr, 0, 8, 32, 8, Color4B(255, 0, 0, 255));  // top half red
    Image inside = readBack();
    m_renderer->popRenderTarget();
    ASSERT_EQ(inside.getWidth(), 32);
    ASSERT_EQ(inside.getHeight(), 16);
    EXPECT_TRUE(pixelNear(inside.getPixel(5, 2), 0xFF0000FF));  // rows from the top
    EXPECT_TRUE(pixelNear(inside.getPixel(5, 13), 0x00000000));

    m_renderer->beginFrame(Size(128, 128), Color4F(0, 0, 1, 1));
    Vertex v[4];
    makeQuad(v, 0, 0, 32, 16, Color4B::WHITE);
    // A render target's rows start at the bottom, so v runs the other way.
    v[0].v = v[1].v = 0;
    v[2].v = v[3].v = 1;
    m_renderer->drawQuad(target.get(), v, BlendMode::Normal);
    m_renderer->endFrame();
    Image screen = readBack();
    EXPECT_TRUE(pixelNear(at(screen, 5, 13), 0xFF0000FF));
    EXPECT_TRUE(pixelNear(at(screen, 5, 2), 0x0000FFFF));
}

// Batching, for both renderers: consecutive draws of one texture and blend are one call.
struct BatchCase {
    const char* name;
    int sprites;
    bool alternate;
    bool additiveEveryOther;
    int expectedCalls;
};

class Batching : public ::testing::TestWithParam<std::tuple<BatchCase, bool>> {};

TEST_P(Batching, CountsDrawCalls) {
    const BatchCase& c = std::get<0>(GetParam());
    bool useGL = std::get<1>(GetParam());
    tf::GLContext context;
    std::unique_ptr<Renderer> renderer;
    if (useGL) {
        if (!tf::GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
        tf::GLContextOptions options;
        options.headless = true;
        options.width = options.height = 64;
        ASSERT_TRUE(context.create(options));
        auto gl = std::make_unique<GLRenderer>();
        ASSERT_TRUE(gl->init());
        renderer = std::move(gl);
    } else {
        renderer = std::make_unique<NullRenderer>();
    }
    RefPtr<Texture2D> atlas = Texture2D::createWithImage(solidImage(8, 8, 0xFFFFFFFF));
    RefPtr<Texture2D> other = Texture2D::createWithImage(solidImage(8, 8, 0xFF00FFFF));
    renderer->beginFrame(Size(64, 64), Color4F(0, 0, 0, 1));
    for (int i = 0; i < c.sprites; ++i) {
        Texture2D* t = (c.alternate && (i % 2)) ? other.get() : atlas.get();
        BlendMode b = (c.additiveEveryOther && (i % 2)) ? BlendMode::Additive : BlendMode::Normal;
        drawRect(*renderer, t, float(i % 60), float(i % 50), 4, 4, Color4B::WHITE, b);
    }
    renderer->endFrame();
    EXPECT_EQ(renderer->getDrawCallCount(), c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, Batching,
    ::testing::Combine(::testing::Values(BatchCase{"OneAtlas", 500, false, false, 1},
                                         BatchCase{"TwoTexturesAlternating", 500, true, false, 500},
                                         BatchCase{"BlendAlternating", 500, false, true, 500},
                                         // 20,000 quads are 80,000 vertices: past one 16-bit batch
                                         BatchCase{"OverOneBatch", 20000, false, false, 2}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<BatchCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "GL" : "Null");
    });

TEST(NullRendererTest, ReadsBackATransparentPictureOfTheTargetSize) {
    NullRenderer r;
    r.beginFrame(Size(720, 1280), Color4F(0, 0, 0, 1));
    Image screen;
    ASSERT_TRUE(r.readPixels(screen));
    EXPECT_EQ(screen.getWidth(), 720);
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(30, 20);
    ASSERT_TRUE(r.pushRenderTarget(target.get()));
    Image inside;
    ASSERT_TRUE(r.readPixels(inside));
    EXPECT_EQ(inside.getWidth(), 30);
    EXPECT_EQ(inside.getHeight(), 20);
    EXPECT_EQ(inside.getPixel(3, 3), 0u);
    r.popRenderTarget();
}
