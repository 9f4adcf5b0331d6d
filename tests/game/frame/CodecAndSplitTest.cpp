// Base64 of stored counters and song files, and text splitting.
#include <gtest/gtest.h>

#include <random>

#include "frame/StringSplit.h"
#include "frame/ZarnCodec.h"

namespace {

std::string encode(const std::string& s) {
    return zarnSaveData(reinterpret_cast<const unsigned char*>(s.data()), static_cast<uint32_t>(s.size()));
}

TEST(ZarnCodec, KnownTexts) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},        {"a", "YQ=="},   {"ab", "YWI="},
        {"abc", "YWJj"}, {"250", "MjUw"}, {std::string("\0\xff", 2), "AP8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.plain), c.encoded);
        EXPECT_EQ(zarnParseData(c.encoded), c.plain);
    }
}

TEST(ZarnCodec, DecodingStopsAtPaddingOrForeignCharacters) {
    EXPECT_EQ(zarnParseData("YWI"), "ab");  // padding missing
    EXPECT_EQ(zarnParseData("YWJj\nYWJj"), "abc");
    EXPECT_EQ(zarnParseData("=YWJj"), "");
    EXPECT_EQ(zarnParseData("Y"), "");  // a lone character gives nothing
}

TEST(ZarnCodec, RandomRoundTrip) {
    std::mt19937 rng(7);
    for (int n = 0; n < 200; ++n) {
        std::string bytes(static_cast<size_t>(rng() % 64), '\0');
        for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
        EXPECT_EQ(zarnParseData(encode(bytes)), bytes);
    }
}

TEST(Split, KeepsEmptyPiecesAndHonoursTheLastDelimiter) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(split("1,2,3", ","), (Pieces{"1", "2", "3"}));
    EXPECT_EQ(split("", ","), (Pieces{""}));
    EXPECT_EQ(split("a,,b,", ","), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(splitString("a;b;c", ";"), (Pieces{"a", "b"}));
    EXPECT_EQ(splitString("abc", ";"), Pieces{});
    EXPECT_EQ(split("a,b", ""), (Pieces{"a,b"}));
    EXPECT_EQ(splitString("a,b", ""), (Pieces{"a,b"}));
}

}  // namespace
