// Pictures drawn by the real renderer into an offscreen frame: saved for a look (into TF_SCREENSHOT_DIR,
// else the working folder), and probed where something must show. PictureOf<Stage> puts any stage fixture
// that draws through `m_pictureRenderer` into a frame of the desktop window's size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/Image.h"
#include "support/OffscreenGL.h"

namespace tftest {

// Saves the picture as name.png in the screenshot folder.
inline void saveShot(const tf::Image& image, const std::string& name) {
    const char* out = std::getenv("TF_SCREENSHOT_DIR");
    const std::string path = std::string(out ? out : ".") + "/" + name + ".png";
    EXPECT_TRUE(image.saveToPNG(path)) << path;
}

// The sum of a pixel's red, green and blue (0 to 765).
inline int brightness(uint32_t rgba) {
    return static_cast<int>(((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
}

template <typename Base>
class PictureOf : public Base {
  protected:
    static constexpr int kFrameW = 432;
    static constexpr int kFrameH = 768;

    void SetUp() override {
        if (!OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        Base::SetUp();
        ASSERT_TRUE(m_gl.open(kFrameW, kFrameH));
        this->m_frameSize = tf::Size(kFrameW, kFrameH);
        this->m_pictureRenderer = m_gl.renderer();
    }
    void TearDown() override {
        if (!m_gl.isOpen()) return;
        Base::TearDown();
        m_gl.close();
    }
    // The last frame drawn.
    tf::Image grab() {
        tf::Image image;
        EXPECT_TRUE(m_gl.renderer()->readPixels(image));
        return image;
    }
    // The last frame, saved as name.png.
    tf::Image shot(const std::string& name) {
        tf::Image image = grab();
        saveShot(image, name);
        return image;
    }
    static int brightness(uint32_t rgba) { return tftest::brightness(rgba); }
    // The pixel under a point in design space (720 x 1280, origin bottom-left).
    static uint32_t pixelAt(const tf::Image& image, const tf::Vec2& p) {
        const float scale = static_cast<float>(kFrameW) / 720.0f;
        return image.getPixel(static_cast<int>(p.x * scale), static_cast<int>(kFrameH - 1 - p.y * scale));
    }
    // How many sample points of the node's box stand out from the pixel just left of it.
    static int marks(const tf::Image& image, tf::Node* node) {
        if (!node) return 0;
        const tf::Vec2 a = node->convertToWorldSpace(tf::Vec2(0, 0));
        const tf::Vec2 b =
            node->convertToWorldSpace(tf::Vec2(node->getContentSize().width, node->getContentSize().height));
        const int outside = brightness(pixelAt(image, tf::Vec2(std::max(a.x - 6.0f, 0.0f), (a.y + b.y) / 2)));
        int differing = 0;
        for (float x = a.x + 2; x < b.x - 2; x += 4)
            for (float y = a.y + 2; y < b.y - 2; y += 4)
                if (std::abs(brightness(pixelAt(image, tf::Vec2(x, y))) - outside) > 60) ++differing;
        return differing;
    }
    // Whether some pixel of the node's box stands out from the colour just outside its left edge.
    static bool drawsSomething(const tf::Image& image, tf::Node* node) { return marks(image, node) > 0; }

    OffscreenGL m_gl;
};

}  // namespace tftest
