// Fills the result screen's makers (game/GameOverLinks.h) with the screens built above the game: the top
// bar and the dialogs the result screen and its cards open. The program calls it once before the first
// scene runs.
#pragma once

void installResultScreenLinks();
