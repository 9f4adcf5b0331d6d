// Text drawing with SDL2_ttf.
#include "engine/render/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fribidi/fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <mutex>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace tf {

namespace {

constexpr int kMaxCanvas = 4096;

struct FontSet {
    std::vector<std::string> fallbacks;
    bool fallbacksSet = false;
    std::map<std::string, TTF_Font*> open;  // "path|size|outline"
    std::map<std::string, bool> reportedMissing;
};

// Never destroyed: open fonts live until closeFonts() or the end of the process, so none is closed from a
// static destructor after SDL_ttf has shut down.
FontSet& fonts() {
    static FontSet* set = new FontSet();
    return *set;
}

std::mutex s_mutex;

bool fileExists(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) return false;
    SDL_RWclose(rw);
    return true;
}

// The fonts the assets list in "fonts/fallbacks.txt" (one path from the asset root a line), then the
// system's own Noto and DejaVu fonts, for machines whose assets lack a script.
std::vector<std::string> defaultFallbacks() {
    std::vector<std::string> found;
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist("fonts/fallbacks.txt")) {
        std::istringstream list(files->getStringFromFile("fonts/fallbacks.txt"));
        std::string line;
        while (std::getline(list, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            std::string full = files->fullPathForFilename(line);
            if (full.empty())
                TF_LOGW("TextRasterizer: fallback font '%s' is missing", line.c_str());
            else
                found.push_back(full);
        }
    }
    const char* system[] = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* c : system)
        if (fileExists(c)) found.push_back(c);
    return found;
}

bool startTTF() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        TF_LOGE("TextRasterizer: SDL_ttf does not start: %s", TTF_GetError());
        return false;
    }
    return true;
}

bool isArabic(uint32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF);
}

bool isHebrew(uint32_t c) { return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F); }

TTF_Font* openFont(const std::string& path, int size, int outline) {
    FontSet& set = fonts();
    std::string key = path + "|" + std::to_string(size) + "|" + std::to_string(outline);
    auto it = set.open.find(key);
    if (it != set.open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        if (!set.reportedMissing[path])
            TF_LOGW("TextRasterizer: cannot open font '%s': %s", path.c_str(), TTF_GetError());
        set.reportedMissing[path] = true;
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    set.open[key] = font;
    return font;
}

}  // namespace

std::vector<uint32_t> utf8ToCodepoints(const std::string& s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF) {
            out.push_back(0xFFFD);  // a broken byte draws a replacement mark and is stepped over
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

namespace {

void appendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The fonts of one rendering: the label's font first, then the fallbacks; index per character.
struct FontChain {
    std::vector<std::string> paths;
    std::vector<TTF_Font*> plain;
    int size = 12;
    int outline = 0;

    int fontFor(uint32_t cp) const {
        if (cp == ' ' || cp == '\t') return 0;
        for (size_t i = 0; i < plain.size(); ++i)
            if (plain[i] && TTF_GlyphIsProvided32(plain[i], cp)) return static_cast<int>(i);
        return 0;
    }
};

// A line in screen order, left to right, with each character's bidirectional embedding level (odd: right
// to left).
struct VisualLine {
    std::vector<uint32_t> cps;
    std::vector<int> levels;
};

std::vector<FriBidiCharType> bidiTypes(const std::vector<FriBidiChar>& str) {
    std::vector<FriBidiCharType> types(str.size());
    fribidi_get_bidi_types(str.data(), static_cast<FriBidiStrIndex>(str.size()), types.data());
    return types;
}

// Whether a paragraph runs right to left: its first strong character decides; none means left to right.
bool paragraphIsRtl(const std::vector<uint32_t>& cps) {
    std::vector<FriBidiChar> str(cps.begin(), cps.end());
    std::vector<FriBidiCharType> types = bidiTypes(str);
    return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(str.size())) ==
           FRIBIDI_PAR_RTL;
}

// A line in logical order put into screen order. A line with no right-to-left level comes back as it was.
VisualLine reorderLine(const std::vector<uint32_t>& cps, bool rtlParagraph) {
    VisualLine v{cps, std::vector<int>(cps.size(), 0)};
    if (cps.empty()) return v;
    const auto n = static_cast<FriBidiStrIndex>(cps.size());
    std::vector<FriBidiChar> str(cps.begin(), cps.end());
    std::vector<FriBidiCharType> types = bidiTypes(str);
    std::vector<FriBidiBracketType> brackets(cps.size());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    std::vector<FriBidiLevel> levels(cps.size());
    FriBidiParType dir = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) == 0) {
        TF_LOGW("TextRasterizer: bidirectional levels failed; line drawn in logical order");
        return v;
    }
    if (std::none_of(levels.begin(), levels.end(), [](FriBidiLevel l) { return FRIBIDI_LEVEL_IS_RTL(l); }))
        return v;
    std::vector<FriBidiStrIndex> map(cps.size());
    std::iota(map.begin(), map.end(), 0);
    // No flags: marks stay reversed with their letters, so a right-to-left run read backwards is logical.
    if (fribidi_reorder_line(0, types.data(), n, 0, dir, levels.data(), str.data(), map.data()) == 0) {
        TF_LOGW("TextRasterizer: bidirectional reordering failed; line drawn in logical order");
        return v;
    }
    for (size_t i = 0; i < cps.size(); ++i) {
        v.cps[i] = str[i];
        v.levels[i] = levels[map[i]];
    }
    return v;
}

