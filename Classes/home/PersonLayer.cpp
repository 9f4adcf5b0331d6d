// The profile and settings page of the home scene.
#include "home/PersonLayer.h"

#include "battle/ChallengeLayer.h"

// Gap: the profile view (counters, statistics, settings rows, medals) comes with the profile work.
bool PersonLayer::init() { return tf::Layer::init(); }

void PersonLayer::updatePersonInfo(float) {}

void PersonLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}
