// Checks the built pictures: every name the game looks up exists, atlases are sound, scrambling round-trips.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/SongCardStyle.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(TF_BINARY_DIR) / "assets";
const fs::path kPlain = fs::path(TF_BINARY_DIR) / "pictures" / "plain";
const fs::path kManifest = fs::path(TF_SOURCE_DIR) / "assets-src" / "manifest.txt";
const char kTrailer[] = "dataencrypto";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The decode hook as the game installs it: a file ending in the 12-byte trailer loses it and is XORed with
// the key's low byte; anything else passes unchanged. Written here on its own so the tool is checked against
// the rule, not against itself.
std::string decodePicture(std::string buf, int32_t key) {
    if (buf.size() < 12) return buf;
    std::string tail = buf.substr(buf.size() - 12);
    tail = tail.substr(0, tail.find('\0'));
    if (tail != kTrailer) return buf;
    buf.resize(buf.size() - 12);
    const auto k = static_cast<unsigned char>(key & 0xFF);
    for (auto& c : buf) c = static_cast<char>(static_cast<unsigned char>(c) ^ k);
    return buf;
}

int32_t buildKey() { return static_cast<int32_t>(std::stoul(TF_DATA_CRYPTO_KEY_TEXT, nullptr, 0)); }

bool isScrambled(const std::string& buf) {
    return buf.size() >= 12 && buf.compare(buf.size() - 12, 12, kTrailer) == 0;
}

struct Size {
    int w = 0;
    int h = 0;
};

uint32_t be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Pixel size of a PNG or baseline/progressive JPEG held in memory; 0 x 0 when it is neither.
Size pictureSize(const std::string& b) {
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0)
        return {int(be32(b, 16)), int(be32(b, 20))};
    if (b.size() >= 4 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8) {
        size_t p = 2;
        while (p + 9 < b.size() && uint8_t(b[p]) == 0xFF) {
            const uint8_t marker = uint8_t(b[p + 1]);
            const size_t len = (size_t(uint8_t(b[p + 2])) << 8) | uint8_t(b[p + 3]);
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
                return {(uint8_t(b[p + 7]) << 8) | uint8_t(b[p + 8]),
                        (uint8_t(b[p + 5]) << 8) | uint8_t(b[p + 6])};
            p += 2 + len;
        }
    }
    return {};
}

Size fileSize(const fs::path& path) { return pictureSize(decodePicture(readFile(path), buildKey())); }

struct Frame {
    int x = -1, y = -1, w = -1, h = -1, sourceW = -1, sourceH = -1;
};

struct Atlas {
    std::string path;
    std::string texture;
    int width = 0;
    int height = 0;
    std::map<std::string, Frame> frames;
    bool parsed = false;
};

int intValue(const tinyxml2::XMLElement* e) { return e && e->GetText() ? std::atoi(e->GetText()) : -1; }

Atlas loadAtlas(const std::string& rel) {
    Atlas a;
    a.path = rel;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile((kAssets / rel).string().c_str()) != tinyxml2::XML_SUCCESS) return a;
    const auto* root = doc.FirstChildElement("plist");
    const auto* dict = root ? root->FirstChildElement("dict") : nullptr;
    if (!dict) return a;
    for (const auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const std::string name = k->GetText() ? k->GetText() : "";
        const auto* v = k->NextSiblingElement();
        if (!v) break;
        if (name == "texture" && v->GetText()) a.texture = v->GetText();
        if (name == "width") a.width = intValue(v);
        if (name == "height") a.height = intValue(v);
        if (name != "frames") continue;
        for (const auto* fk = v->FirstChildElement("key"); fk; fk = fk->NextSiblingElement("key")) {
            const auto* fd = fk->NextSiblingElement("dict");
            if (!fd || !fk->GetText()) continue;
            Frame f;
            for (const auto* p = fd->FirstChildElement("key"); p; p = p->NextSiblingElement("key")) {
                const std::string field = p->GetText() ? p->GetText() : "";
                const int value = intValue(p->NextSiblingElement());
                if (field == "x") f.x = value;
                if (field == "y") f.y = value;
                if (field == "w") f.w = value;
                if (field == "h") f.h = value;
                if (field == "sourceW") f.sourceW = value;
                if (field == "sourceH") f.sourceH = value;
            }
            a.frames[fk->GetText()] = f;
        }
    }
    a.parsed = true;
    return a;
}

