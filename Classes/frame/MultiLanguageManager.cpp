// The language manager: language list, string table and atlas switching.
#include "frame/MultiLanguageManager.h"

#include <cstdio>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"

namespace {

const char* const kDefaultFont = "fonts/arial.ttf";

const char* const kFolders[MultiLanguageManager::kLanguageCount] = {
    "english", "chinese",  "french",    "italian",    "german",     "spanish",           "dutch",   "russian",
    "korean",  "japanese", "hungarian", "portuguese", "arabic",     "norwegian",         "polish",  "english",
    "english", "english",  "english",   "english",    "vietnamese", "chinese_tradition", "english",
};

// The names the language list may use, with their values.
struct TypeName {
    const char* name;
    int value;
};
const TypeName kTypeNames[] = {
    {"english", 0},
    {"chinese", 1},
    {"french", 2},
    {"italian", 3},
    {"german", 4},
    {"spanish", 5},
    {"russian", 7},
    {"korean", 8},
    {"japanese", 9},
    {"portuguese", 11},
    {"arabic", 12},
    {"vietnamese", 20},
    {"chinese_tradition", 21},
};

std::string formatFolder(const char* format, const std::string& folder) {
    char path[256];
    std::snprintf(path, sizeof(path), format, folder.c_str());
    return path;
}

}  // namespace

MultiLanguageManager* MultiLanguageManager::getInstance() {
    static MultiLanguageManager* instance = new MultiLanguageManager();
    return instance;
}

MultiLanguageManager::MultiLanguageManager() { m_fonts.fill(kDefaultFont); }

void MultiLanguageManager::reset() {
    m_curLanguageType = 0;
    m_supportLanguageCount = 0;
    m_fonts.fill(kDefaultFont);
    m_displayNameList = DisplayNameList();
}

int MultiLanguageManager::parse(const std::string& type) {
    for (const TypeName& t : kTypeNames) {
        if (type == t.name) return t.value;
    }
    return 0;
}

std::string MultiLanguageManager::toString(int value) {
    if (value < 1 || value > 21) return "english";
    return kFolders[value];
}

int MultiLanguageManager::parseLanguageList(const std::string& json) {
    rapidjson::Document doc;
    if (!tf::parseJson(doc, json.c_str(), json.size(), "MultiLanguageManager: the language list") ||
        !doc.IsArray() || doc.Empty()) {
        TF_LOGW("MultiLanguageManager: the language list is not a non-empty JSON array");
        return 0;
    }
    int taken = 0;
    for (const auto& element : doc.GetArray()) {
        if (m_supportLanguageCount >= kLanguageCount) {
            TF_LOGW("MultiLanguageManager: the language list holds more than %d entries; the rest is ignored",
                    kLanguageCount);
            break;
        }
        if (!element.IsObject()) {
            TF_LOGW("MultiLanguageManager: a language list entry is not an object; skipped");
            continue;
        }
        auto type = element.FindMember("type");
        auto name = element.FindMember("name");
        if (type == element.MemberEnd() || !type->value.IsString() || name == element.MemberEnd() ||
            !name->value.IsString()) {
            TF_LOGW(
                "MultiLanguageManager: a language list entry lacks a string \"type\" or \"name\"; skipped");
            continue;
        }
        DisplayName& entry = m_displayNameList[static_cast<size_t>(m_supportLanguageCount)];
        entry.value = parse(std::string(type->value.GetString(), type->value.GetStringLength()));
        entry.name.assign(name->value.GetString(), name->value.GetStringLength());
        entry.enabled = true;
        ++m_supportLanguageCount;
        ++taken;
    }
    return taken;
}

