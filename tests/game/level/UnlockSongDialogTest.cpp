// The unlock dialog: what its button shows for each kind of song, what a tap does with each balance, in the
// result screen's mode and not, the purchase dialog it opens when currency is short, the discount price, the
// arrows and the preview.
#include "data/LevelUpCredit.h"
#include "home/PurchaseDialog.h"
#include "level/UnlockSongDialog.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::DialogStage;

// How a song stands before the dialog opens.
struct SongState {
    bool unlocked = false;
    int bestScore = 0;
    int level = 1;
};

class UnlockDialog : public DialogStage {
  protected:
    SongRecordModel* prepare(int id, const SongState& state) {
        if (state.level > 1) creditExperience(experienceTo(state.level));
        SongRecordModel* song = record(id);
        song->setIsUnlcoked(state.unlocked);
        song->setBestScore(state.bestScore);
        return song;
    }
    UnlockSongDialog* open(SongRecordModel* song, bool needHide, bool withCallback) {
        stage();
        UnlockSongDialog* dialog = UnlockSongDialog::create(song);
        EXPECT_NE(dialog, nullptr);
        if (needHide) dialog->setNeedHide();
        if (withCallback) {
            dialog->setConfirmCallback([this](tf::Ref* sender) {
                EXPECT_NE(dynamic_cast<UnlockSongDialog*>(sender), nullptr);
                ++m_confirms;
            });
        }
        dialog->setName(UnlockSongDialog::kName);
        scene()->addChild(dialog, UnlockSongDialog::kZOrder);
        frames(1);
        return dialog;
    }
    bool isOpen(const char* name) { return scene()->getChildByName(name) != nullptr; }
    int m_confirms = 0;
};

TEST_F(UnlockDialog, ButtonShowsWhatPlayingTakes) {
    using V = UnlockButtonView;
    struct Case {
        const char* what;
        int id;
        SongState state;
        bool needHide;
        V view;
    };
    const Case cases[] = {
        {"free", tftest::kFreeSong, {}, false, V::PLAY},
        {"gold, locked", tftest::kGoldSong, {}, false, V::GOLD_PRICE},
        {"gold, unlocked", tftest::kGoldSong, {true}, false, V::PLAY},
        {"gold with a best score", tftest::kGoldSong, {false, 10}, false, V::PLAY},
        {"diamonds, locked", tftest::kDiamondSong, {}, false, V::DIAMOND_PRICE},
        {"video, locked (playable for gold)", tftest::kVideoSong, {}, false, V::VIDEO},
        {"video, unlocked", tftest::kVideoSong, {true}, false, V::PLAY},
        {"level 2 song at level 1", tftest::kLevelSong2, {}, false, V::LEVEL_REQUIREMENT},
        {"level 2 song at level 2", tftest::kLevelSong2, {false, 0, 2}, false, V::PLAY},
        {"level reward song, locked", tftest::kRewardSong, {}, false, V::VIDEO},
        {"level reward song, unlocked", tftest::kRewardSong, {true}, false, V::PLAY},
        {"result screen: locked gold song offers the video", tftest::kGoldSong, {}, true, V::VIDEO},
        {"result screen: locked diamond song offers the video",
         tftest::kDiamondSong,
         {false, 10},
         true,
         V::VIDEO},
        {"result screen: unlocked gold song plays", tftest::kGoldSong, {true}, true, V::PLAY},
        {"result screen: level song keeps its requirement",
         tftest::kLevelSong2,
         {},
         true,
         V::LEVEL_REQUIREMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPlayer();
        SongRecordModel* song = prepare(c.id, c.state);
        EXPECT_EQ(unlockButtonView(*song, c.needHide), c.view);
    }
    // The dialog shows it: the disabled level button, the price on a gold button.
    UnlockSongDialog* dialog = open(prepare(tftest::kLevelSong2, {}), false, true);
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled());
    EXPECT_NE(m_harness->findLabelWithText("Unlocks at level 2", dialog), nullptr);
}

