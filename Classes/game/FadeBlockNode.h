// The song tile of the three fading skins (10, 11 and 12): outlines, particles and a burst armature on top
// of the plain tile. BlockNode::create makes one for song tiles while a fading skin is current. Each hook
// reads the skin at the moment it runs, so a skin change during the tile's life changes its next effects.
#pragma once

#include <string>

#include "engine/nodes/Armature.h"
#include "game/BlockNode.h"

namespace tf {
class Scale9Sprite;
}

class FadeBlockNode : public BlockNode {
  public:
    // A tile not yet initialised (BlockNode::create sets it up and calls init).
    static BlockNode* newUninitialised();

    void onSpecialInitView() override;
    void onSpecialTouchBeginImp() override;
    void onSpecialLongNoteUpdate() override;
    void onSpecialTouchEnd() override;
    void onSpecialThemeChanged() override;
    // The burst armature's movement events: it removes itself from the scene when its movement completes.
    // Static, for the armature outlives the tile that started it.
    static void tile_ani_callback(tf::Armature* armature, tf::MovementEventType type,
                                  const std::string& movementId);

    // Read by tests.
    tf::Scale9Sprite* getTileOutline() const { return m_tileOutline; }
    tf::Scale9Sprite* getPressOutline() const { return m_pressOutline; }

  private:
    FadeBlockNode() = default;
    void pressLongFade(int theme);
    void pressShortFade(int theme);
    tf::Size pressOutlineSize() const;

    tf::Scale9Sprite* m_tileOutline = nullptr;
    tf::Scale9Sprite* m_pressOutline = nullptr;
};
