// The songs a player has just been given: a panel with a title, one song cell per song (each can be
// started at once) and a receive button, with two bursts of confetti. It changes no player data: its
// opener has unlocked the songs.
#pragma once

#include <vector>

#include "frame/BaseDialog.h"

class SongRecordModel;

class SongsRewardDialog : public NinePNGBaseDialog {
  public:
    static constexpr float kPanelWidth = 688.0f;
    static constexpr float kRowHeight = 194.0f;

    // The songs in order (not owned; the record manager keeps them); null when the layer fails.
    static SongsRewardDialog* create(const std::vector<SongRecordModel*>& songs);

    void initView() override;
    // The receive button: the dismiss callback with the dialog, then the dialog leaves.
    void onReceivedCallback(tf::Ref* sender);
    // A cell's start: plays that song (the new scene replaces the running one).
    void _songItemSelect(tf::Ref* sender, SongRecordModel* song);

    tf::Scale9Sprite* getPanel() const { return m_panel; }
    MySprite* getReceiveButton() const { return m_receiveButton; }

  protected:
    SongsRewardDialog() { setCancelPNG(""); }

    std::vector<SongRecordModel*> m_songs;
    tf::Scale9Sprite* m_panel = nullptr;
    MySprite* m_receiveButton = nullptr;
};
