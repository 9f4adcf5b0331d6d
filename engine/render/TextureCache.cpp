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

FileUtils* files() { return FileUtils::getInstance(); }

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

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_asyncWork.notify_all();
    if (m_worker.joinable()) m_worker.join();
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const { return resolvePath(path); }

Texture2D* TextureCache::insert(const std::string& fullPath, Image&& image) {
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (texture == nullptr) return nullptr;
    texture->setReloadFile(fullPath);
    texture->retain();
    texture->setPath(fullPath);
    m_textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        TF_LOGW("TextureCache: empty picture path");
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    // A picture the worker is decoding is waited for, not decoded a second time.
    if (std::shared_ptr<AsyncLoad> load = pendingFor(keyFor(path))) {
        {
            std::unique_lock<std::mutex> lock(m_asyncMutex);
            m_asyncDone.wait(lock, [&] { return load->decoded; });
        }
        return finish(load);
    }
    std::vector<uint8_t> bytes;
    std::string fullPath;
    if (!loadPictureBytes(path, bytes, fullPath)) {
        TF_LOGW("TextureCache: cannot read picture '%s'", path.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size(), path)) return nullptr;
    bytes = std::vector<uint8_t>();  // the file's bytes go before the texture takes the pixels
    return insert(fullPath, std::move(image));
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

std::shared_ptr<TextureCache::AsyncLoad> TextureCache::pendingFor(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(m_asyncMutex);
    auto it = m_pending.find(fullPath);
    return it == m_pending.end() ? nullptr : it->second;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback) {
    auto handOver = [](RefPtr<Texture2D> texture, std::function<void(Texture2D*)> cb) {
        GameThreadQueue::getInstance()->post([texture, cb = std::move(cb)]() mutable {
            auto run = std::move(cb);
            if (run) run(texture.get());
        });
    };
    if (Texture2D* cached = path.empty() ? nullptr : getTextureForKey(path)) {
        handOver(RefPtr<Texture2D>(cached), std::move(callback));
        return;
    }
    const std::string fullPath = path.empty() ? std::string() : files()->fullPathForFilename(path);
    if (fullPath.empty()) {
        TF_LOGW("TextureCache: cannot read picture '%s'", path.c_str());
        handOver(RefPtr<Texture2D>(), std::move(callback));
        return;
    }
    std::unique_lock<std::mutex> lock(m_asyncMutex);
    auto it = m_pending.find(fullPath);
    if (it != m_pending.end()) {
        it->second->callbacks.push_back(std::move(callback));
        return;
    }
    auto load = std::make_shared<AsyncLoad>();
    load->path = path;
    load->fullPath = fullPath;
    load->callbacks.push_back(std::move(callback));
    m_pending[fullPath] = load;
    m_queue.push_back(load);
    if (!m_worker.joinable()) m_worker = std::thread([this] { workerLoop(); });
    lock.unlock();
    m_asyncWork.notify_one();
}

void TextureCache::workerLoop() {
    for (;;) {
        std::shared_ptr<AsyncLoad> load;
        {
            std::unique_lock<std::mutex> lock(m_asyncMutex);
            m_asyncWork.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            load = m_queue.front();
            m_queue.pop_front();
            m_decoding = true;
            auto pending = m_pending.find(load->fullPath);
            if (pending == m_pending.end() || pending->second != load) {
                // Removed before its turn: hand its callers null without decoding it.
                load->decoded = true;
                GameThreadQueue::getInstance()->post([load] {
                    std::vector<std::function<void(Texture2D*)>> callbacks;
                    callbacks.swap(load->callbacks);
                    for (auto& cb : callbacks)
                        if (cb) cb(nullptr);
                });
                m_decoding = false;
                m_asyncDone.notify_all();
                continue;
            }
        }
        // File access is safe from any thread; the decode touches nothing shared.
        std::vector<uint8_t> bytes = files()->getDataFromFile(load->path);
        Image image;
        bool ok = !bytes.empty() && image.initWithImageData(bytes.data(), bytes.size(), load->path);
        if (bytes.empty()) TF_LOGW("TextureCache: cannot read picture '%s'", load->path.c_str());
        bytes = std::vector<uint8_t>();
        {
            std::lock_guard<std::mutex> lock(m_asyncMutex);
            load->image = std::move(image);
            load->ok = ok;
        }
        // The hand-over runs on the game thread; it finds the cache by the instance alive then, and does
        // nothing for a load that a reset of the cache forgot. It is queued before the load counts as
        // decoded, so whoever waits for the decode finds the hand-over already queued.
        GameThreadQueue::getInstance()->post([load] {
            if (s_instance == nullptr) return;
            Texture2D* texture = s_instance->finish(load);
            std::vector<std::function<void(Texture2D*)>> callbacks;
            callbacks.swap(load->callbacks);
            RefPtr<Texture2D> keep(texture);
            for (auto& cb : callbacks) {
                auto run = std::move(cb);
                if (run) run(keep.get());
            }
        });
        {
            std::lock_guard<std::mutex> lock(m_asyncMutex);
            load->decoded = true;
            m_decoding = false;
        }
        m_asyncDone.notify_all();
    }
}

Texture2D* TextureCache::finish(const std::shared_ptr<AsyncLoad>& load) {
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        auto it = m_pending.find(load->fullPath);
        if (it == m_pending.end() || it->second != load) {
            // Taken in already (a synchronous request waited for it), or forgotten by a reset.
            auto cached = m_textures.find(load->fullPath);
            return cached == m_textures.end() ? nullptr : cached->second;
        }
        m_pending.erase(it);
    }
    if (!load->ok) return nullptr;
    auto cached = m_textures.find(load->fullPath);
    if (cached != m_textures.end()) return cached->second;
    return insert(load->fullPath, std::move(load->image));
}

void TextureCache::waitForAsyncLoads() {
    std::unique_lock<std::mutex> lock(m_asyncMutex);
    // Every job the worker was given is done (decoded, or skipped) and its hand-over queued.
    m_asyncDone.wait(lock, [this] { return m_queue.empty() && !m_decoding; });
}

size_t TextureCache::getPendingAsyncCount() const {
    std::lock_guard<std::mutex> lock(m_asyncMutex);
    return m_pending.size();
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
    {
        // A picture still on its way is forgotten too: its callers are handed null, and nothing is cached.
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        auto pending = m_pending.find(keyFor(key));
        if (pending != m_pending.end()) {
            pending->second->decoded = true;  // nobody waits for it any more
            m_pending.erase(pending);
        }
    }
    m_asyncDone.notify_all();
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
