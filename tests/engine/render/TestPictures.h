// Small pictures made in code for the drawing tests.
#pragma once

#include <cstdint>

#include "engine/render/Image.h"

namespace tftest {

using tf::Image;

// Sets pixel (x, y), counted from the top-left, to 0xRRGGBBAA.
inline void putPixel(Image& image, int x, int y, uint32_t rgba) {
    uint8_t* p = &image.getData()[(static_cast<size_t>(y) * image.getWidth() + x) * 4];
    p[0] = rgba >> 24;
    p[1] = (rgba >> 16) & 0xFF;
    p[2] = (rgba >> 8) & 0xFF;
    p[3] = rgba & 0xFF;
}

// A w x h picture: opaque `inside` within a centred disc of the given radius, transparent outside.
inline Image discImage(int w, int h, float radius, uint32_t inside) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
            if (dx * dx + dy * dy <= radius * radius) putPixel(image, x, y, inside);
        }
    return image;
}

inline Image solidImage(int w, int h, uint32_t rgba) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) putPixel(image, x, y, rgba);
    return image;
}

// A w x h picture whose pixel colour comes from `colourAt(x, y)` (top-left origin).
template <typename F>
Image paintedImage(int w, int h, F colourAt) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) putPixel(image, x, y, colourAt(x, y));
    return image;
}

}  // namespace tftest
