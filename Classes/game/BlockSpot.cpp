// The flash at the top of a held long tile.
#include "game/BlockSpot.h"

#include "data/GameData.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionInterval.h"
#include "game/TileEffects.h"

BlockSpot* BlockSpot::create() {
    auto* spot = new (std::nothrow) BlockSpot();
    if (spot && spot->init()) {
        spot->autorelease();
        return spot;
    }
    delete spot;
    return nullptr;
}

bool BlockSpot::init() {
    if (!tf::Sprite::init()) return false;
    const float side = GameData::getInstance()->getBlockUnitWidth() / 2.0f;
    setContentSize(tf::Size(side, side));
    m_core = TileEffects::createPicture(ThemeManager::getInstance()->getImageBlockLongLightSpot1());
    m_ring = TileEffects::createPicture(ThemeManager::getInstance()->getImageBlockLongLightSpot2());
    for (tf::Sprite* picture : {m_core, m_ring}) {
        picture->setPosition(side / 2.0f, side / 2.0f);
        addChild(picture);
    }
    setVisible(false);
    return true;
}

void BlockSpot::startSpot() {
    setVisible(true);
    m_ring->setOpacity(255);
    m_core->stopAllActions();
    m_ring->stopAllActions();
    m_core->setScale(1.0f);
    m_ring->setScale(1.0f);
    m_core->runAction(tf::ScaleTo::create(0.2f, 0.01f));
    m_ring->runAction(tf::Spawn::create(tf::ScaleTo::create(0.2f, 3.0f), tf::FadeOut::create(0.3f)));
}

void BlockSpot::afterSpoted(tf::Node* node) {
    if (node) node->removeFromParent();
}
