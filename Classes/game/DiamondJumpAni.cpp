// The reward icons' hop.
#include "game/DiamondJumpAni.h"

#include "engine/actions/ActionInterval.h"

tf::Action* getDiamondJumpAni(float h) {
    return tf::RepeatForever::create(tf::Sequence::create(
        tf::DelayTime::create(1.0f), tf::ScaleTo::create(0.2f, 1.0f, 0.8f),
        tf::Spawn::create(tf::ScaleTo::create(0.2f, 1.0f, 1.2f), tf::MoveBy::create(0.2f, tf::Vec2(0, h))),
        tf::Spawn::create(tf::ScaleTo::create(0.2f, 1.0f, 1.0f), tf::MoveBy::create(0.2f, tf::Vec2(0, -h))),
        tf::MoveBy::create(0.1f, tf::Vec2(0, h / 2)), tf::MoveBy::create(0.1f, tf::Vec2(0, -h / 2))));
}
