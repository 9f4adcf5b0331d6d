// String tables and the language manager: device language, the offered list, fallbacks and storing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Node.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/TextRasterizer.h"
#include "engine/testing/TestHarness.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MultiLanguageName.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"

namespace {

std::string table(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<string>\n" + items + "</string>\n";
}

class Languages : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
        resetLanguageState();
        m_assets.write(
            "language/chinese/strMap.xml",
            table("<item key=\"loading\" value=\"加载中\"/><item key=\"only_cn\" value=\"中文\"/>"));
        m_assets.write("language/english/strMap.xml",
                       table("<item key=\"loading\" value=\"Loading...\"/><item key=\"ok\" value=\"OK\"/>"));
        m_assets.write(
            "language/french/strMap.xml",
            table("<item key=\"loading\" value=\"Chargement\"/><item key=\"fr\" value=\"  a &amp; b \"/>"));
        m_assets.write(
            "data/language_support.json",
            R"([{"type":"english","name":"English"},{"type":"chinese","name":"简体中文"},)"
            R"({"type":"french","name":"Français"},{"type":"chinese_tradition","name":"繁體中文"}])");
    }
    void TearDown() override {
        resetLanguageState();
        tf::UserDefault::destroyInstance();
    }
    static void resetLanguageState() {
        tf::DeviceLanguage::setOverride("");
        CSingleton<CStrinCfg>::destroyInstance();
        CStrinCfg::setStringFile("language/chinese/strMap.xml");
        MultiLanguageManager::getInstance()->reset();
    }
    MultiLanguageManager* manager() { return MultiLanguageManager::getInstance(); }

    tftest::TempAssets m_assets;
};

TEST(LanguageValues, FromDeviceCodeAndCountry) {
    struct Case {
        const char* locale;
        int value;
    };
    const Case cases[] = {{"en_US", 0},  {"zh_CN", 1},  {"zh_TW", 21}, {"zh_HK", 21},
                          {"zh_SG", 21}, {"zh_MO", 21}, {"fr_FR", 2},  {"nl_NL", 6},
                          {"tr_TR", 15}, {"vi_VN", 20}, {"th_TH", 22}, {"xx", 0}};
    for (const Case& c : cases) EXPECT_EQ(tf::DeviceLanguage::fromLocale(c.locale), c.value) << c.locale;
}

TEST(LanguageValues, FolderAndTypeNames) {
    struct Case {
        int value;
        const char* folder;
    };
    const Case cases[] = {{0, "english"},  {1, "chinese"},  {6, "dutch"},       {13, "norwegian"},
                          {15, "english"}, {19, "english"}, {20, "vietnamese"}, {21, "chinese_tradition"},
                          {22, "english"}, {-1, "english"}, {99, "english"}};
    for (const Case& c : cases) EXPECT_EQ(MultiLanguageManager::toString(c.value), c.folder) << c.value;
    EXPECT_EQ(MultiLanguageManager::parse("chinese_tradition"), 21);
    EXPECT_EQ(MultiLanguageManager::parse("vietnamese"), 20);
    EXPECT_EQ(MultiLanguageManager::parse("dutch"), 0);  // not a name the list may use
    EXPECT_EQ(MultiLanguageManager::parse(""), 0);
}

TEST_F(Languages, DeviceLanguageIsUsedUntilOneIsChosen) {
    tf::DeviceLanguage::setOverride("zh_TW");
    manager()->init("data/language_support.json");
    EXPECT_EQ(manager()->getCurLanguageType(), 21);
    EXPECT_EQ(manager()->getSupportLanguageCount(), 4);
    // The list offers traditional Chinese but it has no table here: the earlier table stays.
    EXPECT_EQ(getLocalString("loading"), "加载中");
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("game_lang", -1), -1);  // init does not store

    manager()->changeLanguage(2);
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("game_lang", -1), 2);
    resetLanguageState();
    tf::DeviceLanguage::setOverride("zh_CN");
    manager()->init("data/language_support.json");
    EXPECT_EQ(manager()->getCurLanguageType(), 2);  // the stored choice wins over the device
    EXPECT_EQ(getLocalString("loading"), "Chargement");
}

TEST_F(Languages, LanguagesTheListDoesNotOfferLoadTheEnglishFolder) {
    for (const char* locale : {"tr_TR", "nl_NL"}) {
        resetLanguageState();
        tf::DeviceLanguage::setOverride(locale);
        manager()->init("data/language_support.json");
        EXPECT_EQ(getLocalString("ok"), "OK") << locale;
        EXPECT_EQ(manager()->getCurLanguageString(), locale == std::string("tr_TR") ? "english" : "dutch");
    }
}

TEST_F(Languages, AMissingStringTableIsNamedInTheLog) {
    manager()->init("data/language_support.json");
    tf::testing_support::LogCapture log;
    manager()->loadLanguage(MultiLanguageManager::parse("chinese_tradition"), false);
    EXPECT_TRUE(log.contains("no string table language/chinese_tradition/strMap.xml under the asset root \"" +
                             m_assets.root()));
    EXPECT_EQ(getLocalString("loading"), "Loading...");  // the table loaded before stays
}

