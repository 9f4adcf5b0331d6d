// The texture cache: pictures loaded once through the file access (so the decode hook applies), by key.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace tf {

class TextureCache : public Ref {
  public:
    static TextureCache* getInstance();
    // Drops the shared cache and every texture it holds (tests, shutdown).
    static void destroyInstance();

    // Loads the picture at `path` (search paths apply) or gives the cached one. The key is the full path;
    // null with a log line when the file is missing or is not a picture.
    Texture2D* addImage(const std::string& path);
    // Reads and decodes the picture on a worker thread and hands the texture (or null) to `callback` on
    // the game thread at the start of a later frame (through the game-thread queue), never inside this
    // call. A picture already cached is handed over at the next frame; one already on its way is
    // decoded once for every caller. A synchronous addImage of a picture on its way waits for it.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);
    // Blocks until every picture asked for asynchronously is decoded and its hand-over queued, so the
    // next frame delivers them all (the test harness steps frames this way, for repeatable runs).
    void waitForAsyncLoads();
    size_t getPendingAsyncCount() const;
    // Caches an already made picture under `key`; an existing texture of that key is given instead.
    Texture2D* addImage(const Image& image, const std::string& key);
    // The cached texture for `key` (the path as given, or its full path); null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

  private:
    TextureCache() = default;
    ~TextureCache() override;
    std::string keyFor(const std::string& path) const;
    Texture2D* insert(const std::string& fullPath, Image&& image);

    // One picture on its way: read and decoded by the worker, taken into the cache on the game thread.
    struct AsyncLoad {
        std::string path;
        std::string fullPath;
        std::vector<std::function<void(Texture2D*)>> callbacks;
        bool decoded = false;
        bool ok = false;
        Image image;
    };
    void workerLoop();
    // On the game thread: caches a decoded load (once) and gives its texture.
    Texture2D* finish(const std::shared_ptr<AsyncLoad>& load);
    std::shared_ptr<AsyncLoad> pendingFor(const std::string& fullPath);

    std::unordered_map<std::string, Texture2D*> m_textures;

    mutable std::mutex m_asyncMutex;
    std::condition_variable m_asyncWork;  // the worker waits for jobs
    std::condition_variable m_asyncDone;  // waiters wait for decodes
    std::deque<std::shared_ptr<AsyncLoad>> m_queue;
    std::unordered_map<std::string, std::shared_ptr<AsyncLoad>> m_pending;  // by full path
    std::thread m_worker;
    bool m_stopping = false;
    bool m_decoding = false;  // the worker holds a job it took from the queue
};

}  // namespace tf
