// Layer: a full-window node placed by its bottom-left corner.
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"

namespace tf {

Layer::Layer() {
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = Vec2(0.5f, 0.5f);
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace tf
