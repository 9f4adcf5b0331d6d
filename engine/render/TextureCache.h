// The texture cache: pictures loaded once through the file access (so the decode hook applies), by key.
#pragma once

#include <functional>
#include <string>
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
    // Loads the picture and hands the texture (or null) to `callback` on the game thread at the start of
    // the next frame (through the game-thread queue), never inside this call.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);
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

    std::unordered_map<std::string, Texture2D*> m_textures;
};

}  // namespace tf
