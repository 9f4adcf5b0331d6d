// Checks of the shipped data and string tables, each reading its table the way the game's reader does.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace tables {

using Problems = std::vector<std::string>;

// Whole file as text; empty when it cannot be read.
std::string readText(const std::string& path);

// The code points of UTF-8 text; a malformed sequence ends the text with U+FFFD.
std::u32string codePoints(const std::string& utf8);

// A string table ("string" root, "item" children with "key" and "value"), in file order.
struct StringTable {
    std::map<std::string, std::string> items;
    Problems problems;  // unreadable XML, items lacking an attribute, duplicate keys, empty texts
};
StringTable readStringTable(const std::string& xml);

// The printf conversions of a text in order ("%d", "%s", "%.2f"); a '%' that starts none gives "%?".
std::vector<std::string> placeholders(const std::string& text);

// Keys missing from or unknown to `table` against `reference`, and texts whose placeholders differ.
Problems compareWithReference(const StringTable& table, const StringTable& reference);

// Keys of `wanted` that the table lacks.
Problems missingKeys(const StringTable& table, const std::set<std::string>& wanted);

// Values that carry letters but none of the script's code points [first, last] (ranges may repeat).
Problems untranslatedTexts(const StringTable& table,
                           const std::vector<std::pair<char32_t, char32_t>>& script);

// String-table keys named literally in game sources: getLocalString("k"), MultiLangLabelTTF::create("k",
// updateView("k"), setLocalStringKey("k"), also as a choice (getLocalString(ok ? "a" : "b")). Format keys
// (with '%') are left out.
std::set<std::string> keysUsedInSources(const std::string& sourceRoot);

// The data tables. Each takes the parsed document and names every fault it finds.
Problems checkInit(const rapidjson::Document& doc);
Problems checkLevels(const rapidjson::Document& doc);
Problems checkMedals(const rapidjson::Document& doc);
Problems checkThemes(const rapidjson::Document& doc);
Problems checkLevelRewards(const rapidjson::Document& doc);
Problems checkPlayers(const rapidjson::Document& doc);
Problems checkAds(const rapidjson::Document& doc);
Problems checkLanguageList(const rapidjson::Document& doc);

// The "type" names of a list of objects, in list order: the language folders of the language list, the
// theme names of the theme list.
std::vector<std::string> typeNames(const rapidjson::Document& doc);

// Parses JSON text; a parse error becomes the one problem of `problems`.
bool parseJson(const std::string& text, rapidjson::Document& doc, Problems& problems);

}  // namespace tables
