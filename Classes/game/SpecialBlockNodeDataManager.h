// The particle set-ups of the fading tiles, read once and kept for the whole process, so that a tap
// builds its particles without touching a file.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace tf {
class SpriteFrame;
}

class SpecialBlockNodeDataManager : public tf::Ref {
  public:
    // The one cache, made on first use.
    static SpecialBlockNodeDataManager* getInstance();
    // Drops the cache (tests; a later getInstance starts empty).
    static void destroyInstance();

    bool init() { return true; }
    // Reads the six particle set-ups and adds the fading tile's armature file. Only the first call reads;
    // later calls return at once. A set-up whose file is missing stays empty (its particles show nothing).
    void loadFadeResources();
    bool getIsLoaded() const { return m_loaded; }
    // How many times the files were read (tests check it stays 1).
    int getLoadCount() const { return m_loadCount; }

    const tf::ValueMap& getFade1ShortTileVM_0() const { return m_pairs[0].settings; }
    tf::SpriteFrame* getFade1ShortTileFrame_0() const { return m_pairs[0].frame; }
    const tf::ValueMap& getFade1ShortTileVM_1() const { return m_pairs[1].settings; }
    tf::SpriteFrame* getFade1ShortTileFrame_1() const { return m_pairs[1].frame; }
    const tf::ValueMap& getFade1LongTileVM_0() const { return m_pairs[2].settings; }
    tf::SpriteFrame* getFade1LongTileFrame_0() const { return m_pairs[2].frame; }
    const tf::ValueMap& getFade1TailVM() const { return m_pairs[3].settings; }
    tf::SpriteFrame* getFade1TailFrame() const { return m_pairs[3].frame; }
    const tf::ValueMap& getFade2ShortTileVM() const { return m_pairs[4].settings; }
    tf::SpriteFrame* getFade2ShortTileFrame() const { return m_pairs[4].frame; }
    const tf::ValueMap& getFade2LongTileVM() const { return m_pairs[5].settings; }
    tf::SpriteFrame* getFade2LongTileFrame() const { return m_pairs[5].frame; }
    // No armature is kept here: the tile makes its own from the added file.
    tf::Ref* getFade2Armature() const { return nullptr; }

  private:
    SpecialBlockNodeDataManager() = default;
    ~SpecialBlockNodeDataManager() override;

    struct Pair {
        tf::ValueMap settings;
        tf::SpriteFrame* frame = nullptr;
    };
    Pair m_pairs[6];
    bool m_loaded = false;
    int m_loadCount = 0;
};
