// Typed reads of the members of the game's JSON data tables: a missing member or one of another type gives
// the default, so a malformed entry never reads out of bounds.
#pragma once

#include <rapidjson/document.h>

#include <string>

inline int jsonInt(const rapidjson::Value& object, const char* name, int defaultValue = 0) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : defaultValue;
}

inline std::string jsonString(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// Reads an asset and parses it; false (the document left empty) when the file is missing or not JSON.
bool readJsonTable(const std::string& path, rapidjson::Document& doc);
