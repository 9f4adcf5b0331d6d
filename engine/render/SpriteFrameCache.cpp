// The sprite-frame cache and the reader of our atlas property lists.
#include "engine/render/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace tf {

namespace {

SpriteFrameCache* s_instance = nullptr;

// A whole number member of a frame dictionary; false when it is missing or not a number.
bool readNumber(const ValueMap& dict, const char* key, float& out) {
    auto it = dict.find(key);
    if (it == dict.end() || !it->second.isNumber()) return false;
    double v = it->second.asDouble();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (s_instance == nullptr) s_instance = new SpriteFrameCache();
    return s_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addFromFile(plist, "", nullptr); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addFromFile(plist, textureFile, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (texture == nullptr) {
        TF_LOGW("SpriteFrameCache: no texture given for '%s'", plist.c_str());
        return;
    }
    addFromFile(plist, "", texture);
}

std::string SpriteFrameCache::atlasPicture(const std::string& plist, const ValueMap& dict) {
    size_t slash = plist.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
    auto it = dict.find("texture");
    if (it != dict.end() && it->second.getType() == Value::Type::STRING && !it->second.asString().empty())
        return folder + it->second.asString();
    size_t dot = plist.find_last_of('.');
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash))
               ? plist + ".png"
               : plist.substr(0, dot) + ".png";
}

void SpriteFrameCache::prefetchSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dict.empty()) {
        TF_LOGW("SpriteFrameCache: cannot read atlas '%s'", plist.c_str());
        return;
    }
    TextureCache::getInstance()->addImageAsync(atlasPicture(plist, dict), nullptr);
}

void SpriteFrameCache::addFromFile(const std::string& plist, const std::string& textureFile,
                                   Texture2D* texture) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dict.empty()) {
        TF_LOGW("SpriteFrameCache: cannot read atlas '%s'", plist.c_str());
        return;
    }
    if (texture == nullptr) {
        const std::string picture = textureFile.empty() ? atlasPicture(plist, dict) : textureFile;
        texture = TextureCache::getInstance()->addImage(picture);
        if (texture == nullptr) {
            TF_LOGW("SpriteFrameCache: atlas '%s' has no texture '%s'; no frames added", plist.c_str(),
                    picture.c_str());
            return;
        }
    }
    addSpriteFramesWithDictionary(dict, texture, plist);
}

int SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                                    const std::string& plistName) {
    if (texture == nullptr) {
        TF_LOGW("SpriteFrameCache: no texture for '%s'; no frames added", plistName.c_str());
        return 0;
    }
    auto framesIt = dictionary.find("frames");
    if (framesIt == dictionary.end() || framesIt->second.getType() != Value::Type::MAP) {
        TF_LOGW("SpriteFrameCache: '%s' has no frames dictionary", plistName.c_str());
        return 0;
    }
    const float texW = static_cast<float>(texture->getPixelsWide());
    const float texH = static_cast<float>(texture->getPixelsHigh());
    int added = 0;
    for (const auto& entry : framesIt->second.asValueMap()) {
        const std::string& name = entry.first;
        if (entry.second.getType() != Value::Type::MAP) {
            TF_LOGW("SpriteFrameCache: '%s' frame '%s' is not a dictionary; skipped", plistName.c_str(),
                    name.c_str());
            continue;
        }
        const ValueMap& f = entry.second.asValueMap();
        float x = 0, y = 0, w = 0, h = 0;
        if (!readNumber(f, "x", x) || !readNumber(f, "y", y) || !readNumber(f, "w", w) ||
            !readNumber(f, "h", h)) {
            TF_LOGW("SpriteFrameCache: '%s' frame '%s' lacks x, y, w or h; skipped", plistName.c_str(),
                    name.c_str());
            continue;
        }
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texW || y + h > texH) {
            TF_LOGW(
                "SpriteFrameCache: '%s' frame '%s' (%g, %g, %g, %g) lies outside the %g x %g texture; "
                "skipped",
                plistName.c_str(), name.c_str(), x, y, w, h, texW, texH);
            continue;
        }
        float sourceW = w, sourceH = h, offsetX = 0, offsetY = 0;
        readNumber(f, "sourceW", sourceW);
        readNumber(f, "sourceH", sourceH);
        readNumber(f, "offsetX", offsetX);
        readNumber(f, "offsetY", offsetY);
        // An untrimmed size smaller than the trimmed rect, or an offset pushing the rect out of it, is
        // broken.
        if (sourceW < w || sourceH < h || std::fabs(offsetX) * 2 > sourceW - w + 1 ||
            std::fabs(offsetY) * 2 > sourceH - h + 1) {
            TF_LOGW("SpriteFrameCache: '%s' frame '%s' has a bad source size or offset; drawn untrimmed",
                    plistName.c_str(), name.c_str());
            sourceW = w;
            sourceH = h;
            offsetX = offsetY = 0;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(x, y, w, h), false,
                                                            Vec2(offsetX, offsetY), Size(sourceW, sourceH));
        if (frame == nullptr) continue;
        addSpriteFrame(frame, name);
        m_plistFrames[plistName].insert(name);
        m_frameOrigin[name] = plistName;
        ++added;
    }
    m_loadedPlists.insert(plistName);
    return added;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_loadedPlists.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || name.empty()) {
        TF_LOGW("SpriteFrameCache: no frame or no name to add");
        return;
    }
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
    // A frame added by hand under a name an atlas gave no longer belongs to that atlas.
    auto origin = m_frameOrigin.find(name);
    if (origin != m_frameOrigin.end()) {
        m_plistFrames[origin->second].erase(name);
        m_frameOrigin.erase(origin);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
    auto origin = m_frameOrigin.find(name);
    if (origin != m_frameOrigin.end()) {
        m_plistFrames[origin->second].erase(name);
        m_frameOrigin.erase(origin);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_plistFrames.find(plist);
    if (it != m_plistFrames.end()) {
        std::set<std::string> names = std::move(it->second);
        m_plistFrames.erase(it);
        for (const std::string& name : names) {
            m_frameOrigin.erase(name);
            removeSpriteFrameByName(name);
        }
    }
    m_loadedPlists.erase(plist);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : m_frames) kv.second->release();
    m_frames.clear();
    m_plistFrames.clear();
    m_frameOrigin.clear();
    m_loadedPlists.clear();
}

}  // namespace tf
