// Which one-time guides the player has already seen.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

enum TOTURIAL_STEP_TYPE : int32_t {
    TOTURIAL_STEP_0 = 0,
    TOTURIAL_STEP_1,
    TOTURIAL_STEP_2,
    TOTURIAL_STEP_3,
    TOTURIAL_STEP_4,
    TOTURIAL_STEP_5,
    TOTURIAL_STEP_6,
    TOTURIAL_STEP_COUNT
};

class ToturialManager : public tf::Ref {
  public:
    static ToturialManager* getInstance();
    static void destroyInstance();

    // Reads "toturial_steps".
    void init();
    bool isToturial(int step) const;
    // Stores all seven flags when the step changes; steps outside 0-6 are ignored.
    void setToturial(int step, bool done);

  private:
    ToturialManager() = default;
    static ToturialManager* _instance;
    bool m_steps[TOTURIAL_STEP_COUNT] = {};
};
