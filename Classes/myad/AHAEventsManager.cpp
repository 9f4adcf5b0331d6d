// Retention milestones: 25 flags kept as "0,1,0,..." in the key-value store.
#include "myad/AHAEventsManager.h"

#include "data/SignInManager.h"

#include <cctype>
#include <new>

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

AHAEventsManager* AHAEventsManager::_instance = nullptr;
ActiveDaySource* AHAEventsManager::s_activeDays = nullptr;

namespace {
class SignInDays : public ActiveDaySource {
  public:
    bool isActiveFirstDay() override { return SignInManager::getInstance()->isActiveFirstDay(); }
    bool isActiveSecondDay() override { return SignInManager::getInstance()->isActiveSecondDay(); }
};
}  // namespace

namespace {
// The leading decimal digits of an item; anything else reads as 0.
int leadingInt(const std::string& item) {
    long long value = 0;
    size_t k = 0;
    while (k < item.size() && std::isdigit(static_cast<unsigned char>(item[k])) && value < 1000000) {
        value = value * 10 + (item[k] - '0');
        ++k;
    }
    return static_cast<int>(value);
}
}  // namespace

AHAEventsManager::AHAEventsManager() { m_flags.fill(false); }

AHAEventsManager* AHAEventsManager::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) AHAEventsManager();
        if (_instance) _instance->init();
    }
    return _instance;
}

void AHAEventsManager::destroyInstance() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

void AHAEventsManager::setActiveDaySource(ActiveDaySource* source) { s_activeDays = source; }

void AHAEventsManager::init() {
    m_flags.fill(false);
    std::string stored = tf::UserDefault::getInstance()->getStringForKey(kStoreKey, "");
    if (stored.empty()) return;
    size_t start = 0;
    for (int i = 0; i < kEventCount && start <= stored.size(); ++i) {
        size_t comma = stored.find(',', start);
        if (comma == std::string::npos) comma = stored.size();
        std::string item = stored.substr(start, comma - start);
        if (!item.empty()) m_flags[i] = leadingInt(item) == 1;
        start = comma + 1;
    }
}

bool AHAEventsManager::isTracked(AHA_EVENT_TYPE type) const {
    return type >= 0 && type < kEventCount && m_flags[type];
}

void AHAEventsManager::track(AHA_EVENT_TYPE type) {
    if (type < 0 || type >= kEventCount) {
        TF_LOGW("AHAEventsManager: milestone %d is outside 0-24, ignored", type);
        return;
    }
    if (m_flags[type]) return;
    // The daily sign-in keeper answers unless a test put its own source in.
    SignInDays signInDays;
    ActiveDaySource* days = s_activeDays ? s_activeDays : &signInDays;
    bool qualifies = type == 0 ? days->isActiveSecondDay() : days->isActiveFirstDay();
    if (!qualifies) return;
    m_flags[type] = true;
    std::string text;
    for (int i = 0; i < kEventCount; ++i) {
        if (i) text += ",";
        text += m_flags[i] ? "1" : "0";
    }
    tf::UserDefault::getInstance()->setStringForKey(kStoreKey, text);
}
