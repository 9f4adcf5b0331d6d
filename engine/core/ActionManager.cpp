// ActionManager: per-target action lists stepped once a frame; removal during a step is deferred safely.
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace tf {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    m_updating = false;
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        TF_LOGW("ActionManager::addAction: null action or target ignored");
        return;
    }
    if (action->isManaged()) {
        // One action object keeps one target's state; running it twice would step it twice a frame.
        TF_LOGW("ActionManager::addAction: action is already running; run a clone instead");
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        m_index[target] = element;
        m_elements.push_back(element);
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        TF_LOGW("ActionManager::addAction: action already running on this target; ignored");
        return;
    }
    action->retain();
    action->setManaged(true);
    action->setBirthFrame(m_frame);
    element->actions.push_back(action);
    element->liveCount++;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* element, size_t index) {
    Action* action = element->actions[index];
    if (!action) return;
    element->actions[index] = nullptr;
    element->liveCount--;
    m_needsCompact = true;
    action->setManaged(false);
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] == action) {
            removeAt(element, i);
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(element, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        if (element->actions[i] && element->actions[i]->getTag() == tag) removeAt(element, i);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) removeAt(element, i);
    element->removed = true;
    m_index.erase(target);
    m_needsCompact = true;
}

void ActionManager::removeAllActions() {
    std::vector<Element*> elements = m_elements;
    for (Element* e : elements)
        if (!e->removed) removeAllActionsFromTarget(e->target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* a : element->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? static_cast<size_t>(element->liveCount) : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto& kv : m_index) n += kv.second->liveCount;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::beginFrame() {
    ++m_frame;
    m_frameBegun = true;
}

void ActionManager::update(float dt) {
    if (!m_frameBegun) ++m_frame;
    m_frameBegun = false;
    m_updating = true;
    size_t count = m_elements.size();
    for (size_t e = 0; e < count; ++e) {
        Element* element = m_elements[e];
        if (element->removed || element->paused || element->liveCount == 0) continue;
        // The target and each running action stay alive while they run, even if an action's callback
        // removes the node or stops its actions.
        Node* target = element->target;
        target->retain();
        for (size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (!action || action->getBirthFrame() >= m_frame) continue;
            action->retain();
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) removeAt(element, i);
            action->release();
            if (element->removed || element->paused) break;
        }
        target->release();
    }
    m_updating = false;
    if (m_needsCompact) compact();
}

void ActionManager::compactElement(Element* element) {
    element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                           element->actions.end());
}

void ActionManager::compact() {
    if (m_updating) return;
    std::vector<Element*> kept;
    kept.reserve(m_elements.size());
    for (Element* element : m_elements) {
        compactElement(element);
        if (element->removed || element->actions.empty()) {
            if (!element->removed) m_index.erase(element->target);
            delete element;
        } else {
            kept.push_back(element);
        }
    }
    m_elements.swap(kept);
    m_needsCompact = false;
}

}  // namespace tf
