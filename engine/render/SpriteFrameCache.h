// The sprite-frame cache: named frames from atlas property lists (see assets/ATLAS.md) or added one by one.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Value.h"
#include "engine/render/SpriteFrame.h"

namespace tf {

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Adds the frames of an atlas plist (read through the file access). Its texture is the plist's "texture"
    // entry, relative to the plist's folder, else the plist's name with ".png". A plist already loaded is
    // not read again. A plist that cannot be read, or whose texture cannot be loaded, adds nothing (log
    // line).
    void addSpriteFramesWithFile(const std::string& plist);
    // Starts decoding the atlas's picture on the texture loader's thread, so a later
    // addSpriteFramesWithFile finds it ready (or waits only for the rest of its decode). Adds no frames.
    void prefetchSpriteFramesWithFile(const std::string& plist);
    // As above with the texture named explicitly (a picture file) or given.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Adds the frames of an atlas dictionary (see assets/ATLAS.md) on `texture`; `plistName` keys the
    // frames for removeSpriteFramesFromFile. Bad frames are skipped with a log line. Gives the number added.
    int addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                      const std::string& plistName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Adds (or replaces) one frame under a name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the plist added (those still under the names it gave them).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

  private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void addFromFile(const std::string& plist, const std::string& textureFile, Texture2D* texture);
    // The picture an atlas names ("texture" in its file), else the atlas's name with ".png".
    static std::string atlasPicture(const std::string& plist, const ValueMap& dict);

    std::unordered_map<std::string, SpriteFrame*> m_frames;
    // Frame names per plist, and the plist each name came from.
    std::unordered_map<std::string, std::set<std::string>> m_plistFrames;
    std::unordered_map<std::string, std::string> m_frameOrigin;
    std::set<std::string> m_loadedPlists;
};

}  // namespace tf
