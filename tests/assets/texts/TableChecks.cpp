// Checks of the shipped data and string tables, each reading its table the way the game's reader does.
#include "assets/texts/TableChecks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <sstream>

#include <rapidjson/error/en.h>
#include <tinyxml2.h>

namespace tables {

namespace {

using Value = rapidjson::Value;

const Value* member(const Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// The integer member `name`, or a problem naming `where` when it is missing or not an int32.
bool intMember(const Value& object, const char* name, const std::string& where, Problems& problems,
               int& out) {
    const Value* v = member(object, name);
    if (!v || !v->IsInt()) {
        problems.push_back(where + ": \"" + name + "\" is missing or not an integer");
        return false;
    }
    out = v->GetInt();
    return true;
}

// Several integer members at once; false when any is missing (each missing one is named).
bool intMembers(const Value& object, std::initializer_list<std::pair<const char*, int*>> wanted,
                const std::string& where, Problems& problems) {
    bool ok = true;
    for (const auto& [name, out] : wanted) ok = intMember(object, name, where, problems, *out) && ok;
    return ok;
}

bool stringMember(const Value& object, const char* name, const std::string& where, Problems& problems,
                  std::string& out) {
    const Value* v = member(object, name);
    if (!v || !v->IsString() || v->GetStringLength() == 0) {
        problems.push_back(where + ": \"" + name + "\" is missing, empty or not a string");
        return false;
    }
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

// An integer array of at least `least` entries, each in [lo, hi].
bool intArray(const Value& object, const char* name, size_t least, int lo, int hi, const std::string& where,
              Problems& problems, std::vector<int>& out) {
    const Value* v = member(object, name);
    if (!v || !v->IsArray()) {
        problems.push_back(where + ": \"" + name + "\" is missing or not an array");
        return false;
    }
    out.clear();
    for (const auto& e : v->GetArray()) {
        if (!e.IsInt() || e.GetInt() < lo || e.GetInt() > hi) {
            problems.push_back(where + ": \"" + name + "\" holds an entry outside " + std::to_string(lo) +
                               ".." + std::to_string(hi));
            return false;
        }
        out.push_back(e.GetInt());
    }
    if (out.size() < least) {
        problems.push_back(where + ": \"" + name + "\" has " + std::to_string(out.size()) +
                           " entries, needs " + std::to_string(least));
        return false;
    }
    return true;
}

// A list holding between `least` and `most` entries.
void countBetween(const Value& list, rapidjson::SizeType least, rapidjson::SizeType most,
                  const std::string& what, Problems& problems) {
    if (list.Size() < least || list.Size() > most)
        problems.push_back(what + " has " + std::to_string(list.Size()) + " entries, not " +
                           std::to_string(least) + " to " + std::to_string(most));
}

const char* const kThemeNames[] = {"black", "pink",  "yellow",      "violet",      "blue",
                                   "cyan",  "green", "littlestara", "littlestarb", "fade0",
                                   "fade1", "fade2", "fade3",       "xmas",        "xmasnew"};

// Language names the language list may use ("type" column); anything else would read as English.
const char* const kLanguageTypes[] = {"english", "chinese",    "french",           "italian",  "german",
                                      "spanish", "russian",    "korean",           "japanese", "portuguese",
                                      "arabic",  "vietnamese", "chinese_tradition"};

bool contains(const char* const* first, const char* const* last, const std::string& s) {
    return std::find_if(first, last, [&](const char* n) { return s == n; }) != last;
}

}  // namespace

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return out + U'\uFFFD';
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool parseJson(const std::string& text, rapidjson::Document& doc, Problems& problems) {
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        problems.push_back(std::string("JSON does not parse: ") +
                           rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                           std::to_string(doc.GetErrorOffset()));
        return false;
    }
    return true;
}

StringTable readStringTable(const std::string& xml) {
    StringTable table;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        table.problems.push_back(std::string("XML does not parse: ") + doc.ErrorStr());
        return table;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "string") {
        table.problems.push_back("root element is not \"string\"");
        return table;
    }
    int index = 0;
    for (const auto* item = root->FirstChildElement(); item; item = item->NextSiblingElement(), ++index) {
        const std::string where = "item " + std::to_string(index);
        if (std::string(item->Name()) != "item") {
            table.problems.push_back(where + ": element is \"" + item->Name() + "\", not \"item\"");
            continue;
        }
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (!key || !value) {
            table.problems.push_back(where + ": lacks \"key\" or \"value\"");
            continue;
        }
        if (*key == '\0' || *value == '\0')
            table.problems.push_back(where + " (" + key + "): empty key or text");
        if (!table.items.emplace(key, value).second)
            table.problems.push_back(std::string("duplicate key ") + key);
    }
    return table;
}

std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> out;
    static const std::regex conversion(R"(^%(%|[-+ #0]*[0-9]*(\.[0-9]+)?[dsf]))");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        std::smatch m;
        std::string rest = text.substr(i);
        if (std::regex_search(rest, m, conversion)) {
            out.push_back(m.str(0));
            i += m.length(0) - 1;
        } else {
            out.push_back("%?");
        }
    }
    return out;
}

