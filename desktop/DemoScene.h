// The engine's demo scene: coloured layers, four falling tiles and a pulsing bar, driven by actions and
// a timer, the drawing nodes, and a scrolling list, particle bursts and armatures; a tap plays a note. The
// desktop program shows it until the game's own scenes run.
#pragma once

#include "engine/nodes/Scene.h"

namespace tf {

class DemoScene : public Scene {
  public:
    TF_CREATE_FUNC(DemoScene)
    bool init() override;
    // Timer ticks seen so far (one every 0.5 s).
    int getBeats() const { return m_beats; }

  private:
    void onBeat(float dt);
    // A tap plays the click tune's next note through the note player, as a tile tap does in the game.
    void playNextNote();
    int m_beats = 0;
    int m_nextNote = 0;
};

}  // namespace tf
