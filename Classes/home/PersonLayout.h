// The decisions of the profile tab that need no scene: where each settings row sits in the list and how
// the statistics are written.
#pragma once

#include <array>
#include <string>

enum PersonRow : int {
    PERSON_ROW_INFO = 0,
    PERSON_ROW_PRIVACY_OPTIONS,
    PERSON_ROW_PRIVACY,
    PERSON_ROW_EMAIL,
    PERSON_ROW_LANGUAGE,
    PERSON_ROW_RATING,
    PERSON_ROW_SOUND,
    PERSON_ROW_HOUSE_AD,
    PERSON_ROW_MEDALS,
    PERSON_ROW_COUNT,
};

struct PersonRowSlots {
    // The centre y of each row in the list container; absent rows have no slot.
    std::array<float, PERSON_ROW_COUNT> y{};
    std::array<bool, PERSON_ROW_COUNT> present{};
    // The container's height: half a row above the top row's centre.
    float contentHeight = 0.0f;
};

// The info row's centre at 200, each further present row 115 higher, bottom to top in PersonRow order.
// The privacy-options and house-ad rows are present only when offered.
PersonRowSlots personRowSlots(bool privacyOptions, bool houseAd);

// The best speed "%.2f" and the counts "%d", each followed by two blanks.
std::string formatPersonRate(float rate);
std::string formatPersonCount(int count);
