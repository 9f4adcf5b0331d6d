// The CSV reader over small files.
#include <gtest/gtest.h>

#include "data/GCCsvHelper.h"
#include "support/TempAssets.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows readAll(const GCCsvHelper& csv) {
    Rows rows;
    for (unsigned int r = 0; r < csv.getRowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < csv.getColumnCount(); ++c)
            row.push_back(csv.getData(r, static_cast<unsigned int>(c)));
        rows.push_back(row);
    }
    return rows;
}

TEST(Csv, FilesBecomeRows) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"header and row", "id,name\n1,a\n", {{"id", "name"}, {"1", "a"}}},
        {"last line without line feed is kept", "a\nb", {{"a"}, {"b"}}},
        {"blank lines vanish, CR is dropped", "\n\n1,2\r\n\n", {{"1", "2"}}},
        {"quoted separators", "1,\"x,y\",3\n", {{"1", "x,y", "3"}}},
        {"empty fields", "1,,3\n1,2,\n", {{"1", "", "3"}, {"1", "2", ""}}},
        {"short row reads empty cells", "a,b,c\nd\n", {{"a", "b", "c"}, {"d", "", ""}}},
        {"lone carriage return is a row without fields", "a\n\r\nb\n", {{"a"}, {""}, {"b"}}},
        {"unclosed quote keeps the rest", "1,\"x,y\n", {{"1", "x,y"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tftest::TempAssets assets;
        assets.write("data/t.csv", c.text);
        GCCsvHelper csv;
        ASSERT_TRUE(csv.openAndResolveFile("data/t.csv"));
        EXPECT_EQ(readAll(csv), c.rows);
    }
}

TEST(Csv, OutOfRangeAndMissingFilesGiveEmptyCells) {
    tftest::TempAssets assets;
    assets.write("data/t.csv", "id,name\n1,a\n");
    GCCsvHelper csv;
    ASSERT_TRUE(csv.openAndResolveFile("data/t.csv"));
    EXPECT_EQ(csv.getData(1, 1), "a");
    EXPECT_EQ(csv.getData(2, 1), "");
    EXPECT_EQ(csv.getData(1, 2), "");
    EXPECT_FALSE(csv.openAndResolveFile("data/missing.csv"));
    EXPECT_EQ(csv.getRowCount(), 0u);
    EXPECT_EQ(csv.getData(1, 1), "");
}

}  // namespace
