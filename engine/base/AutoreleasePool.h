// The autorelease pool: objects handed to it lose one reference when the pool is drained (once a frame).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace tf {

class AutoreleasePool {
  public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every pooled object once; objects autoreleased during the drain wait for the next one.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

  private:
    std::vector<Ref*> m_objects;
    bool m_clearing = false;
};

}  // namespace tf