struct NinePatch {
    std::string name;
    int x, y, w, h;
};

struct CharMap {
    std::string file;
    int w, h, count;
};

struct ArmatureUse {
    std::string file;
    std::string armature;
    std::vector<std::string> movements;
};

struct Manifest {
    std::vector<std::string> atlases;      // loaded by the loading scene (and the language manager)
    std::vector<std::string> langAtlases;  // one per language folder, all with the same frames
    std::vector<std::string> files;
    std::vector<std::string> frames;
    std::vector<std::string> langFrames;
    std::vector<NinePatch> ninePatches;
    std::vector<CharMap> charMaps;
    std::vector<std::string> particles;
    std::vector<ArmatureUse> armatures;
};

// "a | b | c" -> {"a", "b", "c"}: armature and movement names may hold spaces.
std::vector<std::string> splitBars(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t bar = text.find(" | ", from);
        if (bar == std::string::npos) bar = text.size();
        out.push_back(text.substr(from, bar - from));
        from = bar + 3;
    }
    return out;
}

Manifest loadManifest() {
    Manifest m;
    std::ifstream in(kManifest);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string kind, name;
        ls >> kind >> name;
        if (kind == "atlas") m.atlases.push_back(name);
        if (kind == "langatlas") m.langAtlases.push_back(name);
        if (kind == "file") m.files.push_back(name);
        if (kind == "frame") m.frames.push_back(name);
        if (kind == "langframe") m.langFrames.push_back(name);
        if (kind == "ninepatch") {
            NinePatch n{name, 0, 0, 0, 0};
            ls >> n.x >> n.y >> n.w >> n.h;
            m.ninePatches.push_back(n);
        }
        if (kind == "charmap") {
            CharMap c{name, 0, 0, 0};
            ls >> c.w >> c.h >> c.count;
            m.charMaps.push_back(c);
        }
        if (kind == "particle") m.particles.push_back(name);
        if (kind == "armature") {
            const auto parts = splitBars(line.substr(kind.size() + 1));
            if (parts.size() >= 2)
                m.armatures.push_back({parts[0], parts[1], {parts.begin() + 2, parts.end()}});
        }
    }
    return m;
}

class PictureAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_manifest = loadManifest();
        for (const auto& rel : s_manifest.atlases) s_atlases.push_back(loadAtlas(rel));
        for (const auto& rel : s_manifest.langAtlases) s_langAtlases.push_back(loadAtlas(rel));
    }
    static const Frame* findFrame(const std::string& name) {
        for (const auto& a : s_atlases) {
            auto it = a.frames.find(name);
            if (it != a.frames.end()) return &it->second;
        }
        return nullptr;
    }
    static Manifest s_manifest;
    static std::vector<Atlas> s_atlases;
    static std::vector<Atlas> s_langAtlases;
};
Manifest PictureAssets::s_manifest;
std::vector<Atlas> PictureAssets::s_atlases;
std::vector<Atlas> PictureAssets::s_langAtlases;

TEST_F(PictureAssets, ManifestIsReadable) {
    ASSERT_TRUE(fs::exists(kManifest)) << kManifest;
    EXPECT_FALSE(s_manifest.atlases.empty());
    EXPECT_FALSE(s_manifest.frames.empty());
    EXPECT_FALSE(s_manifest.files.empty());
}

TEST_F(PictureAssets, EveryNamedFileIsBuiltAndDecodes) {
    for (const auto& rel : s_manifest.files) {
        const fs::path path = kAssets / rel;
        if (!fs::exists(path)) {
            ADD_FAILURE() << "missing picture file " << rel;
            continue;
        }
        const std::string ext = path.extension().string();
        if (ext == ".png" || ext == ".jpg") {
            const Size s = fileSize(path);
            EXPECT_GT(s.w, 0) << rel << " is not a readable picture";
            EXPECT_GT(s.h, 0) << rel;
        }
    }
}

TEST_F(PictureAssets, EveryNamedFrameIsInALoadedAtlas) {
    for (const auto& name : s_manifest.frames)
        EXPECT_NE(findFrame(name), nullptr) << "no atlas holds " << name;
}

