// The shipped particle plists and armature files: each reads without a complaint, finds its pictures, and
// every movement plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/DataDecode.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using namespace tf;

// Asset-relative paths of the files with that extension.
std::vector<std::string> shipped(const std::string& extension) {
    std::vector<std::string> out;
    const fs::path root(TF_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back(fs::relative(entry.path(), root).generic_string());
    return out;
}

class ShippedEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils::getInstance()->setDefaultResourceRootPath(TF_ASSETS_DIR);
        qor_InstallDataDecode();
        // Praise words in armatures come from the language atlas.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("language/english/multilanguage.plist");
    }
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        FileUtils::destroyInstance();
    }
    TestHarness h;
};

TEST_F(ShippedEffects, EveryParticlePlistLoadsWithItsPicture) {
    int effects = 0;
    for (const std::string& path : shipped(".plist")) {
        ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(path);
        auto format = dict.find("format");
        if (format == dict.end() || format->second.asString() != "tunefrost-particle-1") continue;
        ++effects;
        testing_support::LogCapture log;
        ParticleSystem* p = ParticleSystem::create(path);
        ASSERT_NE(p, nullptr) << path;
        EXPECT_NE(p->getSpriteFrame(), nullptr) << path;
        EXPECT_EQ(log.count(), 0u) << path;
    }
    EXPECT_GT(effects, 0);
}

TEST_F(ShippedEffects, EveryArmatureFileAddsAndEveryMovementPlaysToItsEnd) {
    Scene* scene = Scene::create();
    h.runScene(scene);
    std::vector<std::string> files = shipped(".ExportJson");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        testing_support::LogCapture log;
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(path)) << path;
        EXPECT_EQ(log.count(), 0u) << path;
    }
    for (const std::string& path : files) {
        std::string text = FileUtils::getInstance()->getStringFromFile(path);
        ArmatureFile file;
        ASSERT_TRUE(parseArmatureFile(text.data(), text.size(), path, file));
        for (const auto& data : file.armatures) {
            for (const BoneData& bone : data->bones) {
                EXPECT_TRUE(bone.setup.frame.empty() ||
                            SpriteFrameCache::getInstance()->getSpriteFrameByName(bone.setup.frame))
                    << path << ": " << bone.setup.frame;
            }
            for (const MovementData& movement : data->movements) {
                Armature* a = Armature::create(data->name);
                ASSERT_NE(a, nullptr) << data->name;
                int ends = 0;
                a->getAnimation()->setMovementEventCallFunc(
                    [&ends](Armature*, MovementEventType type, const std::string&) {
                        if (type != MovementEventType::START) ++ends;
                    });
                scene->addChild(a);
                ASSERT_TRUE(a->getAnimation()->play(movement.name));
                EXPECT_TRUE(
                    h.stepUntil([&ends] { return ends > 0; }, static_cast<int>(movement.duration * 60) + 3))
                    << path << ": " << movement.name;
                a->removeFromParent();
            }
        }
    }
}

}  // namespace
