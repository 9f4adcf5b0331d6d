// A temporary stand-in for the result screen, so that a run can be seen from its start to its booking: it
// lists the hand-off record and a tap leads home. It goes when the real result screen lands.
#pragma once

#include "frame/CSceneEx.h"

class TemporaryResultScene : public CSceneEx {
  public:
    TF_CREATE_FUNC(TemporaryResultScene)
    bool init() override;
    // The lines shown, top to bottom.
    const std::vector<std::string>& getLines() const { return m_lines; }

  protected:
    TemporaryResultScene() = default;
    std::vector<std::string> m_lines;
};
