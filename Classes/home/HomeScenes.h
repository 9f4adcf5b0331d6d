// Installs the home screens' scene makers behind SceneRoutes, so that the loading scene, the playing
// scene and the result screen can open them. The program calls it once before the first scene runs.
#pragma once

class HomeScene;
class FirstSongScene;

void installHomeScenes();
// Constructor, init, autorelease; null when init fails.
HomeScene* createHomeScene();
FirstSongScene* createFirstSongScene();
