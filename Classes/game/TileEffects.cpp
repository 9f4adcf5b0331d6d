// Decorations of tiles made from other parts of the game (see the header).
#include "game/TileEffects.h"

#include <set>

#include "engine/base/Log.h"
#include "data/ThemeManager.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"

namespace TileEffects {

tf::Sprite* createPicture(const std::string& name) {
    tf::Sprite* sprite = nullptr;
    if (tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        sprite = tf::Sprite::createWithSpriteFrameName(name);
    } else if (name.find('/') != std::string::npos) {
        sprite = tf::Sprite::create(name);
    }
    if (!sprite) {
        // Said once per picture: a missing atlas would otherwise log on every tile.
        static std::set<std::string> s_reported;
        if (s_reported.insert(name).second)
            TF_LOGW("tile picture %s is not loaded; an empty picture stands in", name.c_str());
        sprite = tf::Sprite::create();
    }
    return sprite;
}

tf::Node* createStartLabel(float fontSize) {
    return MultiLangLabelTTF::create("start_game", fontSize, tf::Color3B::WHITE);
}

tf::Node* createPressParticle(bool longTile) {
    ThemeManager* themes = ThemeManager::getInstance();
    const tf::ValueMap& settings =
        longTile ? themes->getParticleLongTilePressVM() : themes->getParticleShortTilePressVM();
    tf::SpriteFrame* frame =
        longTile ? themes->getParticleLongTilePressFrame() : themes->getParticleShortTilePressFrame();
    // Set-ups that were never loaded draw nothing.
    if (settings.empty() || !frame) return nullptr;
    tf::ParticleSystem* particles = tf::ParticleSystem::create(settings, frame);
    if (!particles) return nullptr;
    particles->setName("press_particle");
    particles->setPositionType(tf::ParticleSystem::PositionType::Grouped);
    return particles;
}

tf::Node* createGuideArmature() {
    static const char* const kFile = "animation/dianjiguang/dianjiguang.ExportJson";
    tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
    if (!armatures->isArmatureFileAdded(kFile) && !armatures->addArmatureFileInfo(kFile)) return nullptr;
    tf::Armature* armature = tf::Armature::create("dianjiguang");
    if (!armature) return nullptr;
    armature->getAnimation()->play("Animation1", -1.0f, 1);
    return armature;
}

tf::Node* createVideoButton(float width, float height, const std::function<void()>& onClick) {
    MySprite* button = MySprite::createEmpty(tf::Size(width, height), [onClick](tf::Ref*) { onClick(); });
    if (!button) return nullptr;
    button->setPosition(width / 2.0f, height / 2.0f);
    tf::Sprite* video = createPicture("song/video.png");
    video->setPosition(width / 2.0f, height * 0.7f);
    video->setScale(1.5f);
    button->addChild(video);
    return button;
}

}  // namespace TileEffects
