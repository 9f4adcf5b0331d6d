// The data tables and string tables as the build ships them: each parses the way its reader reads it,
// values are in range, and every language carries every key the game looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/texts/TableChecks.h"

namespace {

using tables::Problems;

const std::string kAssets = TF_ASSETS_DIR;

std::string joined(const Problems& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

rapidjson::Document loadJson(const std::string& relative) {
    rapidjson::Document doc;
    Problems problems;
    const std::string text = tables::readText(kAssets + "/" + relative);
    EXPECT_FALSE(text.empty()) << relative << " is missing from the asset root";
    EXPECT_TRUE(tables::parseJson(text, doc, problems)) << relative << joined(problems);
    return doc;
}

tables::StringTable loadStrings(const std::string& folder) {
    const std::string path = kAssets + "/language/" + folder + "/strMap.xml";
    const std::string xml = tables::readText(path);
    EXPECT_FALSE(xml.empty()) << path << " is missing";
    return tables::readStringTable(xml);
}

std::vector<std::string> offeredLanguages() {
    return tables::typeNames(loadJson("data/language_support.json"));
}

// ---- data tables ----

struct TableCase {
    const char* file;
    Problems (*check)(const rapidjson::Document&);
};

const TableCase kTables[] = {
    {"data/init.json", tables::checkInit},
    {"data/level_list.json", tables::checkLevels},
    {"data/medal_list.json", tables::checkMedals},
    {"data/theme_list.json", tables::checkThemes},
    {"data/level_reward_list.json", tables::checkLevelRewards},
    {"data/player_list.json", tables::checkPlayers},
    {"data/ads_list.json", tables::checkAds},
    {"data/language_support.json", tables::checkLanguageList},
};

TEST(DataTables, ShippedTablesPassTheirChecks) {
    for (const auto& t : kTables) {
        const Problems problems = t.check(loadJson(t.file));
        EXPECT_TRUE(problems.empty()) << t.file << joined(problems);
    }
}

struct FaultCase {
    Problems (*check)(const rapidjson::Document&);
    const char* json;
    const char* expected;  // part of the problem the check must report
};

// A small valid init table to break one thing at a time.
#define TF_INIT_BASE                                                                                      \
    "\"img_encrypt\":false,\"song_list_encrypt\":false,\"gold_for_first_play\":20,"                       \
    "\"diamond_for_first_play\":2,\"diamond_for_ads\":3,\"gold_for_ads\":60,\"gold_for_signin_init\":50," \
    "\"gold_for_signin_acc\":10,\"gold_for_signin_max\":100,\"diamond_for_signin_init\":1,"               \
    "\"diamond_for_signin_acc\":1,\"diamond_for_signin_max\":5,\"revive_downtime_sec\":5,"                \
    "\"revive_score_least\":10,\"revive_twice_score_least\":30,\"lottery_reward_count\":2,"               \
    "\"lottery_reward_type\":[1,2],\"lottery_reward_val\":[10,100],\"gold_for_win_battle\":100,"          \
    "\"gold_for_lose_battle\":20,\"diamond_for_win_battle\":2,\"score_for_win_battle\":10"

#define TF_THEME(type, extra)                                              \
    "{\"type\":\"" type                                                    \
    "\",\"visible\":true,\"press_color\":[1,2,3],\"score_color\":[1,2,3]," \
    "\"start_relive_color\":[1,2,3],\"bg\":[0]" extra "}"
#define TF_THEMES_NEEDED                                                                                    \
    TF_THEME("black", "")                                                                                   \
    "," TF_THEME("littlestara", "") "," TF_THEME("littlestarb", "") "," TF_THEME("fade1", "") "," TF_THEME( \
        "xmasnew", "")

TEST(DataTables, ChecksNameTheFault) {
    const FaultCase cases[] = {
        // init: relive costs sized by the relive count, only the literal true for flags, no encoded songs
        {tables::checkInit,
         "{" TF_INIT_BASE
         ",\"song_data_encrypt\":false,\"revive_max_times\":3,\"revive_diamond_cost\":[5,10]}",
         "needs 3"},
        {tables::checkInit,
         "{" TF_INIT_BASE
         ",\"song_data_encrypt\":false,\"revive_max_times\":2,\"revive_diamond_cost\":[5,0]}",
         "outside 1..1000"},
        {tables::checkInit,
         "{" TF_INIT_BASE ",\"song_data_encrypt\":1,\"revive_max_times\":1,\"revive_diamond_cost\":[5]}",
         "not true/false"},
        {tables::checkInit,
         "{" TF_INIT_BASE ",\"song_data_encrypt\":true,\"revive_max_times\":1,\"revive_diamond_cost\":[5]}",
         "shipped songs are plain JSON"},
        {tables::checkInit,
         "{" TF_INIT_BASE
         ",\"song_data_encrypt\":false,\"revive_max_times\":2,\"revive_diamond_cost\":[10,5]}",
         "relive costs fall"},
        {tables::checkInit, "[]", "root is not an object"},
        // levels: an array, experience as integers, bonuses rising
        {tables::checkLevels, "{\"levels\":[]}", "not an array"},
        {tables::checkLevels, "[]", "has 0 entries, not 20 to 99"},
        {tables::checkLevels,
         "[{\"upgrade_xp\":\"100\",\"max_xp\":1,\"star1_xp\":1,\"star2_xp\":2,\"star3_xp\":3,\"score_xp\":1}"
         "]",
         "\"upgrade_xp\" is missing or not an integer"},
        {tables::checkLevels,
         "[{\"upgrade_xp\":100,\"max_xp\":1,\"star1_xp\":5,\"star2_xp\":5,\"star3_xp\":9,\"score_xp\":1}]",
         "star bonuses do not rise"},
        {tables::checkLevels,
         "[{\"upgrade_xp\":100,\"max_xp\":1,\"star1_xp\":1,\"star2_xp\":2,\"star3_xp\":3}]", "\"score_xp\""},
        // medals: ids 1..9 once each, every name present
        {tables::checkMedals, "{\"medal_list\":[{\"id\":10}]}", "outside 1..9"},
        {tables::checkMedals, "{\"medal_list\":[{\"id\":1,\"nameEN\":\"\"}]}",
         "\"nameEN\" is missing, empty"},
        {tables::checkMedals, "{\"list\":[]}", "\"medal_list\" is missing"},
        {tables::checkMedals, "{\"medal_list\":[]}", "has 0 entries, not 9 to 9"},
        // themes: exact names, colours as three channels, the themes the game switches to, a price when
        // locked
        {tables::checkThemes, "[" TF_THEMES_NEEDED "," TF_THEME("Pink", "") "]", "not a theme name"},
        {tables::checkThemes, "[" TF_THEMES_NEEDED "," TF_THEME("pink", "") "," TF_THEME("pink", "") "]",
         "listed twice"},
        {tables::checkThemes, "[" TF_THEME("black", "") "," TF_THEME("littlestara", "") "]",
         "theme fade1 is missing"},
        {tables::checkThemes,
         "[" TF_THEMES_NEEDED "," TF_THEME("pink", ",\"unlock\":false,\"currency\":\"gold\"") "]",
         "no price"},
        {tables::checkThemes, "[" TF_THEMES_NEEDED ",{\"type\":\"cyan\",\"press_color\":[1,2],\"bg\":[0]}]",
         "needs 3"},
        {tables::checkThemes, "[" TF_THEMES_NEEDED "," TF_THEME("blue", ",\"currency\":\"coins\"") "]",
         "\"currency\""},
        {tables::checkThemes,
         "[" TF_THEMES_NEEDED ","
         "{\"type\":\"green\",\"bg\":[12]}"
         "]",
         "outside 0..11"},
        // level gifts: one gift a level, reachable star counts
        {tables::checkLevelRewards,
         "[{\"id\":1,\"lv\":1,\"need_type\":0,\"need_val\":3},"
         "{\"id\":2,\"lv\":1,\"need_type\":0,\"need_val\":3}]",
         "carries two gifts"},
        {tables::checkLevelRewards, "[{\"id\":1,\"lv\":1,\"need_type\":0,\"need_val\":16}]",
         "more than a level can give"},
        // opponents: text members, distinct names, not the player's own
        {tables::checkPlayers, "{\"player_list\":[{\"name\":\"Ana\",\"avatar\":7}]}", "\"avatar\""},
        {tables::checkPlayers,
         "{\"player_list\":[{\"name\":\"Ana\",\"avatar\":\"a\"},{\"name\":\"Ana\",\"avatar\":\"b\"}]}",
         "used twice"},
        {tables::checkPlayers, "{\"player_list\":[{\"name\":\"Player\",\"avatar\":\"a\"}]}", "own name"},
        {tables::checkPlayers, "[]", "\"player_list\" is missing"},
        // house ads: required members, the second banner whole or not at all
        {tables::checkAds, "[{\"android_id\":\"\",\"name\":\"n\"}]", "\"android_id\""},
        {tables::checkAds,
         "[{\"android_id\":\"a\",\"name\":\"n\",\"banner_img\":\"b\",\"event_banner_show\":\"s\","
         "\"event_banner_open\":\"o\",\"full_img\":\"f\",\"event_full_show\":\"s\",\"event_full_open\":\"o\","
         "\"banner2_img\":\"b2\",\"event_banner2_show\":\"s2\"}]",
         "all three members"},
        {tables::checkAds, "[{},{},{},{}]", "first three"},
        // language list: known names only, English offered
        {tables::checkLanguageList,
         "[{\"type\":\"english\",\"name\":\"English\"},{\"type\":\"klingon\",\"name\":\"x\"}]",
         "not a language name"},
        {tables::checkLanguageList, "[{\"type\":\"french\",\"name\":\"Français\"}]",
         "English is not offered"},
        {tables::checkLanguageList, "[{\"type\":\"english\"}]", "\"name\""},
    };
    for (const auto& c : cases) {
        rapidjson::Document doc;
        Problems problems;
        ASSERT_TRUE(tables::parseJson(c.json, doc, problems)) << c.json;
        problems = c.check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.expected << "\" for " << c.json << joined(problems);
    }
}

// ---- string tables ----

TEST(StringTables, EveryOfferedLanguageHasAWellFormedTable) {
    const auto languages = offeredLanguages();
    ASSERT_FALSE(languages.empty());
    for (const auto& folder : languages) {
        const auto table = loadStrings(folder);
        EXPECT_TRUE(table.problems.empty()) << folder << joined(table.problems);
        EXPECT_FALSE(table.items.empty()) << folder;
    }
    // A folder of string tables that the list does not name could never be chosen.
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(kAssets + "/language")) {
        if (!fs::exists(entry.path() / "strMap.xml")) continue;
        const std::string folder = entry.path().filename().string();
        EXPECT_NE(std::find(languages.begin(), languages.end(), folder), languages.end())
            << folder << " has a string table but is not in data/language_support.json";
    }
}

TEST(StringTables, EveryTableHasTheEnglishKeysWithTheirPlaceholders) {
    const auto english = loadStrings("english");
    ASSERT_FALSE(english.items.empty());
    // The texts the screens format, and what they are formatted with; every other text is shown as it is.
    const std::map<std::string, std::vector<std::string>> formats = {
        {"level_unlock_require", {"%d"}},
        {"signin_continue_day", {"%d"}},
        {"signin_day_desc", {"%d"}},
    };
    for (const auto& [key, text] : english.items) {
        auto it = formats.find(key);
        EXPECT_EQ(tables::placeholders(text), it == formats.end() ? std::vector<std::string>{} : it->second)
            << key << ": \"" << text << "\"";
    }
    for (const auto& folder : offeredLanguages()) {
        const Problems problems = tables::compareWithReference(loadStrings(folder), english);
        EXPECT_TRUE(problems.empty()) << folder << joined(problems);
    }
}

TEST(StringTables, EveryKeyTheGameUsesIsInEveryTable) {
    std::set<std::string> keys;
    std::ifstream list(std::string(TF_SOURCE_DIR) + "/tests/assets/texts/game_keys.txt");
    ASSERT_TRUE(list) << "game_keys.txt";
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') keys.insert(line);
    }
    // Keys built from formats: the four difficulty marks and one skin title per theme.
    for (int hard = 0; hard <= 3; ++hard) keys.insert("song_hard_type_" + std::to_string(hard));
    for (const auto& theme : tables::typeNames(loadJson("data/theme_list.json")))
        keys.insert("type_" + theme);
    const auto used = tables::keysUsedInSources(std::string(TF_SOURCE_DIR) + "/Classes");
    keys.insert(used.begin(), used.end());