Problems compareWithReference(const StringTable& table, const StringTable& reference) {
    Problems problems;
    for (const auto& [key, text] : reference.items) {
        auto it = table.items.find(key);
        if (it == table.items.end()) {
            problems.push_back("missing key " + key);
        } else if (placeholders(it->second) != placeholders(text)) {
            problems.push_back("placeholders of " + key + " differ: \"" + it->second + "\"");
        }
    }
    for (const auto& [key, text] : table.items) {
        if (!reference.items.count(key)) problems.push_back("unknown key " + key);
    }
    return problems;
}

Problems missingKeys(const StringTable& table, const std::set<std::string>& wanted) {
    Problems problems;
    for (const auto& key : wanted) {
        if (!table.items.count(key)) problems.push_back("missing key " + key);
    }
    return problems;
}

Problems untranslatedTexts(const StringTable& table,
                           const std::vector<std::pair<char32_t, char32_t>>& script) {
    Problems problems;
    for (const auto& [key, text] : table.items) {
        std::u32string cps = codePoints(text);
        bool hasLetter = std::any_of(cps.begin(), cps.end(), [](char32_t c) {
            return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F;
        });
        bool inScript = std::any_of(cps.begin(), cps.end(), [&](char32_t c) {
            return std::any_of(script.begin(), script.end(),
                               [c](const auto& r) { return c >= r.first && c <= r.second; });
        });
        if (hasLetter && !inScript) problems.push_back("text of " + key + " is not in the language's script");
    }
    return problems;
}

std::set<std::string> keysUsedInSources(const std::string& sourceRoot) {
    std::set<std::string> keys;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(sourceRoot, ec)) return keys;
    // The first argument of the call, up to the first ',' or ')': a literal, or a choice between literals.
    static const std::regex call(
        R"re((getLocalString|MultiLangLabelTTF::create|updateView|setLocalStringKey)\s*\(([^,);{}]*))re");
    static const std::regex literal(R"re("([^"\\]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot, ec)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = readText(entry.path().string());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
             ++it) {
            const std::string argument = (*it)[2].str();
            for (auto lit = std::sregex_iterator(argument.begin(), argument.end(), literal);
                 lit != std::sregex_iterator(); ++lit) {
                std::string key = (*lit)[1].str();
                if (key.find('%') == std::string::npos) keys.insert(key);
            }
        }
    }
    return keys;
}

Problems checkInit(const rapidjson::Document& doc) {
    Problems p;
    if (!doc.IsObject()) return {"root is not an object"};
    for (const char* flag : {"img_encrypt", "song_list_encrypt", "song_data_encrypt"}) {
        const Value* v = member(doc, flag);
        if (!v || !v->IsBool()) p.push_back(std::string("\"") + flag + "\" is missing or not true/false");
    }
    const Value* encrypt = member(doc, "song_data_encrypt");
    if (encrypt && encrypt->IsTrue())
        p.push_back("\"song_data_encrypt\" is on: shipped songs are plain JSON");

    std::map<std::string, int> n;
    for (const char* key :
         {"gold_for_first_play", "diamond_for_first_play", "diamond_for_ads", "gold_for_ads",
          "gold_for_signin_init", "gold_for_signin_acc", "gold_for_signin_max", "diamond_for_signin_init",
          "diamond_for_signin_acc", "diamond_for_signin_max", "revive_downtime_sec", "revive_max_times",
          "revive_score_least", "revive_twice_score_least", "lottery_reward_count", "gold_for_win_battle",
          "gold_for_lose_battle", "diamond_for_win_battle", "score_for_win_battle"}) {
        int v = 0;
        if (intMember(doc, key, "init", p, v)) {
            if (v < 0) p.push_back(std::string("\"") + key + "\" is negative");
            n[key] = v;
        }
    }
    auto positive = [&](const char* key) {
        if (n.count(key) && n[key] <= 0) p.push_back(std::string("\"") + key + "\" must be above 0");
    };
    for (const char* key :
         {"gold_for_first_play", "diamond_for_first_play", "diamond_for_ads", "gold_for_ads",
          "gold_for_signin_init", "diamond_for_signin_init", "revive_downtime_sec", "revive_max_times",
          "revive_score_least", "gold_for_win_battle", "score_for_win_battle"})
        positive(key);
    if (n["gold_for_signin_max"] < n["gold_for_signin_init"])
        p.push_back("sign-in gold cap below the first day");
    if (n["diamond_for_signin_max"] < n["diamond_for_signin_init"])
        p.push_back("sign-in diamond cap below the first day");
    if (n["revive_twice_score_least"] < n["revive_score_least"])
        p.push_back("second relive offered below the score of the first");
    if (n["gold_for_lose_battle"] >= n["gold_for_win_battle"])
        p.push_back("a lost battle pays as much as a won one");

    std::vector<int> costs;
    if (intArray(doc, "revive_diamond_cost", static_cast<size_t>(std::max(0, n["revive_max_times"])), 1, 1000,
                 "init", p, costs) &&
        !std::is_sorted(costs.begin(), costs.end()))
        p.push_back("relive costs fall from one relive to the next");
    std::vector<int> list;
    const size_t cells = static_cast<size_t>(std::max(0, n["lottery_reward_count"]));
    intArray(doc, "lottery_reward_type", cells, 0, 10, "init", p, list);
    intArray(doc, "lottery_reward_val", cells, 1, 100000, "init", p, list);
    return p;
}

