// NotificationCenter: snapshot delivery, safe against observers changing during a post.
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tf {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender) {
    if (!target || !callback) {
        TF_LOGW("NotificationCenter: observer of \"%s\" without a target or callback ignored", name.c_str());
        return;
    }
    if (observerExisted(target, name, sender)) return;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->name = name;
    observer->sender = sender;
    m_observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& o : m_observers) {
        if (!o->removed && o->target == target && o->name == name) {
            o->removed = true;
            o->callback = nullptr;
            m_needsCompact = true;
        }
    }
    if (m_posting == 0) compact();
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto& o : m_observers) {
        if (!o->removed && o->target == target) {
            o->removed = true;
            o->callback = nullptr;
            m_needsCompact = true;
            ++removed;
        }
    }
    if (m_posting == 0) compact();
    return removed;
}

bool NotificationCenter::observerExisted(Ref* target, const std::string& name, Ref* sender) const {
    for (auto& o : m_observers)
        if (!o->removed && o->target == target && o->name == name && o->sender == sender) return true;
    return false;
}

size_t NotificationCenter::getObserverCount() const {
    return static_cast<size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                             [](const std::shared_ptr<Observer>& o) { return !o->removed; }));
}

void NotificationCenter::postNotification(const std::string& name) { postNotification(name, nullptr); }

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    RefPtr<Ref> payload(object);
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (auto& o : m_observers)
        if (!o->removed && o->name == name && (!o->sender || o->sender == object)) snapshot.push_back(o);
    ++m_posting;
    for (auto& o : snapshot) {
        if (o->removed) continue;
        Callback callback = o->callback;
        RefPtr<Ref> keep(o->target);
        callback(object);
    }
    if (--m_posting == 0) compact();
}

void NotificationCenter::removeAll() {
    for (auto& o : m_observers) {
        o->removed = true;
        o->callback = nullptr;
    }
    m_needsCompact = true;
    if (m_posting == 0) compact();
}

void NotificationCenter::compact() {
    if (!m_needsCompact) return;
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                      m_observers.end());
    m_needsCompact = false;
}

}  // namespace tf