// The texture is readable and has the size the plist states; every frame lies inside it.
void expectSoundAtlas(const Atlas& a) {
    SCOPED_TRACE(a.path);
    ASSERT_TRUE(a.parsed) << "atlas missing or unreadable";
    const fs::path tex = (kAssets / a.path).parent_path() / a.texture;
    ASSERT_TRUE(fs::exists(tex)) << tex;
    const Size s = fileSize(tex);
    EXPECT_EQ(s.w, a.width);
    EXPECT_EQ(s.h, a.height);
    EXPECT_FALSE(a.frames.empty());
    for (const auto& [name, f] : a.frames) {
        EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0) << name;
        EXPECT_LE(f.x + f.w, a.width) << name;
        EXPECT_LE(f.y + f.h, a.height) << name;
        EXPECT_GE(f.sourceW, f.w) << name;
        EXPECT_GE(f.sourceH, f.h) << name;
    }
}

TEST_F(PictureAssets, AtlasFramesLieInsideTheirTexture) {
    for (const auto& a : s_atlases) expectSoundAtlas(a);
    for (const auto& a : s_langAtlases) expectSoundAtlas(a);
}

TEST_F(PictureAssets, LanguageAtlasesHoldTheSameFrames) {
    ASSERT_FALSE(s_langAtlases.empty());
    for (const auto& a : s_langAtlases)
        for (const auto& name : s_manifest.langFrames)
            EXPECT_EQ(a.frames.count(name), 1u) << a.path << " lacks " << name;
}

// A nine-patch stretches only its centre: the cap insets must leave at least one pixel of it.
TEST_F(PictureAssets, NinePatchesAreLargerThanTheirInsets) {
    ASSERT_FALSE(s_manifest.ninePatches.empty());
    for (const auto& n : s_manifest.ninePatches) {
        Size s;
        if (const Frame* f = findFrame(n.name)) {
            s = {f->w, f->h};
        } else if (fs::exists(kAssets / n.name)) {
            s = fileSize(kAssets / n.name);
        } else {
            ADD_FAILURE() << "missing nine-patch " << n.name;
            continue;
        }
        EXPECT_GT(s.w, n.x + n.w) << n.name << " is " << s.w << " wide";
        EXPECT_GT(s.h, n.y + n.h) << n.name << " is " << s.h << " high";
    }
}

// A label maps code c to cell c - first: the strip must be exactly as wide as its glyph cells.
TEST_F(PictureAssets, CharacterMapsHaveTheirCellSize) {
    ASSERT_FALSE(s_manifest.charMaps.empty());
    for (const auto& c : s_manifest.charMaps) {
        const Size s = fileSize(kAssets / c.file);
        EXPECT_EQ(s.w, c.w * c.count) << c.file;
        EXPECT_EQ(s.h, c.h) << c.file;
    }
}

// The particle dictionary as the engine reads it: a flat plist dict of typed values.
std::map<std::string, const tinyxml2::XMLElement*> plistDict(const tinyxml2::XMLDocument& doc) {
    std::map<std::string, const tinyxml2::XMLElement*> out;
    const auto* root = doc.FirstChildElement("plist");
    const auto* dict = root ? root->FirstChildElement("dict") : nullptr;
    for (const auto* k = dict ? dict->FirstChildElement("key") : nullptr; k; k = k->NextSiblingElement("key"))
        if (k->GetText() && k->NextSiblingElement()) out[k->GetText()] = k->NextSiblingElement();
    return out;
}

bool isNumber(const tinyxml2::XMLElement* e) {
    return e && (std::string(e->Name()) == "real" || std::string(e->Name()) == "integer") && e->GetText();
}

