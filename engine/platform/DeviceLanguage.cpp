// DeviceLanguage: locale code parsing and the table of two-letter codes.
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tf {

namespace {

std::mutex s_mutex;
std::string s_override;

struct CodeValue {
    const char* code;
    int value;
};

// Every code not listed is English; 21 is reached only through the country.
const CodeValue kCodes[] = {
    {"en", 0},  {"zh", 1},  {"fr", 2},  {"it", 3},  {"de", 4},  {"es", 5},  {"nl", 6},  {"ru", 7},
    {"ko", 8},  {"ja", 9},  {"hu", 10}, {"pt", 11}, {"ar", 12}, {"nb", 13}, {"pl", 14}, {"tr", 15},
    {"uk", 16}, {"ro", 17}, {"bg", 18}, {"be", 19}, {"vi", 20}, {"th", 22},
};

const char* const kTraditionalCountries[] = {"TW", "HK", "SG", "MO"};

std::string lowered(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string raised(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int DeviceLanguage::fromLocale(const std::string& locale) {
    // Drop the encoding and modifier: "zh_TW.UTF-8@cjk" -> "zh_TW".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::size_t sep = name.find_first_of("_-");
    std::string language = lowered(name.substr(0, sep));
    int value = kEnglish;
    for (const auto& entry : kCodes) {
        if (language == entry.code) {
            value = entry.value;
            break;
        }
    }
    if (value != kChinese || sep == std::string::npos) return value;

    // The country is the first two-letter part after the language; a script such as "Hant" is skipped.
    std::size_t pos = sep + 1;
    while (pos <= name.size()) {
        std::size_t next = name.find_first_of("_-", pos);
        if (next == std::string::npos) next = name.size();
        std::string part = name.substr(pos, next - pos);
        if (part.size() == 2) {
            std::string country = raised(part);
            for (const char* c : kTraditionalCountries) {
                if (country == c) return kTraditionalChinese;
            }
            return kChinese;
        }
        pos = next + 1;
    }
    return kChinese;
}

void DeviceLanguage::setOverride(const std::string& locale) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_override = locale;
}

std::string DeviceLanguage::getOverride() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_override;
}

std::string DeviceLanguage::currentLocale() {
    std::string forced = getOverride();
    if (!forced.empty()) return forced;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && v[0]) return v;
    }
    return "";
}

int DeviceLanguage::get() { return fromLocale(currentLocale()); }

}  // namespace tf
