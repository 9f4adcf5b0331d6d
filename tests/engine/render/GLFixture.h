// A headless GL context and renderer for pixel tests; tests skip with a message where no GL can be had.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

namespace tftest {

class GLFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 128;

    void SetUp() override {
        if (!tf::GLContext::canCreateHeadless()) {
            GTEST_SKIP() << "no offscreen GL context here (SDL offscreen driver with EGL and Mesa needed)";
        }
        tf::GLContextOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        ASSERT_TRUE(m_context.create(options));
        m_renderer = std::make_unique<tf::GLRenderer>();
        ASSERT_TRUE(m_renderer->init());
        int w = 0, h = 0;
        m_context.getDrawableSize(w, h);
        m_renderer->setFramebufferSize(w, h);
    }

    void TearDown() override {
        m_renderer.reset();
        m_context.destroy();
    }

    tf::Image readBack() {
        tf::Image image;
        EXPECT_TRUE(m_renderer->readPixels(image));
        return image;
    }

    tf::GLContext m_context;
    std::unique_ptr<tf::GLRenderer> m_renderer;
};

// Channels of a 0xRRGGBBAA pixel, for readable failures.
inline ::testing::AssertionResult pixelNear(uint32_t actual, uint32_t expected, int tolerance = 3) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof(text), "pixel 0x%08x is not near 0x%08x", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tftest
