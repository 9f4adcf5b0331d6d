// QuadProbe: a null renderer that also keeps the centre, width, alpha and blend mode of every quad handed
// to it, for tests that check where and how nodes draw.
#pragma once

#include <vector>

#include "engine/render/NullRenderer.h"

namespace tftest {

struct QuadProbe : tf::NullRenderer {
    std::vector<tf::Vec2> centres;
    std::vector<tf::BlendMode> blends;
    std::vector<float> widths;  // of the bottom edge
    std::vector<uint8_t> alphas;
    void drawQuad(tf::Texture2D* texture, const tf::Vertex quad[4], tf::BlendMode blend) override {
        centres.push_back((quad[0].pos + quad[3].pos) * 0.5f);
        blends.push_back(blend);
        widths.push_back(quad[0].pos.distance(quad[1].pos));
        alphas.push_back(quad[0].color.a);
        tf::NullRenderer::drawQuad(texture, quad, blend);
    }
};

}  // namespace tftest
