// A reference-counted boxed int: the payload of the gold, diamond and level notifications.
#pragma once

#include <new>

#include "engine/base/Ref.h"

namespace tf {

class Integer : public Ref {
  public:
    // An autoreleased box holding value.
    static Integer* create(int value) {
        Integer* obj = new (std::nothrow) Integer(value);
        if (obj) obj->autorelease();
        return obj;
    }
    int getValue() const { return m_value; }

  private:
    explicit Integer(int value) : m_value(value) {}
    int m_value;
};

}  // namespace tf
