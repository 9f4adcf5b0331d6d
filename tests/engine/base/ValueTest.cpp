// Value conversions, as the plist and data readers lean on them.
#include <gtest/gtest.h>

#include "engine/base/Value.h"

namespace {

struct Conversion {
    tf::Value value;
    int asInt;
    bool asBool;
    std::string asString;
};

TEST(Value, Conversions) {
    const Conversion cases[] = {
        {tf::Value(42), 42, true, "42"},      {tf::Value(0), 0, false, "0"},
        {tf::Value(2.75), 2, true, "2.75"},   {tf::Value("17"), 17, false, "17"},
        {tf::Value("true"), 0, true, "true"}, {tf::Value(true), 1, true, "true"},
        {tf::Value(), 0, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.asString;
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.asString;
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, NestedContainersCopyDeeply) {
    tf::ValueMap inner{{"k", tf::Value(1)}};
    tf::ValueVector list{tf::Value(inner), tf::Value("x")};
    tf::Value outer(tf::ValueMap{{"list", tf::Value(list)}});
    tf::Value copy = outer;
    copy.asValueMap()["list"].asValueVector()[0].asValueMap()["k"] = tf::Value(2);
    EXPECT_EQ(outer.asValueMap().at("list").asValueVector()[0].asValueMap().at("k").asInt(), 1);
    EXPECT_NE(copy, outer);
    EXPECT_TRUE(tf::Value(5).asValueVector().empty());
}

}  // namespace
