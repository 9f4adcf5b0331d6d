// The song-list page of the home scene.
#include "level/LevelLayer.h"

#include "battle/ChallengeLayer.h"

bool LevelLayer::init() {
    if (!tf::Layer::init()) return false;
    initView();
    return true;
}

// Gap: the list itself comes with the song-list work; until then the page is empty.
void LevelLayer::initView() {}

void LevelLayer::updateView() {}

void LevelLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}
