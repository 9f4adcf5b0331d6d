// Runs the actions of every node, one list per target, in the order they were started.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace tf {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();

    // Starts action on target (retaining it); a paused target's actions wait until it is resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Marks the start of a frame: actions started from now on first receive time in the next frame.
    void beginFrame();
    void update(float dt);

  private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // retained; null slots are removed actions awaiting compaction
        bool paused = false;
        bool removed = false;
        int liveCount = 0;
    };
    Element* find(const Node* target) const;
    void removeAt(Element* element, size_t index);
    void compactElement(Element* element);
    void compact();

    std::unordered_map<const Node*, Element*> m_index;
    std::vector<Element*> m_elements;
    unsigned long long m_frame = 0;
    bool m_frameBegun = false;
    bool m_updating = false;
    bool m_needsCompact = false;
};

}  // namespace tf
