// Themes: the table, the current theme, its pictures and its press particles.
#include "data/ThemeManager.h"

#include <rapidjson/document.h>

#include "data/GameData.h"
#include "data/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

ThemeManager* ThemeManager::_instance = nullptr;

namespace {
const char* const kThemeTable = "data/theme_list.json";
const char* const kThemeNames[] = {"black", "pink",  "yellow",      "violet",      "blue",
                                   "cyan",  "green", "littlestara", "littlestarb", "fade0",
                                   "fade1", "fade2", "fade3",       "xmas",        "xmasnew"};
constexpr int kThemeNameCount = 15;

// Which theme's picture an operation shows, per theme value: 'o' the theme's own, 'b' black, 'y' yellow,
// 'g' green. Themes without their own pressed or long-tile pictures borrow another theme's.
const char* const kOwnAlways = "ooooooooooooooo";
const char* const kPress = "ooooooobbobbboo";
const char* const kLongTop1 = "ooooooobbooygoo";
const char* const kLongTop2 = "ooooooobbobygoo";
const char* const kLightSpot = "ooooooobbobyboo";

std::string pictureName(THEME_TYPE type, const char* mapping, const char* pattern) {
    const int value = static_cast<int>(type);
    std::string name = themeTypeName(value);
    if (value >= 0 && value < kThemeNameCount) {
        switch (mapping[value]) {
            case 'b':
                name = "black";
                break;
            case 'y':
                name = "yellow";
                break;
            case 'g':
                name = "green";
                break;
            default:
                break;
        }
    }
    return tf::formatString(pattern, name.c_str());
}

bool readColour(const rapidjson::Value& entry, const char* key, tf::Color3B& colour) {
    auto it = entry.FindMember(key);
    if (it == entry.MemberEnd() || !it->value.IsArray() || it->value.Size() <= 2) return false;
    int channels[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        const auto& v = it->value[i];
        // Clamped as a double first: a number past the int range may not be converted to int at all.
        const double c = v.IsNumber() ? v.GetDouble() : 0.0;
        channels[i] = c <= 0 ? 0 : (c >= 255 ? 255 : static_cast<int>(c));
    }
    colour = tf::Color3B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                         static_cast<uint8_t>(channels[2]));
    return true;
}
}  // namespace

THEME_TYPE parseThemeType(const std::string& name) {
    for (int i = 0; i < kThemeNameCount; ++i) {
        if (name == kThemeNames[i]) return static_cast<THEME_TYPE>(i);
    }
    return THEME_BLACK;
}

std::string themeTypeName(int type) {
    if (type < 1 || type >= kThemeNameCount) return "black";
    return kThemeNames[type];
}

ThemeManager* ThemeManager::getInstance() {
    if (!_instance) {
        _instance = new ThemeManager();
        _instance->init();
    }
    return _instance;
}

void ThemeManager::destroyInstance() { tf::safeRelease(_instance); }

ThemeManager::~ThemeManager() {
    for (ThemeModel*& theme : m_themes) tf::safeRelease(theme);
    for (ParticleSetup* setup : {&m_tilePress, &m_littleStarShort, &m_littleStarLong})
        tf::safeRelease(setup->frame);
}

void ThemeManager::init() {
    rapidjson::Document doc;
    if (!readJsonTable(kThemeTable, doc) || !doc.IsArray()) {
        TF_LOGW("%s is missing or not a JSON array; there are no themes", kThemeTable);
    } else {
        for (const auto& entry : doc.GetArray()) {
            if (!entry.IsObject()) {
                TF_LOGW("%s: a theme that is not an object is skipped", kThemeTable);
                continue;
            }
            auto typeIt = entry.FindMember("type");
            if (typeIt == entry.MemberEnd() || !typeIt->value.IsString()) {
                TF_LOGW("%s: a theme without a \"type\" name is skipped", kThemeTable);
                continue;
            }
            if (m_themeCount >= kMaxThemes) {
                TF_LOGW("%s: more than %d themes; the rest are left out", kThemeTable, kMaxThemes);
                break;
            }
            const std::string typeName = typeIt->value.GetString();
            auto* theme = new ThemeModel();
            auto visible = entry.FindMember("visible");
            if (visible != entry.MemberEnd()) theme->setIsVisible(visible->value.IsTrue());
            tf::Color3B colour(255, 255, 255);
            if (readColour(entry, "press_color", colour)) theme->setPressColor(colour);
            if (readColour(entry, "score_color", colour)) theme->setScoreColor(colour);
            if (readColour(entry, "start_relive_color", colour)) theme->setStartReliveColor(colour);
            auto bg = entry.FindMember("bg");
            if (bg != entry.MemberEnd() && bg->value.IsArray()) {
                for (const auto& number : bg->value.GetArray()) {
                    theme->getBgList().push_back(number.IsInt() ? number.GetInt() : 0);
                    theme->setBgCount(theme->getBgCount() + 1);
                }
            }
            theme->setType(parseThemeType(typeName));
            auto unlock = entry.FindMember("unlock");
            if (unlock == entry.MemberEnd()) {
                theme->setUnlock(true);
            } else {
                theme->setUnlock(unlock->value.IsTrue());
                if (!theme->getUnlock() && tf::UserDefault::getInstance()->getBoolForKey(
                                               tf::formatString("theme_%s", typeName.c_str()), false)) {
                    theme->setUnlock(true);
                }
            }
            auto currency = entry.FindMember("currency");
            if (currency != entry.MemberEnd() && currency->value.IsString())
                theme->setCurrency(currency->value.GetString());
            auto goods = entry.FindMember("goods_value");
            if (goods != entry.MemberEnd() && goods->value.IsInt())
                theme->setGoodsValue(goods->value.GetInt());
            m_themes[m_themeCount++] = theme;
            if (theme->getIsVisible()) ++m_visibleCount;
        }
    }
    m_currentType = static_cast<THEME_TYPE>(tf::UserDefault::getInstance()->getIntegerForKey("theme", 0));
    m_currentTheme = getTheme(m_currentType);
    if (m_currentTheme) m_currentTheme->setUnlock(true);
}

