// The light sweep.
#include "frame/SlashOnNode.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/ClippingNode.h"
#include "frame/QorUtils.h"

tf::Sprite* createSlashOnNode(tf::Node* node, const std::string& stencilPicture,
                              const std::string& slashPicture, float sweepTime, float fadeTime, bool loop,
                              float pauseTime, float startDelay) {
    if (!node) return nullptr;
    const tf::Size size = node->getContentSize();
    tf::Sprite* stencil = qor_CreateSprite(stencilPicture);
    stencil->setPosition(size.width / 2, size.height / 2);
    tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
    if (!clip) return nullptr;
    clip->setName("StencilNode");
    clip->setAlphaThreshold(0.05f);
    node->addChild(clip);

    tf::Sprite* slash = qor_CreateSprite(slashPicture);
    const float slashHeight = slash->getContentSize().height;
    if (slashHeight > 0) slash->setScale(size.height / slashHeight);
    const tf::Vec2 start(0, 0.5f * size.height);
    slash->setPosition(start);
    slash->setOpacity(0);
    clip->addChild(slash);
    const float slashWidth = slash->getContentSize().width * slash->getScaleX();
    tf::ActionInterval* sweep = tf::Sequence::create(
        tf::DelayTime::create(startDelay), tf::MoveTo::create(fadeTime, start), tf::FadeIn::create(fadeTime),
        tf::MoveTo::create(sweepTime, tf::Vec2(size.width + slashWidth, start.y)),
        tf::FadeOut::create(fadeTime), tf::DelayTime::create(pauseTime));
    slash->runAction(loop ? static_cast<tf::Action*>(tf::RepeatForever::create(sweep)) : sweep);
    return slash;
}