Problems checkLevels(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return {"root is not an array"};
    Problems p;
    countBetween(doc, 20, 99, "the level list", p);
    int previous = 0;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const Value& e = doc[i];
        const std::string where = "level " + std::to_string(i + 1);
        int upgrade = 0, maxXp = 0, s1 = 0, s2 = 0, s3 = 0;
        bool ok = intMembers(e,
                             {{"upgrade_xp", &upgrade},
                              {"max_xp", &maxXp},
                              {"star1_xp", &s1},
                              {"star2_xp", &s2},
                              {"star3_xp", &s3}},
                             where, p);
        const Value* perScore = member(e, "score_xp");
        if (!perScore || !perScore->IsNumber() || perScore->GetDouble() <= 0)
            p.push_back(where + ": \"score_xp\" is missing or not a number above 0");
        if (!ok) continue;
        if (upgrade <= 0) p.push_back(where + ": \"upgrade_xp\" must be above 0");
        if (maxXp <= 0) p.push_back(where + ": \"max_xp\" must be above 0");
        if (!(0 < s1 && s1 < s2 && s2 < s3))
            p.push_back(where + ": star bonuses do not rise from star 1 to 3");
        if (upgrade < previous) p.push_back(where + ": needs less experience than the level before");
        previous = upgrade;
    }
    return p;
}

Problems checkMedals(const rapidjson::Document& doc) {
    const Value* list = member(doc, "medal_list");
    if (!list || !list->IsArray()) return {"\"medal_list\" is missing or not an array"};
    Problems p;
    countBetween(*list, 9, 9, "the medal list", p);
    std::set<int> ids;
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const Value& e = (*list)[i];
        const std::string where = "medal entry " + std::to_string(i);
        int id = 0, type = 0, val = 0, diamonds = 0, gold = 0;
        if (intMember(e, "id", where, p, id) && (id < 1 || id > 9 || !ids.insert(id).second))
            p.push_back(where + ": id " + std::to_string(id) + " is outside 1..9 or repeated");
        std::string s;
        for (const char* key :
             {"icon", "icon_disable", "bg", "nameEN", "nameCN", "nameTW", "namePT", "nameAR", "nameES"})
            stringMember(e, key, where, p, s);
        if (intMembers(e,
                       {{"reward_type", &type},
                        {"reward_val", &val},
                        {"reward_diamond", &diamonds},
                        {"reward_gold", &gold}},
                       where, p)) {
            if (diamonds < 0 || gold < 0 || diamonds + gold == 0)
                p.push_back(where + ": the medal pays nothing or a negative amount");
        }
    }
    return p;
}

Problems checkThemes(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return {"root is not an array"};
    Problems p;
    countBetween(doc, 1, 15, "the theme list", p);
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const Value& e = doc[i];
        std::string type;
        if (!stringMember(e, "type", "theme entry " + std::to_string(i), p, type)) continue;
        const std::string where = "theme " + type;
        if (!contains(std::begin(kThemeNames), std::end(kThemeNames), type))
            p.push_back(where + ": not a theme name (it would read as black)");
        if (!seen.insert(type).second) p.push_back(where + ": listed twice");
        for (const char* flag : {"visible", "unlock"}) {
            const Value* v = member(e, flag);
            if (v && !v->IsBool()) p.push_back(where + ": \"" + flag + "\" is not true/false");
        }
        std::vector<int> colour;
        for (const char* key : {"press_color", "score_color", "start_relive_color"})
            intArray(e, key, 3, 0, 255, where, p, colour);
        std::vector<int> bg;
        intArray(e, "bg", 1, 0, 11, where, p, bg);
        const Value* currency = member(e, "currency");
        std::string money = currency && currency->IsString() ? currency->GetString() : "";
        if (currency && (!currency->IsString() || (money != "" && money != "gold" && money != "diamond")))
            p.push_back(where + ": \"currency\" is not \"gold\", \"diamond\" or empty");
        int price = 0;
        if (member(e, "goods_value") && intMember(e, "goods_value", where, p, price) && price < 0)
            p.push_back(where + ": negative price");
        const Value* visible = member(e, "visible");
        const Value* unlock = member(e, "unlock");
        const bool locked = unlock && unlock->IsFalse();
        if (visible && visible->IsTrue() && locked && (money.empty() || price <= 0))
            p.push_back(where + ": shown locked but has no price to buy it with");
        if (type == "black" && (locked || !visible || !visible->IsTrue()))
            p.push_back("theme black: the default theme must be shown and unlocked");
    }
    for (const char* needed : {"black", "littlestara", "littlestarb", "fade1", "xmasnew"})
        if (!seen.count(needed))
            p.push_back(std::string("theme ") + needed + " is missing; the game switches to it");
    return p;
}

