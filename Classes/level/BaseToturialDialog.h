// The tutorial spotlight: the whole screen dimmed except one shape, waiting for a single tap that finishes
// the step. A free step finishes on any tap and lets the tap reach what lies below; a forced step finishes
// only on a complete tap inside the spotlight and lets nothing through.
#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

class BaseToturialDialog : public tf::Layer {
  public:
    using FinishCallback = std::function<void(tf::Ref*)>;

    // Null when the layer cannot be made. The caller sets the forced flag, the stencil and the finish
    // callback and adds its own pictures before adding the dialog to the scene.
    static BaseToturialDialog* create(int toturialType);
    ~BaseToturialDialog() override;

    void setOnToturialFinishCallback(const FinishCallback& callback) { m_finishCallback = callback; }
    // A sprite whose shape is the spotlight; its box (centred on its position) replaces the rectangle.
    void setStencilSprite(tf::Sprite* sprite);
    tf::Sprite* getStencilSprite() const { return m_stencilSprite.get(); }
    void onEnter() override;
    void onExit() override;

    tf::ClippingNode* getClip() const { return m_clip; }

    // The step the dialog belongs to; stored for the caller.
    TF_PROPERTY(int, ToturialType, 0)
    TF_PROPERTY(bool, IsForcelyGuide, false)
    // The spotlight in screen space when there is no stencil sprite.
    TF_PROPERTY(tf::Rect, StencilRect, tf::Rect())

  protected:
    BaseToturialDialog() = default;
    void initView();
    void onFinish(float dt);
    void scheduleFinish();

    FinishCallback m_finishCallback;
    tf::RefPtr<tf::Sprite> m_stencilSprite;
    tf::ClippingNode* m_clip = nullptr;
    // Held, so it stays valid for its removal even after the dispatcher has dropped it.
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    bool m_pressedInside = false;
    bool m_cancelled = false;
};