    for (const auto& folder : offeredLanguages()) {
        const Problems problems = tables::missingKeys(loadStrings(folder), keys);
        EXPECT_TRUE(problems.empty()) << folder << joined(problems);
    }
}

TEST(StringTables, KeysAreFoundInTheWaysScreensNameThem) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "tunefrost-keys-scan";
    fs::create_directories(root / "home");
    std::ofstream(root / "home" / "Screen.cpp")
        << "auto* a = MultiLangLabelTTF::create(\"title_key\", 30, Color3B::WHITE);\n"
           "doAlert(getLocalString(\"alert_key\"));\n"
           "doAlert(getLocalString(copied ? \"yes_key\" : \"no_key\"));\n"
           "label->updateView( \"updated_key\");\n"
           "label->setLocalStringKey(\"set_key\");\n"
           "text = format(getLocalString(\"day_%d\"), day);\n"  // a format: expanded by hand
           "text = getLocalString(key);\n"
           "log(\"not_a_key\");\n";
    std::ofstream(root / "home" / "notes.txt") << "getLocalString(\"ignored_key\")\n";
    const std::set<std::string> expected = {"title_key", "alert_key",   "yes_key",
                                            "no_key",    "updated_key", "set_key"};
    EXPECT_EQ(tables::keysUsedInSources(root.string()), expected);
    fs::remove_all(root);
}

