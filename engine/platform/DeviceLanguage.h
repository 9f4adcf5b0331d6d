// DeviceLanguage: the device's language as the game's language values 0-22, read on the desktop from the
// locale environment (LC_ALL, then LC_MESSAGES, then LANG) unless --lang set a code.
#pragma once

#include <string>

namespace tf {

class DeviceLanguage {
  public:
    static constexpr int kEnglish = 0;
    static constexpr int kChinese = 1;
    static constexpr int kTraditionalChinese = 21;

    // The language value of the override when one is set, else of the locale environment; English (0)
    // for an unset, "C" or unknown locale.
    static int get();
    // The value of one locale code: "fr", "pt_BR.UTF-8", "zh-Hant-TW", "de_DE@euro". The two-letter language
    // picks the value; Chinese with the country TW, HK, SG or MO gives 21.
    static int fromLocale(const std::string& locale);
    // A locale code that wins over the environment (the --lang flag); "" removes it.
    static void setOverride(const std::string& locale);
    static std::string getOverride();
    // The locale code that get() reads.
    static std::string currentLocale();
};

}  // namespace tf
