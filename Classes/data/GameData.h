// The player's stored state.
#pragma once

#include "engine/base/Ref.h"

class GameData : public tf::Ref {
  public:
    static GameData* getInstance();
    static void destroyInstance();

    // Note sounds on ("voice_enable", default on).
    virtual bool getIsVoiceEnable() const { return m_isVoiceEnable; }
    virtual void setIsVoiceEnable(bool value);

    // Size of one board cell in points (set by the play field for the run).
    virtual float getBlockUnitWidth() const { return m_blockUnitWidth; }
    virtual void setBlockUnitWidth(float value) { m_blockUnitWidth = value; }
    virtual float getBlockUnitHeight() const { return m_blockUnitHeight; }
    virtual void setBlockUnitHeight(float value) { m_blockUnitHeight = value; }

  private:
    GameData();
    bool m_isVoiceEnable = true;
    float m_blockUnitWidth = 0.0f;
    float m_blockUnitHeight = 0.0f;
};
