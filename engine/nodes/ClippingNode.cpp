// Clipping nodes.
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace tf {

// Masks a node's children with a stencil node that is held beside the child list rather than in
// it. Because the stencil is not a child, each scene event has to be passed on to it here, and its
// drawing is placed between the renderer's stencil calls. It enters after this node and exits
// before it.
ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    safeRelease(m_stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // The old stencil must exit while it is still held; the new one enters at once only if this
    // node is already running.
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    safeAssign(m_stencil, stencil);
    if (m_stencil && isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!m_visible) return;
    // A missing or hidden stencil masks nothing in: the children show only when inverted.
    if (m_stencil == nullptr || !m_stencil->isVisible()) {
        if (m_inverted) Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    if (renderer == nullptr) return;
    // The stencil gets this node's own transform applied here, while Node::visit below takes the
    // parent's. The mask has to be finished by endStencil before the children draw, and popStencil
    // must follow them to end the clipping.
    AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    renderer->beginStencil(m_alphaThreshold);
    m_stencil->visit(renderer, world, parentDirty);
    renderer->endStencil(m_inverted);
    Node::visit(renderer, parentTransform, parentDirty);
    renderer->popStencil();
}

}  // namespace tf
