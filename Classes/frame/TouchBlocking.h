// What the blocking overlays share: the swallowing touch listener, and their place on the running scene.
#pragma once

#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Node.h"

// Registers, with node's scene-graph priority, a listener that claims and swallows every touch.
tf::EventListenerTouchOneByOne* addSwallowingListener(tf::Node* node);
// Unregisters listener, if any, and forgets it.
void removeSwallowingListener(tf::RefPtr<tf::EventListenerTouchOneByOne>& listener);
// Adds overlay to the running scene under name; false (logged) when there is no scene or no overlay.
bool addToRunningScene(tf::Node* overlay, int zOrder, const std::string& name);
