// Profile layout and statistic formats.
#include "home/PersonLayout.h"

#include <cstdio>

namespace {
constexpr float kFirstY = 200.0f;
constexpr float kRowStep = 115.0f;
constexpr float kHalfRow = 57.5f;
}  // namespace

PersonRowSlots personRowSlots(bool privacyOptions, bool houseAd) {
    PersonRowSlots slots;
    float cursor = kFirstY;
    bool first = true;
    for (int row = 0; row < PERSON_ROW_COUNT; ++row) {
        if (row == PERSON_ROW_PRIVACY_OPTIONS && !privacyOptions) continue;
        if (row == PERSON_ROW_HOUSE_AD && !houseAd) continue;
        if (!first) cursor += kRowStep;
        first = false;
        slots.y[static_cast<size_t>(row)] = cursor;
        slots.present[static_cast<size_t>(row)] = true;
    }
    slots.contentHeight = cursor + kHalfRow;
    return slots;
}

std::string formatPersonRate(float rate) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f  ", static_cast<double>(rate));
    return text;
}

std::string formatPersonCount(int count) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d  ", count);
    return text;
}