TEST_F(PictureAssets, ParticleFilesAreCompleteAndTheirPicturesDecode) {
    ASSERT_FALSE(s_manifest.particles.empty());
    const char* numbers[] = {"maxParticles", "duration", "emissionRate", "life",      "lifeVar",
                             "angle",        "angleVar", "speed",        "speedVar",  "gravityX",
                             "gravityY",     "posVarX",  "posVarY",      "startSize", "endSize"};
    const char* colours[] = {"startColor", "startColorVar", "endColor", "endColorVar"};
    for (const auto& rel : s_manifest.particles) {
        SCOPED_TRACE(rel);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((kAssets / rel).string().c_str()), tinyxml2::XML_SUCCESS);
        auto d = plistDict(doc);
        ASSERT_TRUE(d["format"] && d["format"]->GetText());
        EXPECT_STREQ(d["format"]->GetText(), "tunefrost-particle-1");
        ASSERT_TRUE(d["texture"] && d["texture"]->GetText());
        const fs::path tex = (kAssets / rel).parent_path() / d["texture"]->GetText();
        EXPECT_GT(fileSize(tex).w, 0) << tex;
        for (const char* key : numbers) EXPECT_TRUE(isNumber(d[key])) << key;
        for (const char* key : colours) {
            int channels = 0;
            for (const auto* e = d[key] ? d[key]->FirstChildElement() : nullptr; e;
                 e = e->NextSiblingElement()) {
                const double v = e->DoubleText(-1);
                EXPECT_TRUE(v >= 0 && v <= 1) << key << " channel " << channels;
                channels++;
            }
            EXPECT_EQ(channels, 4) << key;
        }
        if (isNumber(d["maxParticles"])) {
            const int n = d["maxParticles"]->IntText();
            EXPECT_TRUE(n >= 1 && n <= 2000) << n;
        }
        if (isNumber(d["life"])) {
            EXPECT_GT(d["life"]->DoubleText(), 0);
        }
        const std::string blend = d["blend"] && d["blend"]->GetText() ? d["blend"]->GetText() : "";
        EXPECT_TRUE(blend == "additive" || blend == "normal") << blend;
        const std::string mode =
            d["positionType"] && d["positionType"]->GetText() ? d["positionType"]->GetText() : "";
        EXPECT_TRUE(mode == "free" || mode == "grouped" || mode == "relative") << mode;
    }
}

// An armature file's bones draw frames of its own atlases or of the per-language atlas (the praise words).
TEST_F(PictureAssets, ArmaturesHoldTheMovementsTheGamePlays) {
    ASSERT_FALSE(s_manifest.armatures.empty());
    ASSERT_FALSE(s_langAtlases.empty());
    const Atlas& language = s_langAtlases.front();
    for (const auto& use : s_manifest.armatures) {
        SCOPED_TRACE(use.file);
        rapidjson::Document doc;
        const std::string text = readFile(kAssets / use.file);
        ASSERT_FALSE(doc.Parse(text.c_str()).HasParseError());
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("format") && doc["format"].IsString());
        EXPECT_STREQ(doc["format"].GetString(), "tunefrost-armature-1");
        std::vector<Atlas> atlases;
        ASSERT_TRUE(doc.HasMember("atlases") && doc["atlases"].IsArray());
        for (const auto& a : doc["atlases"].GetArray()) {
            ASSERT_TRUE(a.IsString());
            atlases.push_back(loadAtlas((fs::path(use.file).parent_path() / a.GetString()).string()));
            expectSoundAtlas(atlases.back());
        }
        auto frameKnown = [&](const std::string& f) {
            if (f.empty() || language.frames.count(f)) return true;
            return std::any_of(atlases.begin(), atlases.end(),
                               [&](const Atlas& a) { return a.frames.count(f) > 0; });
        };
        ASSERT_TRUE(doc.HasMember("armatures") && doc["armatures"].IsArray());
        const rapidjson::Value* arm = nullptr;
        for (const auto& a : doc["armatures"].GetArray())
            if (a.IsObject() && a.HasMember("name") && a["name"].IsString() &&
                use.armature == a["name"].GetString())
                arm = &a;
        ASSERT_NE(arm, nullptr) << "no armature " << use.armature;
        ASSERT_TRUE((*arm)["width"].IsNumber() && (*arm)["height"].IsNumber());
        std::map<std::string, std::string> parents;
        for (const auto& b : (*arm)["bones"].GetArray()) {
            ASSERT_TRUE(b["name"].IsString() && b["parent"].IsString() && b["frame"].IsString());
            EXPECT_TRUE(frameKnown(b["frame"].GetString())) << "bone frame " << b["frame"].GetString();
            parents[b["name"].GetString()] = b["parent"].GetString();
        }
        for (const auto& [bone, parent] : parents)
            EXPECT_TRUE(parent.empty() || parents.count(parent)) << bone << " has no parent " << parent;
        std::vector<std::string> movements;
        for (const auto& m : (*arm)["movements"].GetArray()) {
            ASSERT_TRUE(m["name"].IsString() && m["duration"].IsNumber() && m["loop"].IsBool());
            const std::string name = m["name"].GetString();
            movements.push_back(name);
            const double duration = m["duration"].GetDouble();
            EXPECT_GT(duration, 0) << name;
            for (const auto& track : m["tracks"].GetObject()) {
                const std::string bone = track.name.GetString();
                EXPECT_EQ(parents.count(bone), 1u) << name << " keys unknown bone " << bone;
                double last = -1;
                for (const auto& k : track.value.GetArray()) {
                    const double t = k["t"].GetDouble();
                    EXPECT_TRUE(t >= last && t <= duration) << name << " / " << bone << " key at " << t;
                    last = t;
                    if (k.HasMember("frame")) {
                        EXPECT_TRUE(k["frame"].IsString() && frameKnown(k["frame"].GetString()))
                            << name << " / " << bone;
                    }
                }
            }
        }
        for (const auto& wanted : use.movements)
            EXPECT_NE(std::find(movements.begin(), movements.end(), wanted), movements.end())
                << use.armature << " lacks movement " << wanted;
        if (use.movements.empty()) {
            EXPECT_FALSE(movements.empty()) << use.armature << " has no movement";
        }
    }
}

