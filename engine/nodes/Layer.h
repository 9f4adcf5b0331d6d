// A full-window grouping node that screens and dialogs build on.
#pragma once

#include "engine/nodes/Node.h"

namespace tf {

class Layer : public Node {
  public:
    TF_CREATE_FUNC(Layer)
    // Full-window: its content size is the director's window size.
    bool init() override;

  protected:
    Layer();
};

}  // namespace tf
