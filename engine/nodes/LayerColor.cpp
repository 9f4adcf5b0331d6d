// LayerColor: draws its rectangle as one untextured quad in its colour and shown opacity.
#include "engine/nodes/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace tf {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, m_contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(m_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    Color4B c(m_displayedColor, m_displayedOpacity);
    float w = m_contentSize.width;
    float h = m_contentSize.height;
    Vertex quad[4];
    quad[0].pos = transform.apply(Vec2(0, 0));
    quad[1].pos = transform.apply(Vec2(w, 0));
    quad[2].pos = transform.apply(Vec2(0, h));
    quad[3].pos = transform.apply(Vec2(w, h));
    for (auto& v : quad) v.color = c;
    renderer->drawQuad(nullptr, quad, BlendMode::Normal);
}

}  // namespace tf
