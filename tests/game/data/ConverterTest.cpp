// The converter from the older song format: token mapping, file conversion and the safe write.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SongFixture.h"
#include "data/CMSongConverter.h"
#include "data/SongModel.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Converter, TokensMapByPlaceAndHalveDurations) {
    const struct {
        const char* legacy;
        const char* game;
    } cases[] = {
        {"c1[H]", "c1[G]"},
        {"(d.e)[J]", "(#c&d)[I]"},
        {"T", "O[J]"},
        {"U", "O[K]"},
        {"V", "O[L]"},
        {"x", "x"},
        {"C-2[I]", "C-1[H]"},
        {"#C-2[O]", "#A-1[N]"},
        {"c1~d1[HI]", "c1&#c1[GH]"},
        {"c1@e1[K]", "c1&d1[J]"},
        {"A-3", "A-2"},
        {"", ""},
    };
    CMSongConverter* converter = CMSongConverter::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legacy);
        EXPECT_EQ(converter->convertNote(c.legacy), c.game);
    }
}

TEST(Converter, FileConversionTakesTheShorterTrackAndTheBaseTempo) {
    tftest::SongAssets assets;
    assets.write("legacy/one.json",
                 R"({"baseBpm":90,"musics":[{"baseBeats":0.5,"scores":["c1[H],d1[I];e1[J]","g[H]"]}]})");
    const std::string out = assets.writable() + "one.json";
    CMSongConverter::getInstance()->convert("legacy/one.json", out);
    const std::string written = readFile(out);
    EXPECT_NE(written.find("\"bpm\":90"), std::string::npos) << written;
    EXPECT_NE(written.find("\"baseBeats\":32"), std::string::npos) << written;
    EXPECT_NE(written.find("\"beats\":\"4/4\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"main\":\"c1[G],#c1[H]\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"second\":\"e[G]\""), std::string::npos) << written;
    EXPECT_EQ(written.find("e1"), std::string::npos) << "the unmatched period is dropped: " << written;
}

TEST(Converter, BadInputLeavesTheOutputAsItWas) {
    const struct {
        const char* name;
        const char* input;  // null: no input file at all
    } cases[] = {{"missing", nullptr}, {"not json", "{\"musics\":["}, {"not an object", "[1,2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tftest::SongAssets assets;
        if (c.input) assets.write("legacy/bad.json", c.input);
        const std::string out = assets.writable() + "bad.json";
        {
            std::ofstream keep(out);
            keep << "previous";
        }
        CMSongConverter::getInstance()->convert("legacy/bad.json", out);
        EXPECT_EQ(readFile(out), "previous");
    }
}

TEST(Converter, SaveReportsAnUnwritablePath) {
    tftest::SongAssets assets;
    SongModel song;
    EXPECT_FALSE(CMSongConverter::getInstance()->saveToFile(&song, assets.writable() + "no/such/dir/x.json"));
    EXPECT_TRUE(CMSongConverter::getInstance()->saveToFile(&song, assets.writable() + "x.json"));
    EXPECT_EQ(readFile(assets.writable() + "x.json"), R"({"id":0,"name":"","author":"","chapters":[]})");
}

}  // namespace
