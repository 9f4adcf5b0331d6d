// A scroll view: a window of `viewSize` onto a larger container node that the player drags (with inertia and
// an optional bounce at the ends); what lies outside the window is clipped.
#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/Node.h"

namespace tf {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset (drag, inertia, bounce, setContentOffset).
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Node {
  public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };
    // Asked before a drag moves the content: the sender and the move along the scroll axis (points, the
    // vertical move for BOTH); false refuses that move.
    using MoveCheckCallback = std::function<bool(Ref* sender, float delta)>;
    // Moves shorter than this from where the touch went down are not drags yet (a tap may still be meant).
    static constexpr float kDragThreshold = 8.0f;

    // A view of viewSize onto container (a new empty node when null). Null only when out of memory.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    TF_CREATE_FUNC(ScrollView)
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    // The container holds the content; its content size is the scroll view's content size.
    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // The content size is the container's; the offset is kept within the new bounds.
    void setContentSize(const Size& size) override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setMoveCheckCallback(const MoveCheckCallback& check) { m_moveCheck = check; }

    // The container's position in the view. Out-of-range offsets are clamped unless bounceable; animated
    // offsets glide there over 0.15 s.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    // The range the offset rests in once a drag or bounce is over. Content shorter than the view rests
    // against the view's top, narrower content against its left edge (min equals max on that axis).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Registers or drops the view's touch listener (turning it off and on registers it afresh).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchListener != nullptr; }
    // A finger is on the view and has moved it past the drag threshold.
    bool isDragging() const { return m_dragging; }
    // The current (or last) touch moved past the drag threshold: it is a drag, not a tap.
    bool isTouchMoved() const { return m_touchMoved; }
    // The view's rectangle in world space (its axis-aligned bounds when turned).
    Rect getViewRect() const;
    // Scrolling on by inertia or bouncing back.
    bool isScrolling() const { return m_scrolling || m_animating; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) override;
    // Children go into the container (every form of addChild ends here).
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;

  protected:
    ScrollView() = default;
    // Touch hooks; the table view adds its cell taps on top.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    void notifyScrolled();
    void relocateContainer(bool animated);
    Vec2 clampOffset(const Vec2& offset) const;

    Node* m_container = nullptr;
    Size m_viewSize;
    Direction m_direction = Direction::BOTH;
    bool m_bounceable = true;
    bool m_clipping = true;
    ScrollViewDelegate* m_delegate = nullptr;
    MoveCheckCallback m_moveCheck;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_touchWanted = true;

    int m_touchId = -1;
    Vec2 m_touchStart;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_velocity;
    bool m_scrolling = false;

    bool m_animating = false;
    Vec2 m_animFrom, m_animTo;
    float m_animTime = 0.0f, m_animDuration = 0.0f;
};

}  // namespace tf
