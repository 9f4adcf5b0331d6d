// The playing scene a song is played in: song 2 has its night-sky scene (unless the device is low on
// memory), the fading-tile song its scene of fading tiles, every other song the plain scene.
#pragma once

#include "game/GameScene.h"

// Song ids with a scene of their own.
constexpr int kLittleStarSongId = 2;
constexpr int kFadeSongId = 91;

// Made and initialised, autoreleased; null when it could not be built.
GameScene* createGameSceneForSong(int songId);