// The data tables name pictures too: medals, opponents' avatars, theme backgrounds, house ads.
struct TableCase {
    const char* table;
    const char* list;                  // member holding the array, or "" for a top-level array
    std::vector<const char*> members;  // string members naming a picture file
    const char* numberFormat;          // for an int array member "bg": the file name format, else nullptr
};

TEST(PictureAssetsData, EveryPictureTheDataTablesNameIsBuilt) {
    const TableCase cases[] = {
        {"data/medal_list.json", "medal_list", {"icon", "icon_disable", "bg"}, nullptr},
        {"data/player_list.json", "player_list", {"avatar"}, nullptr},
        {"data/ads_list.json", "", {"icon", "banner_img", "banner2_img", "full_img"}, nullptr},
        {"data/theme_list.json", "", {}, "img/game_bg_%d.jpg"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.table);
        const fs::path path = kAssets / tc.table;
        if (!fs::exists(path)) continue;  // the data area has not written this table
        rapidjson::Document doc;
        ASSERT_FALSE(doc.Parse(readFile(path).c_str()).HasParseError());
        const rapidjson::Value* list = &doc;
        if (*tc.list) {
            ASSERT_TRUE(doc.IsObject() && doc.HasMember(tc.list));
            list = &doc[tc.list];
        }
        ASSERT_TRUE(list->IsArray());
        for (const auto& row : list->GetArray()) {
            if (!row.IsObject()) continue;
            for (const char* member : tc.members) {
                if (!row.HasMember(member) || !row[member].IsString() || !*row[member].GetString()) continue;
                const std::string rel = row[member].GetString();
                EXPECT_GT(fileSize(kAssets / rel).w, 0) << member << " names " << rel;
            }
            if (tc.numberFormat && row.HasMember("bg") && row["bg"].IsArray()) {
                for (const auto& n : row["bg"].GetArray()) {
                    if (!n.IsInt()) continue;
                    char rel[64];
                    std::snprintf(rel, sizeof rel, tc.numberFormat, n.GetInt());
                    EXPECT_GT(fileSize(kAssets / rel).w, 0) << "bg names " << rel;
                }
            }
        }
    }
}

