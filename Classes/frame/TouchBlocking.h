// The swallowing touch listener the blocking overlays put over the screen.
#pragma once

#include "engine/core/EventListener.h"
#include "engine/nodes/Node.h"

// Registers, with node's scene-graph priority, a listener that claims and swallows every touch.
tf::EventListenerTouchOneByOne* addSwallowingListener(tf::Node* node);
// Unregisters listener, if any, and forgets it.
void removeSwallowingListener(tf::RefPtr<tf::EventListenerTouchOneByOne>& listener);