TEST_F(Languages, LoadingDoesNotClearTheTable) {
    manager()->init("data/language_support.json");  // English device
    EXPECT_EQ(getLocalString("loading"), "Loading...");
    EXPECT_EQ(getLocalString("only_cn"), "中文");  // from the Chinese table loaded first
    manager()->loadLanguage(2, false);
    EXPECT_EQ(getLocalString("loading"), "Chargement");
    EXPECT_EQ(getLocalString("ok"), "OK");  // kept from English
    EXPECT_EQ(getLocalString("fr"), "  a & b ");
    EXPECT_EQ(getLocalString("no_such_key"), "no_such_key");
}

TEST_F(Languages, ChangeLanguagePostsAfterSwitching) {
    tf::TestHarness harness;
    manager()->init("data/language_support.json");
    std::string seen;
    tf::Node* observer = tf::Node::create();
    tf::NotificationCenter::getInstance()->addObserver(
        observer, [&seen](tf::Ref*) { seen = getLocalString("loading"); }, "notify_language");
    manager()->changeLanguage(2);
    tf::NotificationCenter::getInstance()->removeAllObservers(observer);
    EXPECT_EQ(seen, "Chargement");
}

TEST_F(Languages, LabelsTakeTheCjkFaceOfTheLanguage) {
    const std::vector<std::string> saved = tf::TextRasterizer::getFallbackFonts();
    tf::TextRasterizer::setFallbackFonts({"/f/NotoSansCJKsc-Regular.otf", "/f/NotoSansCJKtc-Regular.otf",
                                          "/f/NotoSansCJKjp-Regular.otf", "/f/NotoSansCJKkr-Regular.otf",
                                          "/f/DejaVuSans.ttf"});
    manager()->init("data/language_support.json");
    const struct {
        int value;
        const char* face;
    } cases[] = {{21, "CJKtc"}, {9, "CJKjp"}, {8, "CJKkr"}, {1, "CJKsc"},
                 {21, "CJKtc"}, {2, "CJKsc"}, {0, "CJKsc"}};
    for (const auto& c : cases) {
        manager()->loadLanguage(c.value, false);
        const auto& fonts = tf::TextRasterizer::getFallbackFonts();
        ASSERT_EQ(fonts.size(), 5u);
        EXPECT_NE(fonts.front().find(c.face), std::string::npos) << c.value << " drew with " << fonts.front();
        EXPECT_EQ(fonts.back(), "/f/DejaVuSans.ttf");
    }
    tf::TextRasterizer::setFallbackFonts(saved);
}

TEST_F(Languages, BadStoredValuesAndListsAreSoundlyHandled) {
    tf::testing_support::LogCapture log;
    tf::UserDefault::getInstance()->setIntegerForKey("game_lang", 57);
    manager()->init("data/language_support.json");
    EXPECT_EQ(manager()->getCurLanguageType(), 0);
    EXPECT_EQ(manager()->getLanguageFont(), "fonts/arial.ttf");
    EXPECT_TRUE(log.contains("out of range"));

    struct Case {
        const char* json;
        int taken;
    };
    std::string many = "[";
    for (int i = 0; i < 30; ++i) many += std::string(i ? "," : "") + R"({"type":"french","name":"F"})";
    many += "]";
    const Case cases[] = {
        {"", 0},
        {"{}", 0},
        {"[]", 0},
        {R"([{"type":"french"},{"type":1,"name":"x"},7,{"type":"german","name":"Deutsch"}])", 1},
        {many.c_str(), 23},
    };
    for (const Case& c : cases) {
        manager()->reset();
        EXPECT_EQ(manager()->parseLanguageList(c.json), c.taken) << c.json;
        EXPECT_EQ(manager()->getSupportLanguageCount(), c.taken);
    }
}

TEST_F(Languages, StringTableItemsLackingAnAttributeAreSkipped) {
    CStrinCfg* cfg = CSingleton<CStrinCfg>::getInstance();
    const std::string text = table("<item key=\"a\"/><item value=\"b\"/><item key=\"c\" value=\"C\"/>");
    EXPECT_EQ(cfg->loadFromText(text.data(), text.size()), 1);
    EXPECT_EQ((*cfg)["c"], "C");
    EXPECT_EQ((*cfg)["a"], "a");
    EXPECT_EQ(cfg->loadFromText("<notstring/>", 12), -1);
    EXPECT_EQ(cfg->loadFromText("<string><item", 13), -1);
}

TEST_F(Languages, SongNamesFollowTheLanguageWithEnglishFallback) {
    MultiLanguageName name;
    name.setNameEN("Star");
    name.setNameTW("星星");
    name.setNameCN("星");
    struct Case {
        int language;
        const char* shown;
    };
    const Case cases[] = {{0, "Star"}, {1, "星"}, {21, "星星"}, {15, "Star"}, {2, "Star"}};
    for (const Case& c : cases) {
        manager()->setCurLanguageType(c.language);
        EXPECT_EQ(name.getName(), c.shown) << c.language;
    }
    name.setNameTW("");
    manager()->setCurLanguageType(21);
    EXPECT_EQ(name.getName(), "Star");  // English, not simplified Chinese
}

}  // namespace
