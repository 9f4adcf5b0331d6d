// Localised pictures.
#include "frame/MultiLangSprite.h"

#include <new>

#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/MultiLanguageManager.h"

namespace {
// Only the first "%s" is the folder; a format without one names the same file in every language.
std::string withFolder(const std::string& format, const std::string& folder) {
    std::string name = format;
    size_t at = name.find("%s");
    if (at != std::string::npos) name.replace(at, 2, folder);
    return name;
}
}  // namespace

MultiLangSprite::MultiLangSprite() {
    tf::NotificationCenter::getInstance()->addObserver(
        this, [this](tf::Ref*) { refreshLanguage(); }, "notify_language");
}

MultiLangSprite::~MultiLangSprite() { tf::NotificationCenter::getInstance()->removeAllObservers(this); }

std::string MultiLangSprite::currentFileName() const {
    return withFolder(getFileNameFormat(), MultiLanguageManager::getInstance()->getCurLanguageString());
}

MultiLangSprite* MultiLangSprite::createWithFileNameFormat(const std::string& format) {
    auto* sprite = new (std::nothrow) MultiLangSprite();
    if (!sprite) return nullptr;
    sprite->setFileNameFormat(format);
    sprite->setIsUsingSpriteCache(false);
    if (!sprite->initWithFile(sprite->currentFileName())) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

MultiLangSprite* MultiLangSprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new (std::nothrow) MultiLangSprite();
    if (!sprite) return nullptr;
    sprite->setSpriteFrameName(frameName);
    sprite->setIsUsingSpriteCache(true);
    if (!sprite->initWithSpriteFrameName(frameName)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void MultiLangSprite::refreshLanguage() {
    if (getIsUsingSpriteCache()) {
        if (tf::SpriteFrame* frame =
                tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(getSpriteFrameName()))
            setSpriteFrame(frame);
        return;
    }
    const std::string file = currentFileName();
    if (!tf::FileUtils::getInstance()->isFileExist(file)) return;
    if (tf::Sprite* loaded = tf::Sprite::create(file)) setSpriteFrame(loaded->getSpriteFrame());
}
