// Playing with four keys of a physical keyboard: the key of each board column and the key-tip guide.
#pragma once

#include "engine/base/Ref.h"

namespace tf {
class Node;
}

class SongKeyboardManager : public tf::Ref {
  public:
    static SongKeyboardManager* getInstance();
    static void destroyInstance();
    ~SongKeyboardManager() override = default;

    // Reads the stored "key_code" (A, S, D, F when none) and loads the key-tip atlas.
    void init();
    // The column (0-3) played by a key code, or -1.
    int getBlockColIndex(int keyCode) const;
    // A row of four flashing key tips, one board cell high.
    tf::Node* getKeyboardGuideInfo() const;
    // The play field never switches to keyboard play in this game.
    bool isKeyboardModeSupport() const { return false; }

  private:
    SongKeyboardManager() = default;
    int m_keyCodes[4] = {124, 142, 127, 129};
};
