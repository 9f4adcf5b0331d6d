// The star twinkle.
#include "home/StarTwinkle.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

void runStarTwinkle(tf::Node* node, float fadeInSeconds) {
    if (!node) return;
    const float hold = node->getTag() % 2 != 0 ? 0.1f : 0.2f;
    node->runAction(tf::RepeatForever::create(tf::Sequence::create(
        tf::Spawn::create(tf::FadeIn::create(fadeInSeconds), tf::ScaleTo::create(fadeInSeconds, 1.0f)),
        tf::DelayTime::create(hold),
        tf::Spawn::create(tf::FadeOut::create(0.6f), tf::ScaleTo::create(0.6f, 0.2f)),
        tf::DelayTime::create(0.1f))));
}

void runStarTwinkleAfter(tf::Node* node, float delaySeconds, float fadeInSeconds) {
    if (!node) return;
    if (delaySeconds <= 0) {
        runStarTwinkle(node, fadeInSeconds);
        return;
    }
    node->runAction(tf::Sequence::create(
        tf::DelayTime::create(delaySeconds),
        tf::CallFuncN::create([fadeInSeconds](tf::Node* star) { runStarTwinkle(star, fadeInSeconds); })));
}
