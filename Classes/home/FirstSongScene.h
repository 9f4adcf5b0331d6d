// The very first screen of a new player, opened by the loading scene until the first song has been
// guided: the trial song previews on a turning record under its title, meteors cross the sky, and one
// tap on play marks the first song as guided and starts it in the playing scene.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "frame/CSceneEx.h"

namespace tf {
class Sprite;
}
class SongRecordModel;

class FirstSongScene : public CSceneEx {
  public:
    // Observes "listen_finish" (the preview loops).
    FirstSongScene();
    ~FirstSongScene() override;
    // The base scene's enter, then the view.
    void onEnter() override;
    // Stops the disc and every timer, and the preview.
    void onExit() override;
    // No key, the back key included, does anything here.
    void onKeyReleased(tf::KeyCode key, tf::Event* event) override;
    void onkeyBack() override {}

    // Plays the preview again from the start.
    void onSongFinished(tf::Ref* payload);
    // 0.5 s after the view: the disc turns at 60 degrees a second and the preview starts.
    void onDelayRotatingDisc(float dt);
    // The play button: once, marks the first song guided and starts it.
    void onPlayCallback(tf::Ref* sender);
    // Every frame: counts down and sends a meteor shower when the countdown runs out.
    void createSomeRandomMeteors(float dt);

    SongRecordModel* getRecord() const { return m_record; }
    tf::Sprite* getDisc() const { return m_disc; }
    bool getIsStarted() const { return m_started; }
    float getMeteorCountdown() const { return m_meteorCountdown; }

    // Seconds before the first shower and between two showers, from one random integer in 0..2^31-1.
    static float firstMeteorDelay(int random) { return static_cast<float>(random % 3 + 3); }
    static float nextMeteorDelay(int random) { return static_cast<float>(random % 5 + 5); }
    // The record's height in the background picture (made for 720 x 1280, drawn at bgScale in a window
    // winHeight tall): 980, lowered on a screen whose width scales the picture so far that the record would
    // leave its place under the title.
    static float discYInBackground(float winHeight, float bgHeight, float bgScale);
    // The offsets of the shower chosen by one random integer.
    static const std::vector<tf::Vec2>& meteorShower(int random);

  protected:
    void initView();

    SongRecordModel* m_record = nullptr;
    tf::Sprite* m_disc = nullptr;
    bool m_started = false;
    bool m_viewBuilt = false;
    float m_meteorCountdown = 0.0f;
};
