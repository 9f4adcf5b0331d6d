// A clipping node: its children show only where its stencil node draws (or only where it does not, when
// inverted). With an alpha threshold below 1, stencil pixels at or under the threshold do not count.
#pragma once

#include "engine/nodes/Node.h"

namespace tf {

class ClippingNode : public Node {
  public:
    TF_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    // The stencil is retained and drawn in this node's space; it enters and leaves the scene with it.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    // 1 (the default) counts every pixel the stencil draws; lower values count pixels above it.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) override;

  protected:
    ClippingNode() = default;

    Node* m_stencil = nullptr;
    float m_alphaThreshold = 1.0f;
    bool m_inverted = false;
};

}  // namespace tf
