// The desktop view: screenshots hold the design area the show-all policy gives, with no letterbox.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/render/GLFixture.h"

using namespace tf;
using tftest::pixelNear;

TEST(DesktopView, ScreenshotOfTheDesignHasTheShowAllSize) {
    if (!GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
    struct Case {
        int frameW, frameH;
        int shotW, shotH;  // 720 x 1280 scaled by min(frameW / 720, frameH / 1280)
    } cases[] = {{432, 768, 432, 768}, {500, 768, 432, 768}, {432, 900, 432, 768}, {720, 1280, 720, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + "x" + std::to_string(c.frameH));
        RefPtr<DesktopGLView> view =
            DesktopGLView::create("test", Size(float(c.frameW), float(c.frameH)), true);
        ASSERT_TRUE(view);
        view->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
        GLRenderer* renderer = view->getRenderer();
        renderer->beginFrame(Size(720, 1280), Color4F(0, 0, 1, 1));
        LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 720, 1280);
        layer->visit(renderer, AffineTransform::IDENTITY, true);
        renderer->endFrame();
        Image shot;
        ASSERT_TRUE(view->readFrame(shot));
        EXPECT_EQ(shot.getWidth(), c.shotW);
        EXPECT_EQ(shot.getHeight(), c.shotH);
        // The design fills the shot to its edges: no bar is inside it.
        for (int x : {0, c.shotW - 1})
            for (int y : {0, c.shotH - 1})
                EXPECT_TRUE(pixelNear(shot.getPixel(x, y), 0xFF0000FF)) << x << "," << y;
        AutoreleasePool::getInstance()->clear();
    }
}
