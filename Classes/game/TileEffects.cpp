// Decorations of tiles made from other parts of the game (see the header).
#include "game/TileEffects.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"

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
    tf::Label* label = tf::Label::createWithTTF(
        getLocalString("start_game"), MultiLanguageManager::getInstance()->getLanguageFont(), fontSize);
    if (label) label->setColor(tf::Color3B::WHITE);
    return label;
}

tf::Node* createPressParticle(bool) { return nullptr; }

tf::Node* createGuideArmature() { return nullptr; }

tf::Node* createVideoButton(float, float, const std::function<void()>&) { return nullptr; }

}  // namespace TileEffects
