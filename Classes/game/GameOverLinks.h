// What the result screen and its cards open of the screens built above the game library: the top bar and the
// level-up, unlock, rating, reward and purchase dialogs. Those screens fill these
// makers once at start (installResultScreenLinks in home/ResultScreenLinks.h); a maker left empty gives
// null, and the screen goes on without that part (log line).
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

class SongRecordModel;

struct GameOverLinks {
    using Action = std::function<void()>;
    using SenderAction = std::function<void(tf::Ref* sender)>;
    using SongAction = std::function<void(tf::Ref* sender, SongRecordModel* song)>;

    // The bar of level, gold and diamond counters, and the callback of a tap on its level badge.
    std::function<tf::Node*()> createTopBar;
    std::function<void(tf::Node* bar, Action onLevelBadge)> setLevelBadgeCallback;
    // The level-up dialog, named "level": a song picked in it, its dismissal by the player, its end.
    std::function<tf::Node*(SongAction onSongSelect, SenderAction onDismiss, Action onDestroyed)>
        createLevelUpDialog;
    // The song's preview dialog in its result-screen mode, named "unlock"; onConfirm runs on its play.
    std::function<tf::Node*(SongRecordModel* song, SenderAction onConfirm)> createUnlockSongDialog;
    // The rating prompt of the game-over kind, named "dialog_rate"; onDestroyed may be empty.
    std::function<tf::Node*(Action onDestroyed)> createRateDialog;
    // Whether the rating prompt may show now, and whether the player has set it aside on every occasion.
    std::function<bool()> rateShouldShow;
    std::function<bool()> rateIsIgnore;
    // The collect dialog showing and crediting count gold (type 2) or diamonds (type 1).
    std::function<tf::Node*(int rewardType, int count, bool needShowTopBar)> createCollectRewardDialog;
    // The lucky draw, named "dialog_lottery".
    std::function<tf::Node*()> createLotteryDialog;
    // The gift dialog with its prize of gold or diamonds.
    std::function<tf::Node*(bool gold, int amount, bool needShowTopBar)> createGiftDialog;
    // The purchase dialog for gold (0) or diamonds (1).
    std::function<tf::Node*(int kind)> createPurchaseDialog;

    static GameOverLinks& get();
};
