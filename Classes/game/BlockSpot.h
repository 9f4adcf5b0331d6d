// The flash at the top of a held long tile when it passes an accompaniment note.
#pragma once

#include "engine/nodes/Sprite.h"

class SongNoteModel;

class BlockSpot : public tf::Sprite {
  public:
    // Null when the picture node cannot be made.
    static BlockSpot* create();

    SongNoteModel* getNote() const { return m_note; }
    void setNote(SongNoteModel* note) { m_note = note; }

    bool init() override;
    // Shows the spot: the core shrinks and the ring grows and fades.
    void startSpot();
    // Removes a finished flash from its parent.
    void afterSpoted(tf::Node* node);

    tf::Sprite* getCore() const { return m_core; }
    tf::Sprite* getRing() const { return m_ring; }

  private:
    BlockSpot() = default;
    SongNoteModel* m_note = nullptr;
    tf::Sprite* m_core = nullptr;
    tf::Sprite* m_ring = nullptr;
};
