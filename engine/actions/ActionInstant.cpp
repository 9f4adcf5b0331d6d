// Instant actions.
#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace tf {

CallFunc* CallFunc::create(std::function<void()> func) {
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

CallFunc* CallFunc::clone() const {
    CallFunc* a = create(m_func);
    if (a) a->setTag(m_tag);
    return a;
}

void CallFunc::update(float t) {
    // A copy runs, so the callback may stop (and so free) this action or remove its node.
    std::function<void()> func = m_func;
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

CallFuncN* CallFuncN::clone() const {
    CallFuncN* a = create(m_func);
    if (a) a->setTag(m_tag);
    return a;
}

void CallFuncN::update(float t) {
    std::function<void(Node*)> func = m_func;
    RefPtr<Node> keep(m_target);
    func(keep.get());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new (std::nothrow) RemoveSelf();
    if (!a) return nullptr;
    a->m_cleanup = cleanup;
    a->autorelease();
    return a;
}

RemoveSelf* RemoveSelf::clone() const {
    RemoveSelf* a = create(m_cleanup);
    if (a) a->setTag(m_tag);
    return a;
}

void RemoveSelf::update(float t) {
    RefPtr<Node> keep(m_target);
    if (keep) keep->removeFromParentAndCleanup(m_cleanup);
}

Show* Show::create() {
    auto* a = new (std::nothrow) Show();
    if (a) a->autorelease();
    return a;
}

Show* Show::clone() const {
    Show* a = create();
    if (a) a->setTag(m_tag);
    return a;
}

void Show::update(float t) {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    auto* a = new (std::nothrow) Hide();
    if (a) a->autorelease();
    return a;
}

Hide* Hide::clone() const {
    Hide* a = create();
    if (a) a->setTag(m_tag);
    return a;
}

void Hide::update(float t) {
    if (m_target) m_target->setVisible(false);
}

}  // namespace tf
