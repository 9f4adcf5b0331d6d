// The songs a new level unlocks, one row each with its icon, title and a play button; the opener chooses
// what a play does (song-select callback) and what comes after the dialog closes (next callback).
#pragma once

#include <functional>
#include <vector>

#include "frame/BaseDialog.h"

class SongRecordModel;

class HomePageUpSongDialog : public NinePNGBaseDialog {
  public:
    using SongSelectCallback = std::function<void(tf::Ref*, SongRecordModel*)>;
    using NextCallback = std::function<void()>;

    // Takes the current level's songs; the panel is 613 x (180 x songs + 150).
    HomePageUpSongDialog();
    ~HomePageUpSongDialog() override;

    virtual int getRewardGold() const { return m_rewardGold; }
    virtual void setRewardGold(int gold) { m_rewardGold = gold; }
    virtual int getRewardDiamond() const { return m_rewardDiamond; }
    virtual void setRewardDiamond(int diamonds) { m_rewardDiamond = diamonds; }

    void setSongSelectCallback(const SongSelectCallback& callback) { m_songSelectCallback = callback; }
    void setNextCallBack(const NextCallback& callback) { m_nextCallback = callback; }

    // Plays the level-up sound, then the view.
    void onEnter() override;
    void initView() override;
    void initUnlockSongList();
    // A row's play button: the song-select callback with this dialog and the row's song.
    void onSongPlayed(tf::Ref* sender);
    // The close button: the dismiss callback, the next callback, then the dialog leaves. Only the first
    // close acts.
    void onCancelClick(tf::Ref* sender) override;

    const std::vector<SongRecordModel*>& getSongs() const { return m_songs; }
    MySprite* getPlayButton(int row) const;

  protected:
    std::vector<SongRecordModel*> m_songs;
    std::vector<MySprite*> m_playButtons;
    int m_rewardGold = 0;
    int m_rewardDiamond = 0;
    SongSelectCallback m_songSelectCallback;
    NextCallback m_nextCallback;
};
