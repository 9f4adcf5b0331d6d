// The fading tiles' particle cache (see the header).
#include "game/SpecialBlockNodeDataManager.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

SpecialBlockNodeDataManager* s_instance = nullptr;

const char* const kParticleFolder = "img/special_song/fade/particle/tile/";
const char* const kParticleNames[6] = {"changjing1_duankuai",  "changjing1duankuailizi2",
                                       "changjing1_changkuai", "changjing1_weiyan",
                                       "changjing2duankuai2",  "changjing2_changkuai"};
const char* const kArmatureFile = "img/special_song/fade/ani/fade2_short_1/changjing2duankuai2.ExportJson";

}  // namespace

SpecialBlockNodeDataManager* SpecialBlockNodeDataManager::getInstance() {
    if (!s_instance) {
        s_instance = new SpecialBlockNodeDataManager();
        s_instance->init();
    }
    return s_instance;
}

void SpecialBlockNodeDataManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

SpecialBlockNodeDataManager::~SpecialBlockNodeDataManager() {
    for (Pair& pair : m_pairs) tf::safeRelease(pair.frame);
}

void SpecialBlockNodeDataManager::loadFadeResources() {
    if (m_loaded) return;
    m_loaded = true;
    ++m_loadCount;
    auto* files = tf::FileUtils::getInstance();
    for (int i = 0; i < 6; ++i) {
        const std::string base = std::string(kParticleFolder) + kParticleNames[i];
        const std::string plist = files->fullPathForFilename(base + ".plist");
        if (!plist.empty()) m_pairs[i].settings = files->getValueMapFromFile(plist);
        if (m_pairs[i].settings.empty())
            TF_LOGW("%s.plist cannot be read; its particles show nothing", base.c_str());
        tf::Texture2D* texture = tf::TextureCache::getInstance()->addImage(base + ".png");
        if (!texture) {
            TF_LOGW("%s.png cannot be loaded; its particles show nothing", base.c_str());
            continue;
        }
        // The rectangle (0, 0, 0, 0) of the particle files means the whole picture.
        tf::safeAssign(m_pairs[i].frame, tf::SpriteFrame::createWithTexture(
                                             texture, tf::Rect(tf::Vec2(0, 0), texture->getContentSize())));
    }
    tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
    if (!armatures->isArmatureFileAdded(kArmatureFile) && !armatures->addArmatureFileInfo(kArmatureFile))
        TF_LOGW("%s cannot be read; the fading tile's burst is not shown", kArmatureFile);
}
