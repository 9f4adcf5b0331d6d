// The light sweep that runs across a button, icon or card: a bright strip clipped to the node's shape that
// glides from its left edge to beyond its right edge, then rests, once or forever.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// Adds a clipping node named "StencilNode" (stencil: stencilPicture at the node's centre) to node and the
// slash sprite inside it; gives the slash sprite, or null for a null node. Pictures are sprite-frame names
// first, then files; a missing one leaves an empty sprite with a log line.
tf::Sprite* createSlashOnNode(tf::Node* node, const std::string& stencilPicture,
                              const std::string& slashPicture, float sweepTime, float fadeTime, bool loop,
                              float pauseTime, float startDelay);
