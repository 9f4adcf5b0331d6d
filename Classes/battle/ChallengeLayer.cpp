// The battle page of the home scene.
#include "battle/ChallengeLayer.h"

#include "myad/ThinkingAnalyticsLibrary.h"

void setChildrenOpacity(tf::Node* node, uint8_t opacity) {
    if (!node) return;
    for (tf::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setChildrenOpacity(child, opacity);
    }
}

// Gap: the battle card (BattleItem) and its start flow come with the battle work; the page is empty.
bool ChallengeLayer::init() { return tf::Layer::init(); }

void ChallengeLayer::updateView() {
    if (ThinkingAnalyticsLibrary* analytics = ThinkingAnalyticsLibrary::getInstance())
        analytics->trackEventByName("pvp_pageenter");
}

void ChallengeLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}

void ChallengeLayer::onBattleStart(tf::Ref*) {}
