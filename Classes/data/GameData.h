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

private:
    GameData();
    bool m_isVoiceEnable = true;
};
