// The result screen's makers, filled with the real top bar and dialogs.
#include "home/ResultScreenLinks.h"

#include <new>

#include "frame/MakeNode.h"
#include "game/GameOverLinks.h"
#include "home/CollectRewardDialog.h"
#include "home/HomePageGiftDialog.h"
#include "home/LotteryDialog.h"
#include "home/PurchaseDialog.h"
#include "home/RateData.h"
#include "home/RateUsDialogC.h"
#include "home/TopBarLayer.h"
#include "level/LevelUpDialog.h"
#include "level/UnlockSongDialog.h"

namespace {}  // namespace

void installResultScreenLinks() {
    GameOverLinks& links = GameOverLinks::get();
    links.createTopBar = []() -> tf::Node* { return qor_MakeNode<TopBarLayer>(); };
    links.setLevelBadgeCallback = [](tf::Node* bar, GameOverLinks::Action action) {
        if (auto* topBar = dynamic_cast<TopBarLayer*>(bar)) topBar->setLevelRedClickCallback(action);
    };
    links.createLevelUpDialog = [](GameOverLinks::SongAction select, GameOverLinks::SenderAction dismiss,
                                   GameOverLinks::Action destroyed) -> tf::Node* {
        LevelUpDialog* dialog = qor_MakeNode<LevelUpDialog>();
        if (!dialog) return nullptr;
        dialog->setName("level");
        dialog->setSongSelectCallback(select);
        dialog->setDismissCallback(dismiss);
        dialog->setOnDestoryCallBack(destroyed);
        return dialog;
    };
    links.createUnlockSongDialog = [](SongRecordModel* song,
                                      GameOverLinks::SenderAction confirm) -> tf::Node* {
        UnlockSongDialog* dialog = UnlockSongDialog::create(song);
        if (!dialog) return nullptr;
        dialog->setConfirmCallback(confirm);
        dialog->setName("unlock");
        dialog->setNeedHide();
        return dialog;
    };
    links.createRateDialog = [](GameOverLinks::Action destroyed) -> tf::Node* {
        RateUsDialogC* dialog = create_rate_dialog(RATE_TYPE_GAME_OVER);
        if (dialog && destroyed) dialog->setOnDestoryCallBack(destroyed);
        return dialog;
    };
    links.rateShouldShow = [] { return RateUsDialogC::shouldShow(RATE_TYPE_GAME_OVER); };
    links.rateIsIgnore = [] { return RateData::getInstance()->isIgnore(); };
    links.createCollectRewardDialog = [](int type, int count, bool needShowTopBar) -> tf::Node* {
        CollectRewardDialog* dialog =
            CollectRewardDialog::create(static_cast<LOTTERY_REWARD_TYPE>(type), count);
        if (dialog) dialog->setNeedShowTopBar(needShowTopBar);
        return dialog;
    };
    links.createPurchaseDialog = [](int kind) -> tf::Node* {
        return PurchaseDialog::create(static_cast<PURCHASE_TYPE>(kind));
    };
    links.createLotteryDialog = []() -> tf::Node* {
        LotteryDialog* dialog = qor_MakeNode<LotteryDialog>();
        if (dialog) dialog->setName("dialog_lottery");
        return dialog;
    };
    links.createGiftDialog = [](bool gold, int amount, bool needShowTopBar) -> tf::Node* {
        HomePageGiftDialog* dialog = qor_MakeNode<HomePageGiftDialog>();
        if (!dialog) return nullptr;
        dialog->setNextCallBack([] {});
        if (gold) {
            dialog->setGold(amount);
        } else {
            dialog->setDiamond(amount);
        }
        dialog->setNeedShowTopBar(needShowTopBar);
        return dialog;
    };
}
