// Bounded JSON parsing: the depth counted outside strings, the bound, and the refusal.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/JsonText.h"
#include "support/LogCapture.h"

namespace {

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, DepthCountsBracketsOutsideStrings) {
    struct Case {
        const char* name;
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"scalar", "12", 0},
        {"flat object", "{\"a\":1,\"b\":[1,2]}", 2},
        {"brackets inside a string", "[\"[[[{{{\"]", 1},
        {"escaped quote keeps the string open", "[\"\\\"[[[\"]", 1},
        {"escaped backslash closes the string", "[\"\\\\\",[[1]]]", 3},
        {"siblings do not add up", "[[1],[2],[3]]", 2},
        {"stray closers", "]]]][", 1},
        {"bound", nested(tf::kMaxJsonDepth), tf::kMaxJsonDepth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tf::jsonNestingDepth(c.text.data(), c.text.size()), c.depth);
    }
    // The count stops just past the bound, whatever follows.
    const std::string flood(2000000, '[');
    EXPECT_EQ(tf::jsonNestingDepth(flood.data(), flood.size()), tf::kMaxJsonDepth + 1);
}

TEST(JsonText, ParsesUpToTheBoundAndRefusesPastIt) {
    struct Case {
        const char* name;
        std::string text;
        bool parsed;
        const char* logged;
    };
    const Case cases[] = {
        {"at the bound", nested(tf::kMaxJsonDepth), true, nullptr},
        {"one past the bound", nested(tf::kMaxJsonDepth + 1), false, "nested deeper than 64 levels"},
        {"two million open brackets", std::string(2000000, '['), false, "nested deeper than 64 levels"},
        {"deep objects", std::string(1000, '{'), false, "nested deeper"},
        {"not JSON", "{\"a\":", false, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tf::testing_support::LogCapture log;
        rapidjson::Document doc;
        EXPECT_EQ(tf::parseJson(doc, c.text.data(), c.text.size(), "case.json"), c.parsed);
        EXPECT_EQ(doc.HasParseError(), !c.parsed);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
            EXPECT_TRUE(log.contains("case.json"));
        }
    }
}

}  // namespace
