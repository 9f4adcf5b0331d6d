// The backdrop shared by the language and medal scenes: the home background at the design background
// scale, centred behind everything, with its drifting hearts and bubbles, all below z 0.
#pragma once

namespace tf {
class Node;
}

void addHomeBackdrop(tf::Node* scene);
