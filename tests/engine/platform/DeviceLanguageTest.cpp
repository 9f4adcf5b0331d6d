// DeviceLanguage tests: locale codes to language values, the environment's order, and the override.
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

using tf::DeviceLanguage;

namespace {

struct LocaleCase {
    const char* locale;
    int expected;
};

const LocaleCase kLocaleCases[] = {
    {"en_US.UTF-8", 0}, {"fr_FR.UTF-8", 2}, {"it", 3},          {"de_DE@euro", 4},   {"es_MX", 5},
    {"nl_BE", 6},       {"ru_RU", 7},       {"ko_KR", 8},       {"ja_JP.eucJP", 9},  {"hu_HU", 10},
    {"pt_BR", 11},      {"ar_EG", 12},      {"nb_NO", 13},      {"pl_PL", 14},       {"tr_TR", 15},
    {"uk_UA", 16},      {"ro_RO", 17},      {"bg_BG", 18},      {"be_BY", 19},       {"vi_VN", 20},
    {"th_TH", 22},      {"zh_CN.UTF-8", 1}, {"zh", 1},          {"zh_TW.UTF-8", 21}, {"zh_HK", 21},
    {"zh_SG", 21},      {"zh_MO", 21},      {"zh-Hant-TW", 21}, {"zh_Hans", 1},      {"zh_tw", 21},
    {"ZH_TW", 21},      {"FR", 2},          {"C", 0},           {"POSIX", 0},        {"", 0},
    {"sv_SE", 0},       {"no_NO", 0},       {"pt_TW", 11},      {"_TW", 0},          {"zh_", 1},
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, MapsToTheLanguageValue) {
    EXPECT_EQ(DeviceLanguage::fromLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Codes, LocaleTest, ::testing::ValuesIn(kLocaleCases));

class EnvironmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* var : kVars) {
            const char* v = getenv(var);
            saved.push_back(v ? std::make_pair(true, std::string(v)) : std::make_pair(false, std::string()));
            unsetenv(var);
        }
        DeviceLanguage::setOverride("");
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].first) {
                setenv(kVars[i], saved[i].second.c_str(), 1);
            } else {
                unsetenv(kVars[i]);
            }
        }
        DeviceLanguage::setOverride("");
    }
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<bool, std::string>> saved;
};

TEST_F(EnvironmentTest, LcAllThenLcMessagesThenLangAndTheOverrideWins) {
    EXPECT_EQ(DeviceLanguage::get(), 0);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::get(), 4);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::get(), 9);
    setenv("LC_ALL", "zh_HK.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::get(), 21);
    setenv("LC_ALL", "", 1);  // an empty variable does not count
    EXPECT_EQ(DeviceLanguage::get(), 9);

    DeviceLanguage::setOverride("vi");
    EXPECT_EQ(DeviceLanguage::get(), 20);
    EXPECT_EQ(DeviceLanguage::currentLocale(), "vi");
    DeviceLanguage::setOverride("");
    EXPECT_EQ(DeviceLanguage::get(), 9);
}

}  // namespace