TEST_F(UnlockDialog, ConfirmOutcomeByBalanceAndMode) {
    struct Case {
        const char* what;
        int id;
        SongState state;
        int gold, diamonds;
        bool needHide, withCallback;
        int confirms;
        bool stays;
        const char* purchase;  // the purchase dialog that opens, or null
    };
    const Case cases[] = {
        {"gold song, exactly the price", tftest::kGoldSong, {}, 50, 0, false, true, 1, false, nullptr},
        {"gold song, one short", tftest::kGoldSong, {}, 49, 0, false, true, 0, true, "purchase_gold"},
        {"diamond song, exactly the price", tftest::kDiamondSong, {}, 0, 20, false, true, 1, false, nullptr},
        {"diamond song, one short",
         tftest::kDiamondSong,
         {},
         0,
         19,
         false,
         true,
         0,
         true,
         "purchase_diamond"},
        {"video song hands over and stays", tftest::kVideoSong, {}, 0, 0, false, true, 1, true, nullptr},
        {"reward song hands over and stays", tftest::kRewardSong, {}, 0, 0, false, true, 1, true, nullptr},
        {"unlocked gold song plays", tftest::kGoldSong, {true}, 0, 0, false, true, 1, false, nullptr},
        {"level song reached plays",
         tftest::kLevelSong2,
         {false, 0, 2},
         0,
         0,
         false,
         true,
         1,
         false,
         nullptr},
        {"short without a callback just closes",
         tftest::kGoldSong,
         {},
         0,
         0,
         false,
         false,
         0,
         false,
         nullptr},
        {"result screen: short gold song still hands over",
         tftest::kGoldSong,
         {},
         0,
         0,
         true,
         true,
         1,
         false,
         nullptr},
        {"result screen: video song closes", tftest::kVideoSong, {}, 0, 0, true, true, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshPlayer();
        m_confirms = 0;
        SongRecordModel* song = prepare(c.id, c.state);
        setBalances(c.gold, c.diamonds);
        UnlockSongDialog* dialog = open(song, c.needHide, c.withCallback);
        ASSERT_TRUE(m_harness->tapNode(dialog->getConfirmButton()));
        frames(2);
        EXPECT_EQ(m_confirms, c.confirms);
        EXPECT_EQ(isOpen(UnlockSongDialog::kName), c.stays);
        EXPECT_EQ(isOpen("purchase_gold"), c.purchase && std::string(c.purchase) == "purchase_gold");
        EXPECT_EQ(isOpen("purchase_diamond"), c.purchase && std::string(c.purchase) == "purchase_diamond");
        // The dialog spends nothing itself.
        EXPECT_EQ(gold(), c.gold);
        EXPECT_EQ(diamonds(), c.diamonds);
    }
}

TEST_F(UnlockDialog, LevelSongAboveTheLevelDoesNothing) {
    UnlockSongDialog* dialog = open(prepare(tftest::kLevelSong3, {false, 0, 2}), false, true);
    dialog->onConfirmClick(dialog->getConfirmButton());
    frames(2);
    EXPECT_EQ(m_confirms, 0);
    EXPECT_TRUE(isOpen(UnlockSongDialog::kName));
}

TEST_F(UnlockDialog, VideoHandOverHidesTheBannerAndPurchaseDismissalShowsItAgain) {
    UnlockSongDialog* dialog = open(prepare(tftest::kVideoSong, {}), false, true);
    EXPECT_TRUE(m_host->ads().isBannerVisible());
    m_harness->tapNode(dialog->getConfirmButton());
    frames(2);
    EXPECT_FALSE(m_host->ads().isBannerVisible());

    freshPlayer();
    setBalances(0, 0);
    dialog = open(prepare(tftest::kGoldSong, {}), false, true);
    m_harness->tapNode(dialog->getConfirmButton());
    frames(2);
    auto* purchase = dynamic_cast<PurchaseDialog*>(scene()->getChildByName("purchase_gold"));
    ASSERT_NE(purchase, nullptr);
    frames(30);
    m_harness->tapNode(m_harness->findByName("close", purchase));
    frames(2);
    EXPECT_FALSE(isOpen("purchase_gold"));
    EXPECT_TRUE(isOpen(UnlockSongDialog::kName));
    EXPECT_TRUE(m_host->ads().isBannerVisible());
}

TEST_F(UnlockDialog, DiscountSongShowsAndChecksTheDiscountPrice) {
    GameData::getInstance()->setDiscountSongId(tftest::kGoldSong);
    GameData::getInstance()->setDiscountSongValue(30);
    setBalances(30, 0);
    UnlockSongDialog* dialog = open(prepare(tftest::kGoldSong, {}), false, true);
    EXPECT_EQ(dialog->getPrice(), 30);
    EXPECT_NE(m_harness->findLabelWithText("30", dialog), nullptr);
    m_harness->tapNode(dialog->getConfirmButton());
    frames(2);
    EXPECT_EQ(m_confirms, 1);
    EXPECT_FALSE(isOpen("purchase_gold"));
}

TEST_F(UnlockDialog, ArrowsWrapAndPassOverALockedRewardSong) {
    UnlockSongDialog* dialog = open(record(tftest::kLevelSong3b), false, true);
    // Forward from the last ordinary song: the locked reward song is passed over, then the list wraps.
    m_harness->tapNode(dialog->getNextArrow());
    frames(2);
    EXPECT_EQ(dialog->getRecord()->getID(), tftest::kFreeSong);
    SongRecordModel* first = record(tftest::kFreeSong);
    EXPECT_NE(
        m_harness->findLabelWithText(std::to_string(first->getIndex()) + ". " + first->getTitle(), dialog),
        nullptr);
    EXPECT_EQ(dialog->getButtonView(), UnlockButtonView::PLAY);
    m_harness->tapNode(dialog->getLastArrow());
    frames(2);
    EXPECT_EQ(dialog->getRecord()->getID(), tftest::kLevelSong3b);
    m_harness->tapNode(dialog->getNextArrow());
    frames(2);
    m_harness->tapNode(dialog->getNextArrow());
    frames(2);
    EXPECT_EQ(dialog->getRecord()->getID(), tftest::kGoldSong);
    EXPECT_EQ(dialog->getButtonView(), UnlockButtonView::GOLD_PRICE);
    EXPECT_TRUE(SongManager::getInstance()->getIsInListen());
}

TEST_F(UnlockDialog, ResultScreenModeHidesTheArrows) {
    UnlockSongDialog* dialog = open(record(tftest::kGoldSong), true, true);
    EXPECT_FALSE(dialog->getLastArrow()->isVisible());
    EXPECT_FALSE(dialog->getNextArrow()->isVisible());
    dialog = open(record(tftest::kGoldSong), false, true);
    EXPECT_TRUE(dialog->getNextArrow()->isVisible());
}

TEST_F(UnlockDialog, PreviewRunsWhileOpenAndTheBannerFollowsTheDialog) {
    UnlockSongDialog* dialog = open(record(tftest::kFreeSong), false, true);
    EXPECT_TRUE(SongManager::getInstance()->getIsInListen());
    EXPECT_TRUE(m_host->ads().isBannerVisible());
    m_harness->tapNode(m_harness->findByName("cancel", dialog));
    frames(2);
    EXPECT_FALSE(isOpen(UnlockSongDialog::kName));
    EXPECT_FALSE(SongManager::getInstance()->getIsInListen());
    EXPECT_FALSE(m_host->ads().isBannerVisible());
}

TEST_F(UnlockDialog, ATallBannerLiftsThePanel) {
    m_settings.bannerHeight = 500;
    UnlockSongDialog* dialog = open(record(tftest::kFreeSong), false, true);
    const float h = dialog->getLayoutSize().height;
    const float unmoved = 1280 * 0.54f;
    ASSERT_GT(500, unmoved - h / 2);
    EXPECT_FLOAT_EQ(dialog->getBg()->getPositionY(), unmoved + 500 - (unmoved - h / 2) + 10);
}

TEST_F(UnlockDialog, WithoutARecordOnlyThePanelShows) {
    UnlockSongDialog* dialog = open(nullptr, false, true);
    EXPECT_EQ(dialog->getConfirmButton(), nullptr);
    EXPECT_FALSE(SongManager::getInstance()->getIsInListen());
    EXPECT_NE(m_harness->findByName("cancel", dialog), nullptr);
}

}  // namespace
