// Swallowing touch listeners of the blocking overlays.
#include "frame/TouchBlocking.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

tf::EventListenerTouchOneByOne* addSwallowingListener(tf::Node* node) {
    tf::EventListenerTouchOneByOne* listener = tf::EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](tf::Touch*, tf::Event*) { return true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void removeSwallowingListener(tf::RefPtr<tf::EventListenerTouchOneByOne>& listener) {
    if (!listener) return;
    tf::Director::getInstance()->getEventDispatcher()->removeEventListener(listener.get());
    listener.reset();
}
