// The shop page of the home scene.
#include "shop/ShopStore.h"

#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "frame/GameConfig.h"

namespace {

void addParticle(tf::Node* parent, const std::string& file, const tf::Vec2& position) {
    if (tf::ParticleSystem* particles = tf::ParticleSystem::create(file)) {
        particles->setPosition(position);
        parent->addChild(particles);
    }
}

}  // namespace

bool ShopStore::init() {
    if (!tf::Layer::init()) return false;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (tf::Sprite* bg = tf::Sprite::create("img/challenge_bg.jpg")) {
        bg->setPosition(win.width / 2, win.height / 2);
        bg->setScale(GameConfig::getInstance()->getBgScale());
        addChild(bg, -1);
    }
    addParticle(this, "particle/home_bg_heart.plist", tf::Vec2(win.width / 2, win.height / 2));
    addParticle(this, "particle/home_bg_1.plist", tf::Vec2(win.width / 2, win.height / 2));
    addParticle(this, "particle/home_bg_bubble.plist", tf::Vec2(win.width * 0.5f, win.height * 0.1f));
    return true;
}

// Gap: the shop's sections, countdown and offers come with the shop work; the column stays empty.
void ShopStore::initView() { m_viewBuilt = true; }

void ShopStore::initSchedule() {}

void ShopStore::initUnschedule() {}

void ShopStore::updateView(bool) {}

void ShopStore::setContentOffsetForTemplate(const std::string&) {}