struct DecodeCase {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(PictureDecode, FollowsTheTrailerRules) {
    const int32_t key = 0x1234567A;  // only 0x7A acts
    const std::string payload = "\x89PNG";
    std::string scrambled;
    for (char c : payload) scrambled += char(uint8_t(c) ^ 0x7A);
    const DecodeCase cases[] = {
        {"scrambled payload", scrambled + kTrailer, payload},
        {"trailer alone", kTrailer, ""},
        {"no trailer", "plain picture bytes", "plain picture bytes"},
        {"shorter than the trailer", "ataencrypto", "ataencrypto"},
        {"NUL inside the trailer", std::string("abc") + std::string("dataenc\0ypto", 12),
         std::string("abc") + std::string("dataenc\0ypto", 12)},
        {"trailer in capitals", std::string("xyz") + "DATAENCRYPTO", std::string("xyz") + "DATAENCRYPTO"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodePicture(c.input, key), c.expected) << c.what;
}

// The build ships a share of the pictures scrambled; each must decode to exactly the picture it drew.
TEST(PictureScrambling, ShippedFilesDecodeToThePlainPictures) {
    ASSERT_TRUE(fs::exists(kAssets));
    int scrambled = 0;
    int plain = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
        const fs::path rel = fs::relative(entry.path(), kAssets);
        const fs::path original = kPlain / rel;
        if (!fs::exists(original)) continue;  // a picture some other asset area makes
        const std::string shipped = readFile(entry.path());
        (isScrambled(shipped) ? scrambled : plain)++;
        EXPECT_EQ(decodePicture(shipped, buildKey()), readFile(original)) << rel;
        EXPECT_GT(pictureSize(decodePicture(shipped, buildKey())).w, 0) << rel;
    }
    if (TF_PICTURE_SCRAMBLE_PERCENT > 0 && TF_PICTURE_SCRAMBLE_PERCENT < 100) {
        EXPECT_GT(scrambled, 0) << "no picture ships scrambled";
        EXPECT_GT(plain, 0) << "no picture ships plain";
    }
}

// ---- contrast: words and marks drawn on known backgrounds
// ------------------------------------------------------

struct Colour {
    double r = 0, g = 0, b = 0;  // 0-1, straight
};

double linear(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const Colour& c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The contrast ratio of two colours (1 to 21), the measure the readability rules use.
double contrast(const Colour& a, const Colour& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Colour rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// One frame of an atlas, read from the build's plain (unscrambled) pictures as straight RGBA.
struct FramePixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    bool ok() const { return w > 0 && h > 0; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
    // The pixel laid over `under` by its own alpha.
    Colour over(int x, int y, const Colour& under) const {
        const uint8_t* p = at(x, y);
        const double a = p[3] / 255.0;
        return {p[0] / 255.0 * a + under.r * (1 - a), p[1] / 255.0 * a + under.g * (1 - a),
                p[2] / 255.0 * a + under.b * (1 - a)};
    }
};

// An atlas and its decoded plain texture, read once per test program.
struct DecodedAtlas {
    Atlas atlas;
    tf::Image image;
};

const DecodedAtlas& decodedAtlas(const std::string& atlasRel) {
    static std::map<std::string, DecodedAtlas> cache;
    auto found = cache.find(atlasRel);
    if (found != cache.end()) return found->second;
    DecodedAtlas& d = cache[atlasRel];
    d.atlas = loadAtlas(atlasRel);
    if (d.atlas.parsed) {
        const std::string bytes = readFile(kPlain / fs::path(atlasRel).parent_path() / d.atlas.texture);
        d.image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                  d.atlas.texture);
    }
    return d;
}

FramePixels loadFramePixels(const std::string& atlasRel, const std::string& frameName) {
    FramePixels out;
    const DecodedAtlas& d = decodedAtlas(atlasRel);
    auto it = d.atlas.frames.find(frameName);
    if (!d.atlas.parsed || it == d.atlas.frames.end() || d.image.isEmpty()) return out;
    const tf::Image& image = d.image;
    const Frame& f = it->second;
    if (f.x < 0 || f.y < 0 || f.x + f.w > image.getWidth() || f.y + f.h > image.getHeight()) return out;
    out.w = f.w;
    out.h = f.h;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const uint8_t* p = &image.getData()[(size_t(f.y + y) * image.getWidth() + f.x + x) * 4];
            out.rgba.insert(out.rgba.end(), p, p + 4);
        }
    return out;
}

// The mean colour of a frame's opaque pixels inside a box given as fractions of the frame.
Colour meanOpaque(const FramePixels& px, double x0, double y0, double x1, double y1) {
    Colour sum;
    int n = 0;
    for (int y = int(y0 * px.h); y < int(y1 * px.h); ++y)
        for (int x = int(x0 * px.w); x < int(x1 * px.w); ++x) {
            const uint8_t* p = px.at(x, y);
            if (p[3] < 250) continue;
            sum.r += p[0] / 255.0, sum.g += p[1] / 255.0, sum.b += p[2] / 255.0;
            ++n;
        }
    return n ? Colour{sum.r / n, sum.g / n, sum.b / n} : Colour{-1, -1, -1};
}

// Labels the code colours itself, on the panel they sit on: the card's lighter top part is the worst case.
TEST(PictureContrast, SongCardWordsAreReadableOnTheirPanel) {
    const FramePixels panel = loadFramePixels("img/game.plist", "song_info/bg.png");
    ASSERT_TRUE(panel.ok()) << "song_info/bg.png";
    const Colour top = meanOpaque(panel, 0.4, 0.15, 0.6, 0.35);
    ASSERT_GE(top.r, 0.0) << "the panel has no opaque middle";
    const struct {
        const char* what;
        song_card::Rgb colour;
    } cases[] = {{"title", song_card::kTitle},
                 {"best score", song_card::kBestScore},
                 {"to_choose_skin", song_card::kSkinPrompt}};
    for (const auto& c : cases)
        EXPECT_GE(contrast(rgb(c.colour.r, c.colour.g, c.colour.b), top), 4.5) << c.what;
}

// Marks without words (an unlit difficulty pip) need 3:1 against the plate they are drawn on. The badge is a
// 124 x 30 plate with its four pips in the left 53 pixels (pip k centred at 11 + 12 k) and room for the
// difficulty's name on the right.
TEST(PictureContrast, UnlitDifficultyPipsShowOnTheirPlate) {
    const FramePixels row = loadFramePixels("img/game.plist", "song/bg.9.png");
    ASSERT_TRUE(row.ok()) << "song/bg.9.png";
    const Colour under = meanOpaque(row, 0.3, 0.3, 0.7, 0.6);
    ASSERT_GE(under.r, 0.0);
    for (int level = 0; level < 3; ++level) {
        const std::string name = "song/hadtype/hard_" + std::to_string(level) + ".png";
        const FramePixels pips = loadFramePixels("img/game.plist", name);
        ASSERT_TRUE(pips.ok()) << name;
        ASSERT_EQ(pips.w, 124) << name;
        const Colour plate = pips.over(pips.w * 3 / 4, pips.h / 2, under);
        // the pips after the first level + 1 are unlit: the strongest of their pixels against the plate
        double best = 1.0;
        for (int y = pips.h / 4; y < pips.h * 3 / 4; ++y)
            for (int x = 5 + 12 * (level + 1); x < 53; ++x)
                best = std::max(best, contrast(pips.over(x, y, under), plate));
        EXPECT_GE(best, 3.0) << name;
    }
}

// Pictures of words carry their own outline: laid over the dark play field and dialogs, the letters'
// fill stands out from what is right around them (the outline, or the backdrop where there is none).
TEST_F(PictureAssets, WordPicturesKeepTheirLettersReadable) {
    const Colour night = rgb(0x14, 0x1a, 0x33);
    int checked = 0;
    for (const auto& atlas : s_manifest.langAtlases)
        for (const auto& name : s_manifest.langFrames) {
            const FramePixels px = loadFramePixels(atlas, name);
            if (!px.ok()) {
                ADD_FAILURE() << atlas << " " << name << " cannot be read";
                continue;
            }
            std::vector<double> lum;
            for (int y = 0; y < px.h; ++y)
                for (int x = 0; x < px.w; ++x)
                    if (px.at(x, y)[3] > 0) lum.push_back(luminance(px.over(x, y, night)));
            ASSERT_FALSE(lum.empty()) << atlas << " " << name << " is empty";
            std::sort(lum.begin(), lum.end());
            const double dark = lum[lum.size() / 20], light = lum[lum.size() - 1 - lum.size() / 20];
            EXPECT_GE((light + 0.05) / (dark + 0.05), 4.5) << atlas << " " << name;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// Buttons the code writes a word on are plain under it: an icon drawn into the picture would show through
// the word. Across each pixel row of the middle, the button keeps one shade.
TEST(PictureContrast, ButtonsThatCarryAWordAreBlankUnderIt) {
    const struct {
        const char* atlas;
        const char* frame;
    } cases[] = {{"img/home_3.plist", "level_info/btn_play.png"}};
    for (const auto& c : cases) {
        const FramePixels px = loadFramePixels(c.atlas, c.frame);
        ASSERT_TRUE(px.ok()) << c.frame;
        double widest = 0.0;
        for (int y = px.h * 3 / 10; y < px.h * 6 / 10; ++y) {
            double low = 1.0, high = 0.0;
            for (int x = px.w / 5; x < px.w * 4 / 5; ++x) {
                if (px.at(x, y)[3] < 250) continue;
                const double l = luminance(px.over(x, y, Colour{}));
                low = std::min(low, l);
                high = std::max(high, l);
            }
            if (high >= low) widest = std::max(widest, high - low);
        }
        EXPECT_LT(widest, 0.1) << c.frame;
    }
}

}  // namespace