Problems checkLevelRewards(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return {"root is not an array"};
    Problems p;
    if (doc.Size() == 0) p.push_back("no level gifts");
    std::set<int> ids, levels;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const Value& e = doc[i];
        const std::string where = "gift entry " + std::to_string(i);
        int id = 0, lv = 0, needType = 0, needVal = 0;
        if (intMember(e, "id", where, p, id) && (id <= 0 || !ids.insert(id).second))
            p.push_back(where + ": id " + std::to_string(id) + " is not above 0 or repeated");
        if (intMember(e, "lv", where, p, lv) && (lv < 1 || lv > 99 || !levels.insert(lv).second))
            p.push_back(where + ": level " + std::to_string(lv) + " is outside 1..99 or carries two gifts");
        intMember(e, "need_type", where, p, needType);
        // Three stars a song and at most five songs a level.
        if (intMember(e, "need_val", where, p, needVal) && (needVal < 0 || needVal > 15))
            p.push_back(where + ": needs " + std::to_string(needVal) + " stars, more than a level can give");
    }
    return p;
}

Problems checkPlayers(const rapidjson::Document& doc) {
    const Value* list = member(doc, "player_list");
    if (!list || !list->IsArray()) return {"\"player_list\" is missing or not an array"};
    Problems p;
    countBetween(*list, 1, 500, "the opponent list", p);
    std::set<std::string> names;
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const Value& e = (*list)[i];
        const std::string where = "opponent " + std::to_string(i);
        std::string name, avatar;
        if (stringMember(e, "name", where, p, name)) {
            if (!names.insert(name).second) p.push_back(where + ": name " + name + " is used twice");
            if (codePoints(name).size() > 16) p.push_back(where + ": name " + name + " is too long to show");
            if (name == "Player") p.push_back(where + ": the player's own name would be skipped");
        }
        stringMember(e, "avatar", where, p, avatar);
    }
    return p;
}

Problems checkAds(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return {"root is not an array"};
    Problems p;
    if (doc.Size() > 3) p.push_back("only the first three house ads are read");
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const Value& e = doc[i];
        const std::string where = "house ad " + std::to_string(i);
        std::string s;
        for (const char* key : {"android_id", "name", "banner_img", "event_banner_show", "event_banner_open",
                                "full_img", "event_full_show", "event_full_open"})
            stringMember(e, key, where, p, s);
        int banner2 = 0;
        for (const char* key : {"banner2_img", "event_banner2_show", "event_banner2_open"})
            banner2 += member(e, key) != nullptr;
        if (banner2 != 0 && banner2 != 3) p.push_back(where + ": the second banner needs all three members");
        const Value* portrait = member(e, "portrait");
        if (portrait && !portrait->IsBool()) p.push_back(where + ": \"portrait\" is not true/false");
    }
    return p;
}

Problems checkLanguageList(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return {"root is not an array"};
    Problems p;
    countBetween(doc, 1, 23, "the language list", p);
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const std::string where = "language entry " + std::to_string(i);
        std::string type, name;
        if (stringMember(doc[i], "type", where, p, type)) {
            if (!contains(std::begin(kLanguageTypes), std::end(kLanguageTypes), type))
                p.push_back(where + ": " + type + " is not a language name (it would read as English)");
            if (!seen.insert(type).second) p.push_back(where + ": " + type + " is listed twice");
        }
        stringMember(doc[i], "name", where, p, name);
    }
    if (!seen.count("english")) p.push_back("English is not offered");
    return p;
}

std::vector<std::string> typeNames(const rapidjson::Document& doc) {
    std::vector<std::string> out;
    if (!doc.IsArray()) return out;
    for (const auto& e : doc.GetArray()) {
        const Value* type = member(e, "type");
        if (type && type->IsString()) out.push_back(type->GetString());
    }
    return out;
}

}  // namespace tables
