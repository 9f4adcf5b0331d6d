// Instant actions.
#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace tf {

CallFunc* CallFunc::create(std::function<void()> func) {
    // Calling an empty std::function throws, so it is refused here instead of failing later inside
    // a step.
    if (!func) {
        TF_LOGW("CallFunc::create: empty function");
        return nullptr;
    }
    auto* a = new (std::nothrow) CallFunc();
    if (!a) return nullptr;
    a->m_func = std::move(func);
    a->autorelease();
    return a;
}

// The callable is copied, so objects it captured by pointer or reference are shared by both
// actions.
CallFunc* CallFunc::clone() const { return withTag(create(m_func), m_tag); }

void CallFunc::update(float t) {
    // A copy runs, so the callback may stop (and so free) this action or remove its node.
    std::function<void()> func = m_func;
    // Holds the node until the callback returns. No member is read after func(), as this action
    // may be gone by then.
    RefPtr<Node> keep(m_target);
    func();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    if (!func) {
        TF_LOGW("CallFuncN::create: empty function");
        return nullptr;
    }
    auto* a = new (std::nothrow) CallFuncN();
    if (!a) return nullptr;
    a->m_func = std::move(func);
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::clone() const { return withTag(create(m_func), m_tag); }

void CallFuncN::update(float t) {
    std::function<void(Node*)> func = m_func;
    RefPtr<Node> keep(m_target);
    // The argument comes from the local reference, not from m_target, which the callback's own
    // actions may clear.
    func(keep.get());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new (std::nothrow) RemoveSelf();
    if (!a) return nullptr;
    a->m_cleanup = cleanup;
    a->autorelease();
    return a;
}

RemoveSelf* RemoveSelf::clone() const { return withTag(create(m_cleanup), m_tag); }

void RemoveSelf::update(float t) {
    // Leaving the parent can drop the last other reference to the node; this one delays its
    // destruction until the removal call has returned.
    RefPtr<Node> keep(m_target);
    if (keep) keep->removeFromParentAndCleanup(m_cleanup);
}

Show* Show::create() {
    auto* a = new (std::nothrow) Show();
    if (a) a->autorelease();
    return a;
}

Show* Show::clone() const { return withTag(create(), m_tag); }

void Show::update(float t) {
    // The target is null once the action has been stopped, and then nothing happens.
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    auto* a = new (std::nothrow) Hide();
    if (a) a->autorelease();
    return a;
}

Hide* Hide::clone() const { return withTag(create(), m_tag); }

void Hide::update(float t) {
    if (m_target) m_target->setVisible(false);
}

}  // namespace tf