// A piece of a line in one font at one embedding level. Its text is in logical order: the shaper lays a
// right-to-left run out from right to left.
struct Run {
    int font;
    std::string text;
    bool rtl;
};

std::vector<Run> runsOf(const FontChain& chain, const VisualLine& line) {
    std::vector<Run> runs;
    std::vector<std::vector<uint32_t>> pieces;
    int level = -1;
    for (size_t i = 0; i < line.cps.size(); ++i) {
        uint32_t cp = line.cps[i];
        int f = chain.fontFor(cp);
        if (runs.empty() || runs.back().font != f || line.levels[i] != level) {
            level = line.levels[i];
            runs.push_back(Run{f, "", FRIBIDI_LEVEL_IS_RTL(level) != 0});
            pieces.emplace_back();
        }
        pieces.back().push_back(cp == '\t' ? ' ' : cp);
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].rtl) std::reverse(pieces[r].begin(), pieces[r].end());
        for (uint32_t cp : pieces[r]) appendUtf8(runs[r].text, cp);
    }
    return runs;
}

// The writing system the shaper is told: a right-to-left run is Arabic or Hebrew by its first such letter.
const char* scriptOf(const Run& run) {
    if (!run.rtl) return "Zyyy";
    for (uint32_t cp : utf8ToCodepoints(run.text)) {
        if (isArabic(cp)) return "Arab";
        if (isHebrew(cp)) return "Hebr";
    }
    return "Zyyy";
}

void prepareDirection(TTF_Font* font, const Run& run) {
    if (font == nullptr) return;
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, scriptOf(run));
}

