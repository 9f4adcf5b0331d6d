// The one set of makers the screens above the game fill at start.
#include "game/GameOverLinks.h"

GameOverLinks& GameOverLinks::get() {
    static GameOverLinks links;
    return links;
}