struct ScriptCase {
    const char* folder;
    std::vector<std::pair<char32_t, char32_t>> script;
};

TEST(StringTables, NonLatinLanguagesAreWrittenInTheirScript) {
    const std::pair<char32_t, char32_t> han{0x4E00, 0x9FFF}, kana{0x3040, 0x30FF};
    const ScriptCase cases[] = {
        {"chinese", {han}},
        {"chinese_tradition", {han}},
        {"japanese", {han, kana}},
        {"korean", {{0xAC00, 0xD7AF}}},
        {"russian", {{0x0400, 0x04FF}}},
        {"arabic", {{0x0600, 0x06FF}}},
    };
    for (const auto& c : cases) {
        const Problems problems = tables::untranslatedTexts(loadStrings(c.folder), c.script);
        EXPECT_TRUE(problems.empty()) << c.folder << joined(problems);
    }
}

struct StringFault {
    const char* xml;
    const char* expected;
};

TEST(StringTables, ReaderAndComparisonNameTheFault) {
    const auto reference = tables::readStringTable(
        "<string><item key=\"a\" value=\"Day %d\"/><item key=\"b\" value=\"Play\"/></string>");
    ASSERT_TRUE(reference.problems.empty()) << joined(reference.problems);
    const StringFault cases[] = {
        {"<string><item key=\"a\" value=\"Day %d\"/>", "XML does not parse"},
        {"<strings/>", "root element"},
        {"<string><item key=\"a\"/></string>", "lacks"},
        {"<string><item key=\"a\" value=\"x %d\"/><item key=\"a\" value=\"y %d\"/></string>",
         "duplicate key a"},
        {"<string><item key=\"a\" value=\"Day\"/><item key=\"b\" value=\"Play\"/></string>",
         "placeholders of a"},
        {"<string><item key=\"a\" value=\"Day %s\"/><item key=\"b\" value=\"Play\"/></string>",
         "placeholders of a"},
        {"<string><item key=\"a\" value=\"%d day\"/><item key=\"b\" value=\"100% Play\"/></string>",
         "placeholders of b"},
        {"<string><item key=\"a\" value=\"Day %d\"/></string>", "missing key b"},
        {"<string><item key=\"a\" value=\"Day %d\"/><item key=\"b\" value=\"P\"/><item key=\"c\" "
         "value=\"C\"/>"
         "</string>",
         "unknown key c"},
    };
    for (const auto& c : cases) {
        auto table = tables::readStringTable(c.xml);
        Problems problems = table.problems;
        if (problems.empty()) problems = tables::compareWithReference(table, reference);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.expected << "\" for " << c.xml << joined(problems);
    }
    // Entities are resolved and whitespace inside a text is kept, as the game's reader does.
    const auto table = tables::readStringTable(
        "<string><item key=\"best\" value=\"Best: \"/><item key=\"q\" value=\"Rock &amp; Roll\"/></string>");
    EXPECT_EQ(table.items.at("best"), "Best: ");
    EXPECT_EQ(table.items.at("q"), "Rock & Roll");
}

}  // namespace
