// The level preview the top bar's level badge opens, named "level". Still a bare panel with its close
// button: the dialogs work builds its content (level badge, experience, rewards, the level's songs).
#pragma once

#include "frame/BaseDialog.h"

class LevelInfoDialog : public NinePNGBaseDialog {
  public:
    LevelInfoDialog();
    bool init() override;
};
