// Bounded JSON parsing shared by the engine, the game, the desktop host and the tools.
#include "engine/base/JsonText.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"

namespace tf {

int jsonNestingDepth(const char* text, std::size_t size, int stopAbove) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > stopAbove) return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool parseJson(rapidjson::Document& doc, const char* text, std::size_t size, const char* source) {
    if (jsonNestingDepth(text, size) > kMaxJsonDepth) {
        TF_LOGW("%s: JSON nested deeper than %d levels; the file is refused", source, kMaxJsonDepth);
        // Leaves doc holding a parse error, as callers test for one.
        doc.Parse("", 0);
        return false;
    }
    doc.Parse(text, size);
    if (doc.HasParseError()) {
        TF_LOGW("%s: not JSON (%s at byte %zu)", source, rapidjson::GetParseError_En(doc.GetParseError()),
                doc.GetErrorOffset());
        return false;
    }
    return true;
}

}  // namespace tf