int measure(const FontChain& chain, const VisualLine& line) {
    int width = 0;
    for (const Run& r : runsOf(chain, line)) {
        TTF_Font* f = chain.plain[r.font];
        if (f == nullptr) continue;
        prepareDirection(f, r);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

bool breaksAnywhere(uint32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }  // CJK and full-width forms

// Hard lines split at '\n', then wrapped to `width` (0: no wrapping), each line put in screen order with
// the direction of the hard line it comes from.
std::vector<VisualLine> layoutLines(const FontChain& chain, const std::vector<uint32_t>& text, int width) {
    std::vector<std::vector<uint32_t>> hard(1);
    for (uint32_t cp : text) {
        if (cp == '\r') continue;
        if (cp == '\n')
            hard.emplace_back();
        else
            hard.back().push_back(cp);
    }
    std::vector<VisualLine> lines;
    for (const auto& line : hard) {
        const bool rtl = paragraphIsRtl(line);
        if (width <= 0) {
            lines.push_back(reorderLine(line, rtl));
            continue;
        }
        std::vector<uint32_t> cur;
        for (uint32_t cp : line) {
            cur.push_back(cp);
            if (cur.size() < 2 || measure(chain, reorderLine(cur, rtl)) <= width) continue;
            // Too wide: break after the last space, or before the last character that allows it.
            size_t cut = 0;
            for (size_t i = cur.size() - 1; i > 0; --i) {
                if (cur[i - 1] == ' ' || breaksAnywhere(cur[i]) || breaksAnywhere(cur[i - 1])) {
                    cut = i;
                    break;
                }
            }
            if (cut == 0) cut = cur.size() - 1;  // one long word: break inside it
            std::vector<uint32_t> head(cur.begin(), cur.begin() + cut);
            std::vector<uint32_t> tail(cur.begin() + cut, cur.end());
            while (!head.empty() && head.back() == ' ') head.pop_back();
            while (!tail.empty() && tail.front() == ' ') tail.erase(tail.begin());
            lines.push_back(reorderLine(head, rtl));
            cur = tail;
        }
        lines.push_back(reorderLine(cur, rtl));
    }
    return lines;
}

// Straight-alpha "over" of a glyph surface onto the picture at (ox, oy).
void compose(Image& dst, SDL_Surface* src, int ox, int oy) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return;
    SDL_LockSurface(rgba);
    auto& d = dst.getData();
    for (int y = 0; y < rgba->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst.getHeight()) continue;
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.getWidth()) continue;
            const uint8_t* s = row + x * 4;
            if (s[3] == 0) continue;
            uint8_t* p = &d[(static_cast<size_t>(dy) * dst.getWidth() + dx) * 4];
            float sa = s[3] / 255.0f, da = p[3] / 255.0f;
            float oa = sa + da * (1.0f - sa);
            for (int c = 0; c < 3; ++c) {
                float v = (s[c] * sa + p[c] * da * (1.0f - sa)) / oa;
                p[c] = static_cast<uint8_t>(std::min(255.0f, v + 0.5f));
            }
            p[3] = static_cast<uint8_t>(std::min(255.0f, oa * 255.0f + 0.5f));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

void TextRasterizer::setFallbackFonts(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(s_mutex);
    fonts().fallbacks = paths;
    fonts().fallbacksSet = true;
}

const std::vector<std::string>& TextRasterizer::getFallbackFonts() {
    std::lock_guard<std::mutex> lock(s_mutex);
    FontSet& set = fonts();
    if (!set.fallbacksSet) {
        set.fallbacks = defaultFallbacks();
        set.fallbacksSet = true;
    }
    return set.fallbacks;
}

std::vector<std::string> TextRasterizer::preferFace(const std::vector<std::string>& fallbacks,
                                                    const std::string& family, const std::string& face) {
    auto fileName = [](const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    auto chosen = std::find_if(fallbacks.begin(), fallbacks.end(), [&](const std::string& p) {
        return !face.empty() && fileName(p).find(face) != std::string::npos;
    });
    if (chosen == fallbacks.end()) return fallbacks;
    auto first = std::find_if(fallbacks.begin(), fallbacks.end(), [&](const std::string& p) {
        return fileName(p).find(family) != std::string::npos;
    });
    std::vector<std::string> out;
    for (auto it = fallbacks.begin(); it != fallbacks.end(); ++it) {
        if (it == first && first < chosen) out.push_back(*chosen);
        if (it != chosen || first >= chosen) out.push_back(*it);
    }
    return out;
}

void TextRasterizer::closeFonts() {
    std::lock_guard<std::mutex> lock(s_mutex);
    for (auto& kv : fonts().open)
        if (kv.second) TTF_CloseFont(kv.second);
    fonts().open.clear();
    fonts().reportedMissing.clear();
}

bool TextRasterizer::render(const std::string& utf8, const TextDefinition& def, Image& out) {
    const std::vector<std::string> fallbacks = getFallbackFonts();
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!startTTF()) return false;
    FontChain chain;
    chain.size = std::max(1, static_cast<int>(std::lround(def.fontSize)));
    chain.outline = std::max(0, std::min(def.outlineSize, 64));
    std::string own = def.fontFile.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(def.fontFile);
    if (own.empty() && !def.fontFile.empty() && !fonts().reportedMissing[def.fontFile]) {
        TF_LOGW("TextRasterizer: no font file '%s'; drawing with a fallback font", def.fontFile.c_str());
        fonts().reportedMissing[def.fontFile] = true;
    }
    if (!own.empty()) chain.paths.push_back(own);
    for (const auto& f : fallbacks) chain.paths.push_back(f);
    for (const auto& p : chain.paths) chain.plain.push_back(openFont(p, chain.size, 0));
    // The first font that opens leads: it draws spaces and characters no font has.
    auto firstOpen =
        std::find_if(chain.plain.begin(), chain.plain.end(), [](TTF_Font* f) { return f != nullptr; });
    if (firstOpen == chain.plain.end()) {
        TF_LOGE("TextRasterizer: no font can be opened for '%s'", def.fontFile.c_str());
        return false;
    }
    if (firstOpen != chain.plain.begin()) {
        size_t i = static_cast<size_t>(firstOpen - chain.plain.begin());
        std::rotate(chain.paths.begin(), chain.paths.begin() + i, chain.paths.begin() + i + 1);
        std::rotate(chain.plain.begin(), chain.plain.begin() + i, chain.plain.begin() + i + 1);
    }

    std::vector<uint32_t> text = utf8ToCodepoints(utf8);
    const int o = chain.outline;
    const int boxW = def.dimensions.width > 0 ? static_cast<int>(std::ceil(def.dimensions.width)) : 0;
    const int boxH = def.dimensions.height > 0 ? static_cast<int>(std::ceil(def.dimensions.height)) : 0;
    auto lines = layoutLines(chain, text, boxW > 0 ? std::max(1, boxW - 2 * o) : 0);

    struct LineMetrics {
        std::vector<Run> runs;
        int width = 0, ascent = 0, height = 0;
    };
    std::vector<LineMetrics> metrics;
    int textW = 0, textH = 0;
    for (const auto& line : lines) {
        LineMetrics m;
        m.runs = runsOf(chain, line);
        TTF_Font* lead = chain.plain[0];
        int ascent = TTF_FontAscent(lead), descent = -TTF_FontDescent(lead), skip = TTF_FontLineSkip(lead);
        for (const Run& r : m.runs) {
            TTF_Font* f = chain.plain[r.font];
            ascent = std::max(ascent, TTF_FontAscent(f));
            descent = std::max(descent, -TTF_FontDescent(f));
        }
        m.ascent = ascent;
        m.height = std::max(skip, ascent + descent);
        m.width = measure(chain, line);
        textW = std::max(textW, m.width);
        textH += m.height;
        metrics.push_back(std::move(m));
    }
    if (text.empty() && boxW == 0 && boxH == 0) {
        out = Image();
        return true;
    }
    int canvasW = boxW > 0 ? boxW : textW + 2 * o;
    int canvasH = boxH > 0 ? boxH : textH + 2 * o;
    if (canvasW > kMaxCanvas || canvasH > kMaxCanvas) {
        TF_LOGW("TextRasterizer: text of %d x %d pixels cut to %d", canvasW, canvasH, kMaxCanvas);
        canvasW = std::min(canvasW, kMaxCanvas);
        canvasH = std::min(canvasH, kMaxCanvas);
    }
    canvasW = std::max(canvasW, 1);
    canvasH = std::max(canvasH, 1);
    Image canvas(canvasW, canvasH);

    int top = o;
    if (boxH > 0) {
        int room = canvasH - 2 * o - textH;
        if (def.vAlign == TextVAlignment::CENTER) top = o + room / 2;
        if (def.vAlign == TextVAlignment::BOTTOM) top = o + room;
    }
    SDL_Color text_color = {def.color.r, def.color.g, def.color.b, def.color.a};
    SDL_Color outline_color = {def.outlineColor.r, def.outlineColor.g, def.outlineColor.b,
                               def.outlineColor.a};
    // Outlines of every line go down first, so no outline covers a neighbour's letters.
    for (int pass = (o > 0 ? 0 : 1); pass < 2; ++pass) {
        int y = top;
        for (const LineMetrics& m : metrics) {
            int room = canvasW - 2 * o - m.width;
            int x = o;
            if (def.hAlign == TextHAlignment::CENTER) x = o + room / 2;
            if (def.hAlign == TextHAlignment::RIGHT) x = o + room;
            for (const Run& r : m.runs) {
                TTF_Font* plain = chain.plain[r.font];
                prepareDirection(plain, r);
                int w = 0, h = 0;
                TTF_SizeUTF8(plain, r.text.c_str(), &w, &h);
                int baseline = y + m.ascent - TTF_FontAscent(plain);
                TTF_Font* font = pass == 0 ? openFont(chain.paths[r.font], chain.size, o) : plain;
                prepareDirection(font, r);
                if (font && r.text.find_first_not_of(' ') != std::string::npos) {
                    SDL_Surface* s =
                        TTF_RenderUTF8_Blended(font, r.text.c_str(), pass == 0 ? outline_color : text_color);
                    if (s) {
                        compose(canvas, s, pass == 0 ? x - o : x, pass == 0 ? baseline - o : baseline);
                        SDL_FreeSurface(s);
                    }
                }
                x += w;
            }
            y += m.height;
        }
    }
    out = std::move(canvas);
    return true;
}

std::u32string visualOrder(const std::u32string& line) {
    std::vector<uint32_t> cps(line.begin(), line.end());
    VisualLine v = reorderLine(cps, paragraphIsRtl(cps));
    return std::u32string(v.cps.begin(), v.cps.end());
}

}  // namespace tf
