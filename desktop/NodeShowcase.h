// A layer of the demo scene showing every drawing node of the engine: sprites (frame, file, flipped,
// tinted, additive), a nine-patch, draw-node shapes, progress timers, clipping, a render texture and the
// three kinds of label.
#pragma once

#include "engine/nodes/Layer.h"

namespace tf {

class ProgressTimer;

class NodeShowcase : public Layer {
  public:
    TF_CREATE_FUNC(NodeShowcase)
    bool init() override;
    void update(float dt) override;

  private:
    ProgressTimer* m_bar = nullptr;
    ProgressTimer* m_radial = nullptr;
    float m_time = 0.0f;
};

}  // namespace tf
