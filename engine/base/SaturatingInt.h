// Integer helpers for counters and stored numbers: sums that stop at the int range instead of overflowing,
// and a leading-number read that clamps where atoi would overflow.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

namespace tf {

// a + b, held to [INT_MIN, INT_MAX].
inline int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// The number at the start of text as atoi reads it (leading blanks, an optional sign, digits; 0 when there
// are none), clamped to the int range instead of overflowing.
inline int leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace tf
