// The game's font and the fallbacks in "fonts/fallbacks.txt" have a glyph for every character the
// languages write: a sample of each script, and every text of the string tables that exist.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <tinyxml2.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(TF_BINARY_DIR) + "/assets/";

// Code points of a UTF-8 text; a malformed byte reads as U+FFFD so that it is reported.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = s[i + k];
            ok = ok && (t >> 6) == 2;
            cp = cp << 6 | (t & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Characters that need no glyph: controls, the line breaks a label handles itself, and the
// joiners and direction marks that shaping consumes.
bool needsNoGlyph(uint32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           cp == 0x2060 || cp == 0xFEFF;
}

std::string hex(uint32_t cp) {
    std::ostringstream o;
    o << "U+" << std::hex << std::uppercase << cp;
    return o.str();
}

class Fonts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        s_main = TTF_OpenFont((kAssets + "fonts/arial.ttf").c_str(), 24);
        ASSERT_NE(s_main, nullptr) << TTF_GetError();
        std::ifstream list(kAssets + "fonts/fallbacks.txt");
        ASSERT_TRUE(list.good()) << "fonts/fallbacks.txt missing";
        for (std::string line; std::getline(list, line);) {
            if (line.empty()) continue;
            TTF_Font* f = TTF_OpenFont((kAssets + line).c_str(), 24);
            ASSERT_NE(f, nullptr) << line << ": " << TTF_GetError();
            s_fallbacks.push_back(f);
            s_fallbackNames.push_back(line);
        }
    }
    static void TearDownTestSuite() {
        for (TTF_Font* f : s_fallbacks) TTF_CloseFont(f);
        s_fallbacks.clear();
        s_fallbackNames.clear();
        if (s_main) TTF_CloseFont(s_main);
        s_main = nullptr;
        TTF_Quit();
    }

    static bool has(TTF_Font* f, uint32_t cp) { return TTF_GlyphIsProvided32(f, cp) != 0; }
    static bool anyHas(uint32_t cp) {
        if (has(s_main, cp)) return true;
        for (TTF_Font* f : s_fallbacks)
            if (has(f, cp)) return true;
        return false;
    }

    static TTF_Font* s_main;
    static std::vector<TTF_Font*> s_fallbacks;
    static std::vector<std::string> s_fallbackNames;
};

TTF_Font* Fonts::s_main = nullptr;
std::vector<TTF_Font*> Fonts::s_fallbacks;
std::vector<std::string> Fonts::s_fallbackNames;

struct Sample {
    const char* language;
    // Whether the game's own font must draw it, rather than a fallback.
    bool inMainFont;
    const char* text;
};

// A few words of each language with the letters that set its script apart.
const Sample kSamples[] = {
    {"english", true, "Tap the black tiles! 0123456789 +-x%:/,.?'()&@#"},
    {"french", true, "Réglages: déjà vu, çà et là, où, être, naïve, cœur, Noël « OK »"},
    {"italian", true, "Più così, perché è già città"},
    {"german", true, "Größe, Übung, schön, Spaß, Äpfel, Öl"},
    {"spanish", true, "¡Canción! ¿Añadir? señal, música, corazón"},
    {"portuguese", true, "Canções, não, avô, você, lição, à"},
    {"russian", true, "Настройки, песня, ёлка, Щедрость, Ъ, Ы, Э, Ю, Я"},
    {"greek", true, "Ελληνικά: τραγούδι, ΑΒΓΔΩ, άέήίόύώ"},
    {"vietnamese", true, "Tiếng Việt: bài hát, cài đặt, kim cương, ơ ư Đ ạ ả ặ ễ ự ỹ ữ"},
    {"chinese", false, "设置 歌曲 钻石 金币 开始游戏 网络错误，请稍后再试！（１２３）"},
    {"chinese_tradition", false, "設定 歌曲 鑽石 金幣 開始遊戲 網絡錯誤"},
    {"japanese", false, "設定 ゲームを始める ダイヤモンド ひらがな カタカナ ー"},
    {"korean", false, "설정 노래 다이아몬드 게임 시작 네트워크 오류"},
    {"arabic", false,
     "الإعدادات أغنية الماس ابدأ اللعبة ١٢٣ ؟ ، "
     // the same word in the shaped forms a renderer without shaping substitutes
     "ﺍﻟﻌﺮﺑﻴﺔ ﻻ ﻷ"},
};

void PrintTo(const Sample& s, std::ostream* os) { *os << s.language; }

class FontSample : public Fonts, public ::testing::WithParamInterface<Sample> {};

TEST_P(FontSample, EveryCharacterHasAGlyph) {
    const Sample& s = GetParam();
    for (uint32_t cp : codePoints(s.text)) {
        if (needsNoGlyph(cp)) continue;
        if (s.inMainFont)
            EXPECT_TRUE(has(s_main, cp)) << s.language << ": fonts/arial.ttf lacks " << hex(cp);
        else
            EXPECT_TRUE(anyHas(cp)) << s.language << ": no font has " << hex(cp);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FontSample, ::testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             return std::string(info.param.language);
                         });

// The string tables belong to the texts; every one in the asset tree or the committed sources is
// checked in full.
TEST_F(Fonts, EveryStringTableTextCanBeDrawn) {
    std::vector<fs::path> tables;
    for (const fs::path& root :
         {fs::path(kAssets) / "language", fs::path(TF_SOURCE_DIR) / "assets" / "language"}) {
        if (!fs::is_directory(root)) continue;
        for (const auto& dir : fs::directory_iterator(root))
            if (fs::is_regular_file(dir.path() / "strMap.xml")) tables.push_back(dir.path() / "strMap.xml");
    }
    if (tables.empty()) GTEST_SKIP() << "no string tables yet";
    for (const fs::path& file : tables) {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(file.string().c_str()), tinyxml2::XML_SUCCESS) << file;
        const tinyxml2::XMLElement* rootEl = doc.FirstChildElement("string");
        ASSERT_NE(rootEl, nullptr) << file;
        for (const tinyxml2::XMLElement* item = rootEl->FirstChildElement("item"); item;
             item = item->NextSiblingElement("item")) {
            const char* key = item->Attribute("key");
            const char* value = item->Attribute("value");
            if (!value) continue;
            for (uint32_t cp : codePoints(value)) {
                if (needsNoGlyph(cp)) continue;
                EXPECT_TRUE(anyHas(cp))
                    << file << " key " << (key ? key : "?") << ": no font has " << hex(cp);
            }
        }
    }
}

}  // namespace
