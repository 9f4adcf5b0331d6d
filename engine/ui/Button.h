// The widget button: a picture (with optional pressed and disabled pictures) that turns a tap into a click
// callback. Dragging a scroll view it sits in cancels the press.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Node.h"

namespace tf {

class Sprite;

class Button : public Node {
  public:
    using ClickCallback = std::function<void(Ref* sender)>;

    TF_CREATE_FUNC(Button)
    // Each picture is a sprite-frame name or, failing that, a picture file; "" for none. Null with a log
    // line when the normal picture cannot be had. Anchored at its centre, enabled.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    ~Button() override;
    bool init() override;

    // Replaces the pictures; false with a log line (pictures unchanged) when the normal one is missing. A
    // missing pressed or disabled picture is logged and the normal one stands in.
    bool loadTextures(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "");
    // Called with the button after a tap: down and up inside it, neither cancelled nor dragged away.
    void addClickEventListener(const ClickCallback& callback) { m_onClick = callback; }
    // A disabled button shows its disabled picture and takes no touches.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Grows the button by zoomScale (0.1 = 10 %) while pressed.
    void setPressedActionEnabled(bool enabled) { m_pressedAction = enabled; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    // Swallowing (the default) keeps a claimed touch from the nodes below.
    void setSwallowTouches(bool swallow);
    bool isHighlighted() const { return m_highlighted; }

    void onEnter() override;
    void onExit() override;

  protected:
    Button() = default;

  private:
    bool hit(const Vec2& worldPoint) const;
    // A scroll view above this button that is being dragged.
    bool insideDraggedScrollView() const;
    void setHighlighted(bool highlighted);
    void refresh();
    void registerListener();

    Sprite* m_normal = nullptr;
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    ClickCallback m_onClick;
    EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_cancelled = false;
    bool m_pressedAction = false;
    bool m_swallow = true;
    float m_zoomScale = 0.1f;
};

}  // namespace tf
