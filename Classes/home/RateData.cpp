// The rate-us bookkeeping.
#include "home/RateData.h"

#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace {

constexpr const char* kRateDoneKey = "rate_done";
constexpr const char* kIgnoreKey = "rate_ignore_times_2";
constexpr int kLimits[3] = {2, 1, 1};

bool validType(int type) { return type >= 0 && type < 3; }

// The leading decimal integer of a part, clamped to the int range; 0 without one.
int leadingInteger(const std::string& part) {
    const long value = std::strtol(part.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

RateIgnoreTimes parseRateIgnoreTimes(const std::string& text) {
    RateIgnoreTimes counts{};
    size_t start = 0;
    for (size_t slot = 0; slot < counts.size() && start <= text.size(); ++slot) {
        const size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) counts[slot] = leadingInteger(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return counts;
}

std::string formatRateIgnoreTimes(const RateIgnoreTimes& counts) {
    return std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," + std::to_string(counts[2]);
}

int rateIgnoreLimit(int type) { return validType(type) ? kLimits[type] : 0; }

RateData* RateData::s_instance = nullptr;

RateData* RateData::getInstance() {
    if (!s_instance) s_instance = new RateData();
    return s_instance;
}

void RateData::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

RateData::RateData() {
    tf::UserDefault* store = tf::UserDefault::getInstance();
    m_isRateDone = store->getBoolForKey(kRateDoneKey, false);
    const std::string text = store->getStringForKey(kIgnoreKey, "");
    if (!text.empty()) m_ignoreTimes = parseRateIgnoreTimes(text);
}

void RateData::setIsRateDone(bool done) {
    m_isRateDone = done;
    tf::UserDefault::getInstance()->setBoolForKey(kRateDoneKey, done);
}

void RateData::ignore(int type) {
    if (!validType(type)) {
        TF_LOGW("RateData: no rate prompt of type %d; the dismissal is not counted", type);
        return;
    }
    if (m_ignoreTimes[type] < INT_MAX) ++m_ignoreTimes[type];
    tf::UserDefault::getInstance()->setStringForKey(kIgnoreKey, formatRateIgnoreTimes(m_ignoreTimes));
}

int RateData::getIgnoreTimes(int type) const { return validType(type) ? m_ignoreTimes[type] : 0; }

bool RateData::isIgnore() const {
    for (int count : m_ignoreTimes)
        if (count > 0) return true;
    return false;
}

bool RateData::shouldShow(int type) const {
    if (m_isRateDone || !validType(type)) return false;
    return m_ignoreTimes[type] < kLimits[type];
}
