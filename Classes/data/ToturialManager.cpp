// Tutorial steps stored as seven 0/1 flags.
#include "data/ToturialManager.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "frame/StringSplit.h"

ToturialManager* ToturialManager::_instance = nullptr;

namespace {
const char* const kStepsKey = "toturial_steps";
}

ToturialManager* ToturialManager::getInstance() {
    if (!_instance) {
        _instance = new ToturialManager();
        _instance->init();
    }
    return _instance;
}

void ToturialManager::destroyInstance() { tf::safeRelease(_instance); }

void ToturialManager::init() {
    const std::string stored = tf::UserDefault::getInstance()->getStringForKey(kStepsKey, "");
    if (stored.empty()) return;
    const std::vector<std::string> parts = split(stored, ",");
    for (size_t k = 0; k < parts.size() && k < TOTURIAL_STEP_COUNT; ++k) m_steps[k] = parts[k] == "1";
}

bool ToturialManager::isToturial(int step) const {
    return step >= 0 && step < TOTURIAL_STEP_COUNT && m_steps[step];
}

void ToturialManager::setToturial(int step, bool done) {
    if (step < 0 || step >= TOTURIAL_STEP_COUNT) {
        TF_LOGW("tutorial step %d does not exist", step);
        return;
    }
    if (m_steps[step] == done) return;
    m_steps[step] = done;
    std::string text;
    for (int k = 0; k < TOTURIAL_STEP_COUNT; ++k) text += (k ? "," : "") + std::to_string(m_steps[k] ? 1 : 0);
    GameData::getInstance()->setStringForKey(kStepsKey, text);
}
