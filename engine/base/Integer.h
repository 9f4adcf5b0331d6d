// A reference-counted boxed int: the payload of the gold, diamond and level notifications.
#pragma once

#include <cstdint>
#include <new>

#include "engine/base/Ref.h"

namespace tf {

class Integer : public Ref {
  public:
    // An autoreleased box holding value.
    static Integer* create(int32_t value) {
        Integer* obj = new (std::nothrow) Integer(value);
        if (obj) obj->autorelease();
        return obj;
    }
    int32_t getValue() const { return m_value; }
    void setValue(int32_t value) { m_value = value; }

  private:
    explicit Integer(int32_t value) : m_value(value) {}
    int32_t m_value;
};

}  // namespace tf
