// One finger on the screen: its id and where it is, was and started, in design points (y up).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace tf {

class Touch : public Ref {
  public:
    Touch() = default;
    int getId() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    // Sets the first point of a new touch.
    void start(int id, const Vec2& location) {
        m_id = id;
        m_location = m_previous = m_start = location;
    }
    void moveTo(const Vec2& location) {
        m_previous = m_location;
        m_location = location;
    }

  private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace tf
