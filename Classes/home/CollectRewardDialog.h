// The end of most reward flows: six to eight gold, diamond or experience icons burst out of one point and
// fly into the top bar's counter; when the last one arrives the reward is credited (unless the opener did),
// the counter is told, a level gained opens the level-up dialog, the finish callback runs and the dialog
// leaves. It has no panel and no buttons; its mask swallows every touch meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "frame/BaseDialog.h"
#include "home/RewardTypes.h"

namespace tf {
class Random;
}
class SongRecordModel;
class TopBarLayer;

// Where the icons of one burst go: n icons (6, 7 or 8), each with its own offset of the nine.
struct CollectBurst {
    std::vector<tf::Vec2> offsets;
};
// Draws the burst from the random source: n = 6 + r mod 3, then each icon takes the offset at r mod (offsets
// left) and removes it.
CollectBurst planCollectBurst(tf::Random& random);
// Seconds from the view being built to the last icon's arrival: (n - 1) x 0.1 + 0.83.
float collectArrivalSeconds(int iconCount);

class CollectRewardDialog : public NinePNGBaseDialog {
  public:
    using FinishCallback = std::function<void(tf::Ref*)>;

    // Null when the initialisation fails, else the autoreleased dialog of that reward.
    static CollectRewardDialog* create(const LOTTERY_REWARD_TYPE& type, int count);
    ~CollectRewardDialog() override;

    bool init() override;
    // Builds the icons (and the own top bar) and starts the flight.
    void initView() override;

    TF_PROPERTY(LOTTERY_REWARD_TYPE, RewardType, LOTTERY_REWARD_DIAMOND)
    TF_PROPERTY(int, RewardCount, 0)
    TF_PROPERTY(bool, HasBgMarsk, true)
    // True: this dialog credits gold or diamonds; false: the opener already has (experience is credited
    // here in either case).
    TF_PROPERTY(bool, NeedSaveRewardResult, true)
    TF_PROPERTY(tf::Vec2, InitPos, tf::Vec2::ZERO)
    TF_PROPERTY(bool, NeedShowTopBar, false)

  public:
    void setFinishCallback(const FinishCallback& callback) { m_finishCallback = callback; }
    void onDelayPlaySound(float dt);
    // The last icon arrived.
    void onFinished();
    void onDelayFinished(float dt);
    // The level-up dialog's song pick: starts that song.
    void onSongItemSelect(tf::Ref* sender, SongRecordModel* record);
    // Run when the level-up dialog this one (or the shop) opened is closed: announces its rewards, and
    // asks for tutorial step 6 when its time has come.
    static void onLevelUpDialogClosed(tf::Ref* sender);
    using SongPick = std::function<void(tf::Ref*, SongRecordModel*)>;
    // Pays experience (each level it reaches once) and posts "level_up". When the level rose: with
    // withLevelUpDialog, opens the level-up dialog "level" over the running scene, with songPick as its song
    // pick and onLevelUpDialogClosed as its close; without it, or when no dialog can be made, the counters
    // are told the level bonus at once.
    static void payExperience(int amount, bool withLevelUpDialog, const SongPick& songPick);

    int getIconCount() const { return m_iconCount; }
    TopBarLayer* getTopBar() const { return m_topBar; }

  protected:
    CollectRewardDialog();
    // Credits and posts by type; with withLevelUpDialog, a level gained opens the level-up dialog.
    void credit(bool withLevelUpDialog);
    void finish();
    tf::Vec2 targetPosition() const;

    FinishCallback m_finishCallback;
    TopBarLayer* m_topBar = nullptr;
    int m_iconCount = 0;
    bool m_finished = false;
};
