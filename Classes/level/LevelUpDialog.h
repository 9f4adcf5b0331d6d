// The level-up celebration: the level reached, the gold and diamonds it brought and the songs it opened,
// each with a play button. It only shows: the bonus is credited where the experience was added
// (creditExperience), and the opener hands over what was credited.
#pragma once

#include <functional>
#include <vector>

#include "frame/BaseDialog.h"

class SongRecordModel;

class LevelUpDialog : public NinePNGBaseDialog {
  public:
    using SongSelectCallback = std::function<void(tf::Ref*, SongRecordModel*)>;
    using DestroyCallback = std::function<void()>;

    // The songs and the rewards of the player's level; song starts are marked as coming from "pop".
    LevelUpDialog();
    ~LevelUpDialog() override;

    bool init() override;
    // Checks for further levels first (each one credited once and added to the totals), then builds.
    void onEnter() override;
    void onExit() override;
    void initView() override;
    // Runs the dismiss callback with the dialog, then the dialog leaves.
    void onCancelClick(tf::Ref* sender) override;

    TF_PROPERTY(int, RewardGold, 0)
    TF_PROPERTY(int, RewardDiamond, 0)

  public:
    // Run by a song's play button with (this dialog, that song); the dialog stays open.
    void setSongSelectCallback(const SongSelectCallback& callback) { m_songSelectCallback = callback; }
    // Run when the dialog leaves the scene.
    void setOnDestoryCallBack(const DestroyCallback& callback) { m_onDestroyCallback = callback; }
    // The tapped button carries its song as user object.
    void onSongPlayed(tf::Ref* sender);

    int getLevel() const { return m_level; }
    const std::vector<SongRecordModel*>& getSongs() const { return m_songs; }
    // The panel height for n songs: 180 n + 410.
    static float panelHeight(size_t songs) { return 180.0f * static_cast<float>(songs) + 410.0f; }

  protected:
    void checkFurtherLevels();
    void initRewardRow(float top);
    void initUnlockSongList(float top);
    void onLastRowArrived();

    std::vector<SongRecordModel*> m_songs;
    int m_level = 1;
    bool m_levelsChecked = false;
    SongSelectCallback m_songSelectCallback;
    DestroyCallback m_onDestroyCallback;
};
