// Swallowing touch listeners of the blocking overlays, and their place on the running scene.
#include "frame/TouchBlocking.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"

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

bool addToRunningScene(tf::Node* overlay, int zOrder, const std::string& name) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene || !overlay) {
        TF_LOGW("overlay \"%s\": no running scene to put it on", name.c_str());
        return false;
    }
    scene->addChild(overlay, zOrder, name);
    return true;
}
