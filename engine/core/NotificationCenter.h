// Named notifications delivered synchronously to observers, with an optional reference-counted payload.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace tf {

class NotificationCenter {
  public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // Registers target for name. With a sender, only posts whose object is that sender reach it. The
    // target is not retained: it must remove itself before it dies. A second registration of the same
    // target and name is ignored.
    void addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    template <typename T>
    void addObserver(T* target, void (T::*selector)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(
            target, [target, selector](Ref* object) { (target->*selector)(object); }, name, sender);
    }
    void removeObserver(Ref* target, const std::string& name);
    // Gives how many observers were removed.
    int removeAllObservers(Ref* target);
    bool observerExisted(Ref* target, const std::string& name, Ref* sender = nullptr) const;
    size_t getObserverCount() const;

    // Calls every observer of name, in the order they registered, with object as the payload. The
    // payload and each observer stay alive for the length of its call; observers removed during the
    // post are skipped, and observers added during it wait for the next post.
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);

    // Forgets every observer (tests).
    void removeAll();

  private:
    struct Observer {
        Ref* target = nullptr;
        Callback callback;
        std::string name;
        Ref* sender = nullptr;
        bool removed = false;
    };
    void compact();

    std::vector<std::shared_ptr<Observer>> m_observers;
    int m_posting = 0;
    bool m_needsCompact = false;
};

}  // namespace tf
