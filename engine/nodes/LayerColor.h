// A layer filled with one solid colour (full-window unless given a size).
#pragma once

#include <new>

#include "engine/nodes/Layer.h"

namespace tf {

class LayerColor : public Layer {
  public:
    TF_CREATE_FUNC(LayerColor)
    // Null on failure.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    LayerColor();
};

}  // namespace tf
