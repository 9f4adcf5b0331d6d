// Reference-counted base object with retain / release / autorelease, and the two-phase create helper.
#pragma once

#include <cstdint>

namespace tf {

class Ref {
  public:
    virtual ~Ref();
    void retain();
    // Drops one reference; deletes the object when none are left.
    void release();
    // Hands one reference to the current autorelease pool, drained once a frame.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }
    // How many Ref objects exist now in the process; tests compare it across runs to find leaks.
    static long getLiveCount();

  protected:
    Ref();
    // A copy is a new object with its own single reference; assignment keeps the target's count.
    Ref(const Ref&);
    Ref& operator=(const Ref&) { return *this; }

  private:
    unsigned int m_referenceCount = 1;
};

// Retains the new value before releasing the old one, so assigning an object to itself is safe.
template <typename T>
void safeAssign(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

template <typename T>
void safeRelease(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}

// Intrusive smart pointer for members that own a Ref.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) {
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(o.m_ptr) { o.m_ptr = nullptr; }
    ~RefPtr() {
        if (m_ptr) m_ptr->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.m_ptr);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = m_ptr;
            m_ptr = o.m_ptr;
            o.m_ptr = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = m_ptr;
        m_ptr = p;
        if (old) old->release();
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const T* p) const { return m_ptr == p; }
    bool operator!=(const T* p) const { return m_ptr != p; }

  private:
    T* m_ptr = nullptr;
};

// Wraps an object whose one reference the caller already owns (a plain `new`, or a create that hands out
// an owned reference) without retaining it again; the RefPtr then holds the only reference. Wrapping such
// a pointer in a RefPtr directly retains it a second time and leaks it.
template <typename T>
RefPtr<T> adoptRef(T* p) {
    RefPtr<T> owner(p);
    if (p) p->release();
    return owner;
}

}  // namespace tf

// Static create(): construct, init, autorelease; a failed init deletes the object and gives null.
#define TF_CREATE_FUNC(T)                \
    static T* create() {                 \
        T* obj = new (std::nothrow) T(); \
        if (obj && obj->init()) {        \
            obj->autorelease();          \
            return obj;                  \
        }                                \
        delete obj;                      \
        return nullptr;                  \
    }