void MultiLanguageManager::init(const std::string& path) {
    // The start hook and the loading scene both initialise: the list is read afresh each time.
    m_supportLanguageCount = 0;
    m_displayNameList = DisplayNameList();
    tf::FileUtils* files = tf::FileUtils::getInstance();
    if (files->isFileExist(path)) {
        parseLanguageList(files->getStringFromFile(path));
    } else {
        TF_LOGW("MultiLanguageManager: no language list %s; every language uses the english folder",
                path.c_str());
    }
    int deviceLanguage = tf::DeviceLanguage::get();
    if (tf::Application* app = tf::Application::getInstance()) deviceLanguage = app->getCurrentLanguage();
    loadLanguage(tf::UserDefault::getInstance()->getIntegerForKey("game_lang", deviceLanguage), false);
}

void MultiLanguageManager::loadLanguage(int value, bool store) {
    if (value < 0 || value >= kLanguageCount) {
        TF_LOGW("MultiLanguageManager: language value %d is out of range; using english", value);
        value = 0;
    }
    const std::string oldFolder = toString(m_curLanguageType);
    if (tf::TextureCache::getInstance()->getTextureForKey(
            formatFolder("language/%s/multilanguage.png", oldFolder))) {
        tf::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
            formatFolder("language/%s/multilanguage.plist", oldFolder));
    }

    m_curLanguageType = value;
    if (store) tf::UserDefault::getInstance()->setIntegerForKey("game_lang", value);

    const std::string folder = isLanguageSupport(value) ? toString(value) : "english";
    const std::string atlas = formatFolder("language/%s/multilanguage.plist", folder);
    if (tf::FileUtils::getInstance()->isFileExist(atlas)) {
        const std::string picture = formatFolder("language/%s/multilanguage.png", folder);
        if (store || tf::TextureCache::getInstance()->getTextureForKey(picture)) {
            // A language the player picks is shown at once, by the screens that follow the change.
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        } else {
            // At start the atlas decodes in the background: the loading scene draws none of its words,
            // and the first frame need not wait for them. Its frames come in a frame or so later, if the
            // language is still the current one then.
            const int wanted = value;
            tf::TextureCache::getInstance()->addImageAsync(picture, [wanted, atlas](tf::Texture2D* t) {
                if (t && getInstance()->m_curLanguageType == wanted)
                    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
            });
        }
    }

    CStrinCfg* table = CSingleton<CStrinCfg>::getInstance();
    CStrinCfg::setStringFile(formatFolder("language/%s/strMap.xml", folder));
    table->loadString();

    // Labels draw Han characters in the forms of the language they are read in.
    tf::TextRasterizer::setFallbackFonts(tf::TextRasterizer::preferFace(
        tf::TextRasterizer::getFallbackFonts(), "NotoSansCJK", cjkFace(value)));
}

std::string MultiLanguageManager::cjkFace(int value) {
    switch (value) {
        case 8:
            return "CJKkr";
        case 9:
            return "CJKjp";
        case 21:
            return "CJKtc";
        default:
            return "CJKsc";
    }
}

void MultiLanguageManager::changeLanguage(int value) {
    loadLanguage(value, true);
    tf::NotificationCenter::getInstance()->postNotification("notify_language");
}

std::string MultiLanguageManager::getCurLanguageString() const { return toString(m_curLanguageType); }

bool MultiLanguageManager::isLanguageSupport(int value) const {
    for (int i = 0; i < m_supportLanguageCount; ++i) {
        const DisplayName& entry = m_displayNameList[static_cast<size_t>(i)];
        if (entry.enabled && entry.value == value) return true;
    }
    return false;
}

std::string MultiLanguageManager::getLanguageFont() const { return getLanguageFont(m_curLanguageType); }

std::string MultiLanguageManager::getLanguageFont(int value) const {
    if (value < 0 || value >= kLanguageCount) return m_fonts[0];
    return m_fonts[static_cast<size_t>(value)];
}

void MultiLanguageManager::bindLanguageFont(int value, const std::string& font) {
    if (value < 0 || value >= kLanguageCount) {
        TF_LOGW("MultiLanguageManager: no font slot for language value %d", value);
        return;
    }
    m_fonts[static_cast<size_t>(value)] = font;
}
