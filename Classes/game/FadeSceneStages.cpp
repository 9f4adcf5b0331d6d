// Decisions of the fading-tile scene (see the header).
#include "game/FadeSceneStages.h"

FadeSceneEvent fadeSceneEventAt(int tiles) {
    switch (tiles) {
        case 33:
            return FadeSceneEvent::CityColour;
        case 84:
            return FadeSceneEvent::BottomColour;
        case 87:
            return FadeSceneEvent::BackgroundColour;
        case 99:
            return FadeSceneEvent::StartScroll;
        case 221:
        case 285:
            return FadeSceneEvent::ChangeBackground;
        case 405:
            return FadeSceneEvent::StopRays;
        default:
            return FadeSceneEvent::None;
    }
}

FadeScrollStep fadeScrollStep(float backgroundY, float cityY, float cityHeight, float winHeight, float step,
                              bool revealStarted) {
    FadeScrollStep out;
    out.backgroundY = backgroundY;
    out.cityY = cityY;
    if (backgroundY > 700.0f) {
        out.backgroundY = backgroundY - step;
        out.startReveal = !revealStarted && out.backgroundY >= 800.0f && out.backgroundY - step < 800.0f;
    }
    if (cityY > -cityHeight) out.cityY = cityY - step / 2.0f;
    out.finished = out.backgroundY <= 700.0f && out.cityY <= winHeight - cityHeight;
    return out;
}
