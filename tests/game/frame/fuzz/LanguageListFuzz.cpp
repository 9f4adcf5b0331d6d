// Any text as the language list, then every query of the offered languages.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "frame/MultiLanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    MultiLanguageManager* manager = MultiLanguageManager::getInstance();
    manager->reset();
    manager->parseLanguageList(std::string(reinterpret_cast<const char*>(data), size));
    if (manager->getSupportLanguageCount() > MultiLanguageManager::kLanguageCount) __builtin_trap();
    int supported = 0;
    for (int value = -1; value <= MultiLanguageManager::kLanguageCount; ++value) {
        supported += manager->isLanguageSupport(value) ? 1 : 0;
        supported += static_cast<int>(MultiLanguageManager::toString(value).size() & 1);
    }
    return supported < 0 ? 1 : 0;
}
