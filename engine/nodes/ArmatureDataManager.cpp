// Armature data manager: file reading through the file access, atlas loading and lookup by name.
#include "engine/nodes/ArmatureDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

namespace tf {

namespace {
// Loads armature files on request and answers lookups by armature name. A file is read and parsed,
// its atlases go into the shared sprite-frame cache, and its armatures are stored twice: under the
// file's path, for removal, and in a flat list in adding order, for lookup. The two stores must
// change together, because lookup reads just the list while removal starts from the path.
ArmatureDataManager* s_instance = nullptr;

// Keeps the trailing slash so that a name can be appended directly: "ui/hero.ExportJson" gives
// "ui/", and a bare file name gives an empty prefix.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (s_instance == nullptr) s_instance = new ArmatureDataManager();
    return s_instance;
}

void ArmatureDataManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    if (m_files.count(path)) return true;
    FileUtils* files = FileUtils::getInstance();
    std::string text = files->getStringFromFile(path);
    if (text.empty()) {
        TF_LOGE("armature: cannot read \"%s\"", path.c_str());
        return false;
    }
    ArmatureFile parsed;
    // Parsing comes before the atlases are loaded, so a rejected file leaves the cache and both
    // stores as they were.
    if (!parseArmatureFile(text.data(), text.size(), path, parsed)) return false;

    File file;
    std::string folder = folderOf(path);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& atlas : parsed.atlases) {
        std::string atlasPath = folder + atlas;
        // A missing atlas does not fail the file; its path stays out of atlasPaths, so removal
        // does not ask for it.
        if (!files->isFileExist(atlasPath)) {
            TF_LOGW("armature %s: atlas \"%s\" missing", path.c_str(), atlasPath.c_str());
            continue;
        }
        cache->addSpriteFramesWithFile(atlasPath);
        file.atlasPaths.push_back(atlasPath);
    }
    for (const auto& data : parsed.armatures) {
        file.armatures.push_back(data);
        m_byName.emplace_back(data->name, data);
    }
    m_files.emplace(path, std::move(file));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    auto it = m_files.find(path);
    if (it == m_files.end()) return;
    for (const auto& data : it->second.armatures) {
        // Compares pointers, not names: a same-named armature from another file stays and can be
        // found again.
        m_byName.erase(std::remove_if(m_byName.begin(), m_byName.end(),
                                      [&data](const auto& entry) { return entry.second == data; }),
                       m_byName.end());
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& atlas : it->second.atlasPaths) cache->removeSpriteFramesFromFile(atlas);
    // Erased last, because the loops above read through the iterator.
    m_files.erase(it);
}

bool ArmatureDataManager::isArmatureFileAdded(const std::string& path) const {
    return m_files.count(path) > 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    for (auto it = m_byName.rbegin(); it != m_byName.rend(); ++it)
        if (it->first == name) return it->second;
    return nullptr;
}

}  // namespace tf
