// The hop of a reward icon, repeated for ever: a second's rest, a squash, a jump of height h and a smaller
// one of h / 2.
#pragma once

namespace tf {
class Action;
}

// A fresh repeating action on each call.
tf::Action* getDiamondJumpAni(float height);
