// The star twinkle of the reward dialogs: a star fades in while growing, holds, fades out while shrinking
// and waits, for ever.
#pragma once

namespace tf {
class Node;
}

// Runs the twinkle on node (null is left alone): fade in over fadeInSeconds together with a scale to 1.0,
// a hold of 0.1 s for an odd tag and 0.2 s for an even one, a fade out over 0.6 s together with a scale to
// 0.2, a wait of 0.1 s.
void runStarTwinkle(tf::Node* node, float fadeInSeconds = 0.6f);
// The same, started after delaySeconds.
void runStarTwinkleAfter(tf::Node* node, float delaySeconds, float fadeInSeconds = 0.6f);
