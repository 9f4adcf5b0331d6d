// The home backdrop of the pushed settings scenes.
#include "home/SceneBackdrop.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "frame/GameConfig.h"

namespace {
void addParticles(tf::Node* parent, const char* file, const tf::Vec2& position, int z) {
    tf::ParticleSystem* particles = tf::ParticleSystem::create(file);
    if (!particles) {
        TF_LOGW("addHomeBackdrop: no particle effect \"%s\"", file);
        return;
    }
    particles->setPosition(position);
    parent->addChild(particles, z);
}
}  // namespace

void addHomeBackdrop(tf::Node* scene) {
    if (!scene) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (tf::Sprite* bg = tf::Sprite::create("img/home_bg.jpg")) {
        bg->setScale(GameConfig::getInstance()->getBgScale());
        bg->setPosition(win.width / 2, win.height / 2);
        scene->addChild(bg, -3);
    }
    // Below zero, so the scene's own list and title bar, added at 0 and up, drift under none of it.
    addParticles(scene, "particle/home_bg_heart.plist", tf::Vec2(win.width / 2, win.height / 2), -2);
    addParticles(scene, "particle/home_bg_bubble.plist", tf::Vec2(win.width / 2, win.height * 0.1f), -1);
}
