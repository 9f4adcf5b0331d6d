// The language manager: the current language value (0-22) of the game.
#pragma once

#include "engine/base/Ref.h"

class MultiLanguageManager : public tf::Ref {
  public:
    static MultiLanguageManager* getInstance();

    virtual int getCurLanguageType() const { return m_curLanguageType; }
    virtual void setCurLanguageType(int type) { m_curLanguageType = type; }

  private:
    MultiLanguageManager() = default;
    int m_curLanguageType = 0;
};
