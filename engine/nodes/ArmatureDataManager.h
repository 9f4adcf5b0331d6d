// The armature data manager: reads ".ExportJson" armature files, loads their atlases into the sprite-frame
// cache, and keeps the armatures by name until their file is removed.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nodes/ArmatureData.h"

namespace tf {

class ArmatureDataManager {
  public:
    static ArmatureDataManager* getInstance();
    // Forgets every file (tests).
    static void destroyInstance();

    // Adds the armatures of a file (and its atlases); adding a file again does nothing. False with a log
    // line when the file is missing or holds no usable armature; nothing is added then.
    bool addArmatureFileInfo(const std::string& path);
    // Drops the file's armatures and its atlases' frames; armatures already made keep playing.
    void removeArmatureFileInfo(const std::string& path);
    bool isArmatureFileAdded(const std::string& path) const;
    // The armature of that name (the latest file added wins), or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

  private:
    struct File {
        std::vector<std::string> atlasPaths;
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
    };
    std::unordered_map<std::string, File> m_files;
    std::vector<std::pair<std::string, std::shared_ptr<const ArmatureData>>> m_byName;  // in adding order
};

}  // namespace tf
