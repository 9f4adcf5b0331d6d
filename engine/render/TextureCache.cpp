// The texture cache.
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GameThreadQueue.h"

namespace tf {

namespace {

TextureCache* s_instance = nullptr;

// Bytes (after the decode hook) and full path of a picture file; false when it is missing or empty.
bool loadPictureBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& fullPath) {
    FileUtils* files = FileUtils::getInstance();
    fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) return false;
    bytes = files->getDataFromFile(path);
    return !bytes.empty();
}

std::string resolvePath(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (s_instance == nullptr) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const { return resolvePath(path); }

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        TF_LOGW("TextureCache: empty picture path");
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    std::vector<uint8_t> bytes;
    std::string fullPath;
    if (!loadPictureBytes(path, bytes, fullPath)) {
        TF_LOGW("TextureCache: cannot read picture '%s'", path.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size(), path)) return nullptr;
    bytes = std::vector<uint8_t>();  // the file's bytes go before the texture takes the pixels
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (texture == nullptr) return nullptr;
    texture->setReloadFile(fullPath);
    texture->retain();
    texture->setPath(fullPath);
    m_textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (texture == nullptr) return nullptr;
    texture->retain();
    texture->setPath(key);
    m_textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    // Decoding is quick next to a frame on the desktop; the callback still comes at the start of the next
    // frame, like a real asynchronous load, so callers never see it run inside their own call.
    RefPtr<Texture2D> texture(addImage(path));
    GameThreadQueue::getInstance()->post([texture, callback = std::move(callback)]() mutable {
        auto run = std::move(callback);
        if (run) run(texture.get());
    });
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    std::string full = keyFor(key);
    if (full != key) {
        it = m_textures.find(full);
        if (it != m_textures.end()) return it->second;
    }
    return nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(keyFor(key));
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& kv : m_textures) kv.second->release();
    m_textures.clear();
}

}  // namespace tf
