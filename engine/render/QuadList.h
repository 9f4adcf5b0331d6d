// Draws a list of node-space quads (four vertices each, in the renderer's corner order) through a node's
// world transform, all in one colour: the glyphs of char-map and bitmap-font labels.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace tf {

inline void drawQuadList(Renderer* renderer, Texture2D* texture, const std::vector<Vertex>& quads,
                         const AffineTransform& transform, const Color4B& color,
                         BlendMode blend = BlendMode::Normal) {
    if (renderer == nullptr || texture == nullptr) return;
    for (size_t i = 0; i + 3 < quads.size(); i += 4) {
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            quad[k] = quads[i + k];
            quad[k].pos = transform.apply(quad[k].pos);
            quad[k].color = color;
        }
        renderer->drawQuad(texture, quad, blend);
    }
}

}  // namespace tf
