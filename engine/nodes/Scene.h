// The root of a displayed tree; the director runs one scene at a time.
#pragma once

#include "engine/nodes/Node.h"

namespace tf {

class Scene : public Node {
  public:
    TF_CREATE_FUNC(Scene)
    // Full-window: its content size is the director's window size.
    bool init() override;

  protected:
    Scene();
};

}  // namespace tf
