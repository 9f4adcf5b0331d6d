// Reference counting and the autorelease pool.
#include "engine/base/Ref.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace tf {

namespace {
std::atomic<long> s_liveCount{0};
}  // namespace

Ref::Ref() { s_liveCount.fetch_add(1, std::memory_order_relaxed); }
Ref::Ref(const Ref&) : m_referenceCount(1) { s_liveCount.fetch_add(1, std::memory_order_relaxed); }
Ref::~Ref() { s_liveCount.fetch_sub(1, std::memory_order_relaxed); }

long Ref::getLiveCount() { return s_liveCount.load(std::memory_order_relaxed); }

void Ref::retain() {
    assert(m_referenceCount > 0 && "retain of a dead object");
    ++m_referenceCount;
}

void Ref::release() {
    assert(m_referenceCount > 0 && "release of a dead object");
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    if (m_clearing) return;
    m_clearing = true;
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* obj : objects) obj->release();
    m_clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace tf
