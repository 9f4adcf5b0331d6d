// Plist tests: nested dictionaries and arrays, every value kind, malformed documents and the writer.
#include "engine/io/Plist.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

using tf::FileUtils;
using tf::Plist;
using tf::Value;
using tf::ValueMap;
using tf::ValueVector;
using tf::testing_support::LogCapture;
using tf::testing_support::ScopedTempDir;

namespace {

// The shape of a sprite atlas, with every kind of value the reader knows.
const char kAtlas[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//X//DTD PLIST 1.0//EN" "x.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>block_black.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{179,289}}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{179,289}</string>
        </dict>
        <key>star.png</key>
        <dict>
            <key>frame</key><string>{{183,2},{40,40}}</string>
            <key>rotated</key><true/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>scale</key><real>0.5</real>
        <key>negative</key><integer> -7 </integer>
        <key>textureFileName</key><string>img/blocks.png</string>
        <key>spaced</key><string>  a &amp; b &lt;c&gt;  </string>
        <key>empty</key><string/>
        <key>blob</key><data>
            aGVs
            bG8=
        </data>
    </dict>
    <key>list</key>
    <array>
        <integer>1</integer>
        <array><string>inner</string><real>-2.25e1</real></array>
        <dict><key>deep</key><true/></dict>
    </array>
</dict>
</plist>
)";

TEST(PlistTest, ReadsNestedDictsAndArraysWithEveryValueKind) {
    ValueMap root = Plist::parseValueMap(kAtlas, sizeof(kAtlas) - 1, "atlas");
    ASSERT_EQ(root.size(), 3u);

    const ValueMap& frames = root["frames"].asValueMap();
    ASSERT_EQ(frames.size(), 2u);
    const ValueMap& black = frames.at("block_black.png").asValueMap();
    EXPECT_EQ(black.at("frame"), Value("{{2,2},{179,289}}"));
    EXPECT_EQ(black.at("rotated"), Value(false));
    EXPECT_EQ(frames.at("star.png").asValueMap().at("rotated"), Value(true));

    const ValueMap& meta = root["metadata"].asValueMap();
    EXPECT_EQ(meta.at("format"), Value(2));
    EXPECT_EQ(meta.at("scale"), Value(0.5));
    EXPECT_EQ(meta.at("negative"), Value(-7));
    EXPECT_EQ(meta.at("textureFileName"), Value("img/blocks.png"));
    EXPECT_EQ(meta.at("spaced"), Value("  a & b <c>  "));  // entities resolved, spaces kept
    EXPECT_EQ(meta.at("empty"), Value(""));
    EXPECT_EQ(meta.at("blob"), Value("aGVsbG8="));  // base64 text without its line breaks

    const ValueVector& list = root["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value(ValueVector{Value("inner"), Value(-22.5)}));
    EXPECT_EQ(list[2].asValueMap().at("deep"), Value(true));
}

struct BadCase {
    const char* what;
    const char* doc;
    std::size_t expectedSize;  // entries of the root dict that survive
    const char* logged;
};

const BadCase kBadCases[] = {
    {"not well-formed", "<plist><dict><key>a</key><string>x</dict></plist>", 0, "not well-formed"},
    {"empty document", "", 0, "empty document"},
    {"root is an array", "<plist><array><integer>1</integer></array></plist>", 0, "not a dictionary"},
    {"plist without a value", "<plist></plist>", 0, "no value"},
    {"bad integer skipped, sibling kept",
     "<plist><dict><key>a</key><integer>12x</integer><key>b</key><integer>3</integer></dict></plist>", 1,
     "bad <integer>"},
    {"integer past 32 bits skipped", "<plist><dict><key>a</key><integer>4294967296</integer></dict></plist>",
     0, "bad <integer>"},
    {"non-finite real skipped",
     "<plist><dict><key>a</key><real>nan</real><key>b</key><real>1</real></dict></plist>", 1, "bad <real>"},
    {"key without a value", "<plist><dict><key>a</key><key>b</key><true/></dict></plist>", 1, "has no value"},
    {"value without a key", "<plist><dict><string>stray</string><key>b</key><false/></dict></plist>", 1,
     "where a <key> belongs"},
    {"unknown element skipped", "<plist><dict><key>a</key><set/><key>b</key><true/></dict></plist>", 1,
     "unknown element"},
};

class PlistBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlistBadInputTest, SkipsWhatIsMalformedWithALogLine) {
    const BadCase& c = GetParam();
    LogCapture log;
    ValueMap root = Plist::parseValueMap(c.doc, std::strlen(c.doc), "bad.plist");
    EXPECT_EQ(root.size(), c.expectedSize) << c.what;
    EXPECT_TRUE(log.contains(c.logged)) << c.what;
    if (c.expectedSize == 1) {
        EXPECT_EQ(root.count("b"), 1u) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlistBadInputTest, ::testing::ValuesIn(kBadCases));

TEST(PlistTest, DeepNestingIsCutOffInsteadOfRecursingWithoutBound) {
    std::string doc = "<plist>";
    for (int i = 0; i < 90; ++i) doc += "<array>";
    for (int i = 0; i < 90; ++i) doc += "</array>";
    doc += "</plist>";
    LogCapture log;
    ValueVector v = Plist::parseValueVector(doc.data(), doc.size(), "deep");
    EXPECT_EQ(v.size(), 1u);  // the outer levels survive
    EXPECT_TRUE(log.contains("nesting deeper"));
}

TEST(PlistTest, WriterOutputReadsBackToTheSameValues) {
    ValueMap map;
    map["name"] = Value("a <b> & \"c\"");
    map["count"] = Value(-3);
    map["ratio"] = Value(0.1);
    map["half"] = Value(0.5f);
    map["flag"] = Value(true);
    map["off"] = Value(false);
    map["list"] = Value(ValueVector{Value(1), Value("two"), Value(ValueMap{{"k", Value(2.5)}})});
    map["skipped"] = Value();

    std::string xml = Plist::toXml(map);
    ValueMap back = Plist::parseValueMap(xml.data(), xml.size(), "written");
    map.erase("skipped");
    map["half"] = Value(0.5);  // reals read back as double
    EXPECT_EQ(back, map) << xml;

    ScopedTempDir dir;
    FileUtils::destroyInstance();
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(map, dir.file("w.plist")));
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(dir.file("w.plist")), map);
    FileUtils::destroyInstance();
}

}  // namespace