void ThemeManager::loadParticle(ParticleSetup& setup, const char* plist, const char* picture) {
    auto* files = tf::FileUtils::getInstance();
    setup.settings = files->getValueMapFromFile(files->fullPathForFilename(plist));
    tf::Texture2D* texture = tf::TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        TF_LOGW("%s cannot be loaded; its particles show nothing", picture);
        return;
    }
    // The rectangle (0, 0, 0, 0) of the particle files means the whole picture.
    tf::safeAssign(setup.frame, tf::SpriteFrame::createWithTexture(
                                    texture, tf::Rect(tf::Vec2(0, 0), texture->getContentSize())));
}

void ThemeManager::loadParticles() {
    loadParticle(m_tilePress, "particle/tiles_press.plist", "particle/tiles_press.png");
    loadParticle(m_littleStarShort, "img/special_song/little_star/particle/xxx_xs6.plist",
                 "img/special_song/little_star/particle/xxx_xs6.png");
    loadParticle(m_littleStarLong, "img/special_song/little_star/particle/xxx_xs7.plist",
                 "img/special_song/little_star/particle/xxx_xs7.png");
}

ThemeModel* ThemeManager::getTheme(THEME_TYPE type) const {
    for (int i = 0; i < m_themeCount; ++i) {
        if (m_themes[i]->getType() == type) return m_themes[i];
    }
    return nullptr;
}

void ThemeManager::setCurrentThemeType(THEME_TYPE type, bool save) {
    if (type == m_currentType) return;
    m_currentType = type;
    m_currentTheme = getTheme(type);
    if (save) GameData::getInstance()->setIntegerForKey("theme", static_cast<int>(type));
    tf::NotificationCenter::getInstance()->postNotification("theme_change");
}

tf::Color3B ThemeManager::getThemePressColor() const {
    return m_currentTheme ? m_currentTheme->getPressColor() : tf::Color3B(255, 255, 255);
}

tf::Color3B ThemeManager::getThemeScoreColor() const {
    return m_currentTheme ? m_currentTheme->getScoreColor() : tf::Color3B(255, 255, 255);
}

int ThemeManager::getThemeBgIndex(int index) const {
    if (!m_currentTheme || m_currentTheme->getBgList().empty()) return 0;
    const std::vector<int>& list = m_currentTheme->getBgList();
    if (index >= 0 && index < m_currentTheme->getBgCount() && index < static_cast<int>(list.size())) {
        return list[static_cast<size_t>(index)];
    }
    return list.back();
}

std::string ThemeManager::getImageBlockBlack() const {
    return pictureName(m_currentType, kOwnAlways, "block_%s.png");
}
std::string ThemeManager::getImageBlockLongA() const {
    return pictureName(m_currentType, kOwnAlways, "block_%s_long_a.png");
}
std::string ThemeManager::getImageBlockLongB() const {
    return pictureName(m_currentType, kOwnAlways, "block_%s_long_b.png");
}
std::string ThemeManager::getImageBlockLongC() const {
    return pictureName(m_currentType, kOwnAlways, "block_%s_long_c.png");
}
std::string ThemeManager::getImageBlockPress() const {
    return pictureName(m_currentType, kPress, "block_%s_pressed.png");
}
std::string ThemeManager::getImageBlockLongPressedTop1() const {
    return pictureName(m_currentType, kLongTop1, "block_%s_long_press_top1.png");
}
std::string ThemeManager::getImageBlockLongPressedTop2() const {
    return pictureName(m_currentType, kLongTop2, "block_%s_long_press_top2.png");
}
std::string ThemeManager::getImageBlockLongPressedTop3() const {
    return pictureName(m_currentType, kLongTop2, "block_%s_long_press_top3.png");
}
std::string ThemeManager::getImageBlockLongLightSpot() const {
    return pictureName(m_currentType, kLightSpot, "block_%s_light_spot.png");
}
std::string ThemeManager::getImageBlockLongLightSpot1() const {
    return pictureName(m_currentType, kLightSpot, "block_%s_light_spot_1.png");
}
std::string ThemeManager::getImageBlockLongLightSpot2() const {
    return pictureName(m_currentType, kLightSpot, "block_%s_light_spot_2.png");
}

tf::ValueMap& ThemeManager::getParticleLongTilePressVM() {
    return m_currentType == THEME_LITTLESTARB ? m_littleStarLong.settings : m_tilePress.settings;
}

tf::SpriteFrame* ThemeManager::getParticleLongTilePressFrame() const {
    return m_currentType == THEME_LITTLESTARB ? m_littleStarLong.frame : m_tilePress.frame;
}
