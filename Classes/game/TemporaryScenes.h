// Temporary stand-ins for the result screen and the home screen, so that a run can be seen from its start
// to its booking: the result stand-in lists the hand-off record, the home stand-in only says where it is.
// Both go when the real screens land.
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

class TemporaryHomeScene : public CSceneEx {
  public:
    TF_CREATE_FUNC(TemporaryHomeScene)
    bool init() override;

  protected:
    TemporaryHomeScene() = default;
};
