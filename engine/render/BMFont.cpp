// The .fnt text format reader.
#include "engine/render/BMFont.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/Log.h"

namespace tf {

namespace {

constexpr size_t kMaxGlyphs = 65536;
constexpr long kMaxCoordinate = 16384;

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairsOf(const std::string& line, size_t from) {
    std::map<std::string, std::string> out;
    size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            if (close == std::string::npos) close = line.size();
            value = line.substr(v + 1, close - v - 1);
            i = close + 1;
        } else {
            size_t end = line.find_first_of(" \t", v);
            if (end == std::string::npos) end = line.size();
            value = line.substr(v, end - v);
            i = end;
        }
        out[key] = value;
    }
    return out;
}

bool number(const std::map<std::string, std::string>& pairs, const char* key, long& out, long lo, long hi) {
    auto it = pairs.find(key);
    if (it == pairs.end() || it->second.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (errno != 0 || end == it->second.c_str() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

bool BMFont::parse(const std::string& text, const std::string& nameForLog) {
    *this = BMFont();
    bool haveCommon = false;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t sp = line.find_first_of(" \t");
        std::string tag = line.substr(0, sp);
        if (tag.empty() || tag == "info" || tag == "chars" || tag == "kernings") continue;
        auto pairs = pairsOf(line, sp == std::string::npos ? line.size() : sp);
        if (tag == "common") {
            long lh = 0, base = 0;
            if (!number(pairs, "lineHeight", lh, 1, kMaxCoordinate)) {
                TF_LOGW("BMFont: '%s' line %d: bad lineHeight", nameForLog.c_str(), lineNo);
                continue;
            }
            if (!number(pairs, "base", base, 0, kMaxCoordinate)) base = lh;
            m_lineHeight = static_cast<int>(lh);
            m_base = static_cast<int>(base);
            haveCommon = true;
        } else if (tag == "page") {
            long id = -1;
            auto file = pairs.find("file");
            if (!number(pairs, "id", id, 0, 255) || file == pairs.end() || file->second.empty()) {
                TF_LOGW("BMFont: '%s' line %d: bad page", nameForLog.c_str(), lineNo);
                continue;
            }
            if (id == 0)
                m_pageFile = file->second;
            else
                TF_LOGW("BMFont: '%s' has page %ld; only page 0 is drawn", nameForLog.c_str(), id);
        } else if (tag == "char") {
            long id, x, y, w, h, xo = 0, yo = 0, adv = 0, page = 0;
            if (!number(pairs, "id", id, 0, 0x10FFFF) || !number(pairs, "x", x, 0, kMaxCoordinate) ||
                !number(pairs, "y", y, 0, kMaxCoordinate) || !number(pairs, "width", w, 0, kMaxCoordinate) ||
                !number(pairs, "height", h, 0, kMaxCoordinate)) {
                TF_LOGW("BMFont: '%s' line %d: character skipped", nameForLog.c_str(), lineNo);
                continue;
            }
            number(pairs, "xoffset", xo, -kMaxCoordinate, kMaxCoordinate);
            number(pairs, "yoffset", yo, -kMaxCoordinate, kMaxCoordinate);
            number(pairs, "xadvance", adv, -kMaxCoordinate, kMaxCoordinate);
            number(pairs, "page", page, 0, 255);
            if (page != 0) continue;
            if (m_glyphs.size() >= kMaxGlyphs) {
                TF_LOGW("BMFont: '%s' has more than %zu characters; the rest are skipped", nameForLog.c_str(),
                        kMaxGlyphs);
                break;
            }
            BMFontGlyph g;
            g.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                          static_cast<float>(h));
            g.xOffset = static_cast<int>(xo);
            g.yOffset = static_cast<int>(yo);
            g.xAdvance = static_cast<int>(adv);
            m_glyphs[static_cast<uint32_t>(id)] = g;
        } else if (tag == "kerning") {
            long a, b, amount;
            if (!number(pairs, "first", a, 0, 0x10FFFF) || !number(pairs, "second", b, 0, 0x10FFFF) ||
                !number(pairs, "amount", amount, -kMaxCoordinate, kMaxCoordinate))
                continue;
            if (m_kerning.size() < kMaxGlyphs)
                m_kerning[(static_cast<uint64_t>(a) << 32) | static_cast<uint64_t>(b)] =
                    static_cast<int>(amount);
        } else {
            TF_LOGW("BMFont: '%s' line %d: unknown line '%s' skipped", nameForLog.c_str(), lineNo,
                    tag.c_str());
        }
    }
    if (!haveCommon || m_pageFile.empty() || m_glyphs.empty()) {
        TF_LOGW("BMFont: '%s' lacks its common line, page 0 or characters", nameForLog.c_str());
        return false;
    }
    return true;
}

const BMFontGlyph* BMFont::glyph(uint32_t codepoint) const {
    auto it = m_glyphs.find(codepoint);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

int BMFont::kerning(uint32_t first, uint32_t second) const {
    auto it = m_kerning.find((static_cast<uint64_t>(first) << 32) | static_cast<uint64_t>(second));
    return it == m_kerning.end() ? 0 : it->second;
}

}  // namespace tf
