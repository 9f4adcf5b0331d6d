// The decisions of the fading-tile scene: which scenery step a played-tile count starts, and one frame of
// the long scroll of scene 1.
#pragma once

enum class FadeSceneEvent {
    None,
    CityColour,        // the grey city gives way to the coloured one
    BottomColour,      // the scene-1 bottom gives way to the stage-2 bottom
    BackgroundColour,  // the scene-1 background gives way to the tall stage-2 background
    StartScroll,       // the ball appears and the tall background starts to scroll
    ChangeBackground,  // the next stage
    StopRays,          // the rays of stage 2 stop
};

// The step started when the given number of tiles has been played (None for every other count).
FadeSceneEvent fadeSceneEventAt(int tiles);

struct FadeScrollStep {
    float backgroundY = 0.0f;
    float cityY = 0.0f;
    bool startReveal = false;  // the reveal of the stage-2 bottom starts this frame
    bool finished = false;     // both have arrived: the scroll stops
};

// One frame of the scroll: the tall background moves down by step while above 700 and the coloured city
// by half the step while above minus its height. The reveal starts in the frame after which the
// background is still at 800 or above but the next step would take it below 800 (once: revealStarted).
// Finished once the background is at or below 700 and the city at or below winHeight - cityHeight.
FadeScrollStep fadeScrollStep(float backgroundY, float cityY, float cityHeight, float winHeight, float step,
                              bool revealStarted);
