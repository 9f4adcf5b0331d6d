// Texts drawn on one line in a fixed place fit that place in every language: measured with the shipped
// label font and its fallbacks at the size the screen draws them, in design units (720 wide).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <memory>

#include "assets/texts/TableChecks.h"

namespace {

const std::string kAssets = TF_ASSETS_DIR;

// The label font and the fallback list of the asset root, opened at one size; widths sum the advance of
// each character from the first font that has it, as the label renderer picks them.
class Measure {
  public:
    explicit Measure(int size) {
        std::vector<std::string> files{"fonts/arial.ttf"};
        std::ifstream list(kAssets + "/fonts/fallbacks.txt");
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) files.push_back(line);
        for (const auto& f : files) {
            if (TTF_Font* font = TTF_OpenFont((kAssets + "/" + f).c_str(), size)) m_fonts.push_back(font);
        }
    }
    ~Measure() {
        for (TTF_Font* f : m_fonts) TTF_CloseFont(f);
    }
    bool ready() const { return !m_fonts.empty(); }
    int width(const std::string& text) const {
        int total = 0;
        for (char32_t c : tables::codePoints(text)) {
            for (TTF_Font* f : m_fonts) {
                int minx, maxx, miny, maxy, advance;
                if (TTF_GlyphIsProvided32(f, c) &&
                    TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
                    total += advance;
                    break;
                }
            }
        }
        return total;
    }

  private:
    std::vector<TTF_Font*> m_fonts;
};

struct Piece {
    const char* key;  // a string-table key, or nullptr for the literal text below
    const char* literal;
    int size;
};

struct FitCase {
    const char* place;
    std::vector<Piece> pieces;  // drawn side by side
    int gap;                    // between neighbouring pieces
    int room;                   // width available
};

TEST(StringTables, OneLineTextsFitTheirPlace) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const FitCase cases[] = {
        {"start tile", {{"start_game", nullptr, 40}}, 0, 176},
        {"guide banner", {{"tutorial_short_tile_tips", nullptr, 50}}, 0, 700},
        {"guide banner", {{"tutorial_long_tile_tips", nullptr, 50}}, 0, 700},
        {"guide banner", {{"tutorial_short_tile_done", nullptr, 50}}, 0, 700},
        {"relive title", {{"dialog_revive_title_b", nullptr, 50}}, 0, 700},
        {"relive record line",
         {{"dialog_revive_close_record_1", nullptr, 48},
          {nullptr, "999", 50},
          {"dialog_revive_close_record_2", nullptr, 48}},
         12,
         700},
        {"relive record line",
         {{"dialog_revive_higher_record_1", nullptr, 48},
          {nullptr, "9999", 50},
          {"dialog_revive_higher_record_2", nullptr, 48}},
         12,
         700},
        {"relive record tip", {{"dialog_revive_close_record_3", nullptr, 45}}, 0, 700},
        {"relive record tip", {{"dialog_revive_higher_record_3", nullptr, 45}}, 0, 700},
        {"quit question", {{"quit_title", nullptr, 50}}, 0, 600},
        {"level-up banner", {{"homepage_level_up_title", nullptr, 80}}, 0, 700},
        {"battle song card", {{"song_info_win_diamond", nullptr, 45}}, 0, 610},
        {"battle win strip", {{"battle_over_tips", nullptr, 38}}, 0, 655},
        {"battle tab title", {{"home_battle_title", nullptr, 54}}, 0, 700},
        {"network toast", {{"pvp_toast_title", nullptr, 42}}, 0, 360},
        {"song list tab", {{"rank_level", nullptr, 35}}, 0, 230},
        {"song list tab", {{"rank_favorite", nullptr, 35}}, 0, 230},
        {"song list tab", {{"rank_songs", nullptr, 35}}, 0, 230},
        {"song cell button", {{"btn_play", nullptr, 32}}, 0, 170},
        {"song cell button", {{"btn_unlock", nullptr, 32}}, 0, 170},
        {"shop countdown", {{"goods_time", nullptr, 30}, {nullptr, "00:00:00", 30}}, 0, 550},
        {"profile statistic caption", {{"setting_top_best_rate", nullptr, 28}}, 0, 250},
        {"profile statistic caption", {{"setting_top_most_tiles", nullptr, 28}}, 0, 250},
        {"profile statistic caption", {{"setting_top_songs_played", nullptr, 28}}, 0, 250},
        {"profile statistic caption", {{"setting_top_totoal_tiles", nullptr, 28}}, 0, 250},
        {"profile statistic box", {{nullptr, "99.99  ", 25}, {"unit_rate", nullptr, 25}}, 0, 190},
        {"profile statistic box", {{nullptr, "99999  ", 25}, {"unit_block", nullptr, 25}}, 0, 190},
        {"profile statistic box", {{nullptr, "999  ", 25}, {"unit_song", nullptr, 25}}, 0, 190},
        {"settings row", {{"cmp_set", nullptr, 32}}, 0, 500},
        {"settings row", {{"setting_privacy", nullptr, 32}}, 0, 500},
        {"settings row", {{"setting_email", nullptr, 32}}, 0, 500},
        {"settings row", {{"language", nullptr, 32}}, 0, 470},
        {"settings row", {{"setting_rating", nullptr, 32}}, 0, 500},
        {"settings row", {{"setting_sound", nullptr, 32}}, 0, 390},
        {"settings row", {{"setting_medals", nullptr, 32}}, 0, 470},
        {"settings row", {{"setting_ads_waiting", nullptr, 32}}, 0, 500},
        {"claimed medal button", {{"medal_recieved", nullptr, 38}}, 0, 320},
    };
    const auto english = tables::readStringTable(tables::readText(kAssets + "/language/english/strMap.xml"));
    rapidjson::Document list;
    tables::Problems problems;
    ASSERT_TRUE(tables::parseJson(tables::readText(kAssets + "/data/language_support.json"), list, problems));
    for (const auto& folder : tables::typeNames(list)) {
        const auto table =
            tables::readStringTable(tables::readText(kAssets + "/language/" + folder + "/strMap.xml"));
        for (const auto& c : cases) {
            int width = 0;
            std::string shown;
            for (size_t i = 0; i < c.pieces.size(); ++i) {
                const Piece& p = c.pieces[i];
                Measure measure(p.size);
                ASSERT_TRUE(measure.ready()) << "no font in " << kAssets << "/fonts";
                std::string text = p.literal ? p.literal : "";
                if (p.key) {
                    auto it = table.items.find(p.key);
                    ASSERT_NE(it, table.items.end()) << folder << " lacks " << p.key;
                    text = it->second;
                }
                width += measure.width(text) + (i > 0 ? c.gap : 0);
                shown += (i > 0 ? " | " : "") + text;
            }
            EXPECT_LE(width, c.room) << folder << ", " << c.place << ": \"" << shown << "\" is " << width
                                     << " wide";
        }
    }
    TTF_Quit();
}

}  // namespace
