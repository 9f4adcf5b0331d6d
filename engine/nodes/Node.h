// The scene-graph node: children in z order, transform, visibility, colour, and its timers and actions.
#pragma once

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace tf {

class Action;
class Renderer;
class Touch;
class Scene;

class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    TF_CREATE_FUNC(Node)
    ~Node() override;
    virtual bool init();

    // Children. A child keeps its place among siblings of the same z order by the time it was added
    // (or last reordered). Adding a child that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    template <typename T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    // Sorted by (z order, arrival).
    const std::vector<Node*>& getChildren() const { return m_children; }
    // Grows whenever any node anywhere gains, loses or reorders a child: caches of draw order compare it.
    static unsigned long long getTreeChangeCount() { return s_treeChanges; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene this node belongs to, or null.
    Scene* getScene() const;

    // Removal; cleanup stops the node's actions and timers (recursively).
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }

    // Identity.
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // Retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Geometry, in the parent's space (design points, y up; rotation in degrees, clockwise).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meant for uniformly scaled nodes.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // When set, the position places the node's bottom-left corner (scenes and layers do this).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // Opacity and colour stay on this node unless cascading is turned on for it.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Recomputes what is shown from the parent's shown values (only used when the parent cascades).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Transforms and conversions through the full parent chain.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Life cycle: called recursively when the node joins or leaves a running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing: children with negative z first, then draw(), then the rest; invisible nodes draw nothing.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty);
    virtual void draw(Renderer* renderer, const AffineTransform& transform);

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    bool isRunningAnyAction() const { return getNumberOfRunningActions() > 0; }

    // Timers (see Scheduler for the timing rules). Member callbacks are known by the member pointer,
    // lambdas by their key.
    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0.0f,
                  unsigned int repeat = Scheduler::REPEAT_FOREVER, float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        scheduleKeyed([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay,
                      schedulerKeyFor(selector));
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0.0f, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(schedulerKeyFor(selector));
    }
    template <typename T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(schedulerKeyFor(selector));
    }
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Pauses or resumes this node's timers and actions (input follows isRunning); the subtree forms do the
    // same for every descendant.
    void pause();
    void resume();
    void pauseSubtree();
    void resumeSubtree();

  protected:
    Node();
    void scheduleKeyed(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                       const std::string& key);
    void markTransformDirty() { m_transformDirty = true; }
    void insertChild(Node* child, int localZOrder);
    // Copies of the children, retained, so callbacks may change the tree while it is walked.
    std::vector<RefPtr<Node>> childrenSnapshot() const;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::string m_name;
    int m_tag = INVALID_TAG;
    int m_localZOrder = 0;
    unsigned long long m_orderOfArrival = 0;
    Ref* m_userObject = nullptr;
    void* m_userData = nullptr;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_running = false;

    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_color = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;

  private:
    static unsigned long long s_globalOrderOfArrival;
    static unsigned long long s_treeChanges;
};

}  // namespace tf
