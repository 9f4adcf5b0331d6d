// Every dialog of levels, unlocks and currency drawn by the real renderer over the home scene with the
// shipped pictures and strings. Each picture is saved for a look, and the dialog's panel must change what
// the home scene showed there.

#include "data/LevelUpCredit.h"
#include "data/SignInManager.h"
#include "home/CollectRewardDialog.h"
#include "home/ConsentAcceptDialog.h"
#include "home/HomeScene.h"
#include "home/HomePageGiftDialog.h"
#include "home/LotteryBoxRewardDialog.h"
#include "home/LotteryDialog.h"
#include "home/LotteryRewardDialog.h"
#include "home/MerryChristmasDialog.h"
#include "home/SignInDialog.h"
#include "home/SongsRewardDialog.h"
#include "home/HomeScenes.h"
#include "home/PurchaseDialog.h"
#include "home/QuitGameDialog.h"
#include "home/RateUsDialog.h"
#include "home/RateUsDialogB.h"
#include "home/RateUsDialogC.h"
#include "level/LevelInfoDialog.h"
#include "level/LevelUpDialog.h"
#include "level/UnlockSongDialog.h"
#include "game/home/DialogStage.h"
#include "support/PictureOf.h"

namespace {

class DialogPicture : public tftest::PictureOf<tftest::DialogStage> {
  protected:
    // White letters in the right part of a purchase title (its word beside the currency picture): the title
    // once showed two bars there instead of a word.
    int titleLetterPixels(const tf::Image& image, PurchaseDialog* dialog) {
        tf::Node* title = dialog->getBg()->getChildByName("title");
        if (!title) return 0;
        const tf::Size s = title->getContentSize();
        int white = 0;
        for (float x = 0.35f * s.width; x < s.width; x += 2)
            for (float y = 0.2f * s.height; y < 0.8f * s.height; y += 2)
                if (brightness(pixelAt(image, title->convertToWorldSpace({x, y}))) > 720) ++white;
        return white;
    }
    // The home scene after today's sign-in, with its song list tab, and a picture of it alone.
    HomeScene* home() {
        stage();
        SignInManager::getInstance()->signIn();
        HomeScene* scene = createHomeScene();
        if (!scene) return nullptr;
        tf::Director::getInstance()->replaceScene(scene);
        frames(40);
        m_before = grab();
        return dynamic_cast<HomeScene*>(m_harness->runningScene());
    }
    // Saves the last frame as name.png and checks that the node's box looks different from the home scene.
    void shot(const std::string& name, tf::Node* panel) {
        const tf::Image after = PictureOf::shot(name);
        ASSERT_NE(panel, nullptr);
        const tf::Vec2 a = panel->convertToWorldSpace(tf::Vec2(0, 0));
        const tf::Vec2 b = panel->convertToWorldSpace(
            tf::Vec2(panel->getContentSize().width, panel->getContentSize().height));
        const float scale = static_cast<float>(kFrameW) / 720.0f;
        int checked = 0;
        int differing = 0;
        for (float x = a.x + 4; x < b.x - 4; x += 8) {
            for (float y = a.y + 4; y < b.y - 4; y += 8) {
                const int px = static_cast<int>(x * scale);
                const int py = static_cast<int>(kFrameH - 1 - y * scale);
                if (px < 0 || py < 0 || px >= kFrameW || py >= kFrameH) continue;
                ++checked;
                if (after.getPixel(px, py) != m_before.getPixel(px, py)) ++differing;
            }
        }
        ASSERT_GT(checked, 0);
        EXPECT_GT(differing, checked / 2) << name;
    }
    void add(tf::Node* dialog, const char* name = "") {
        ASSERT_NE(dialog, nullptr);
        if (*name) dialog->setName(name);
        m_harness->runningScene()->addChild(dialog, 101);
    }
    template <typename T>
    T* made() {
        auto* dialog = new T();
        EXPECT_TRUE(dialog->init());
        dialog->autorelease();
        return dialog;
    }

    tf::Image m_before;
};

TEST_F(DialogPicture, UnlockDialogOfAGoldSong) {
    ASSERT_NE(home(), nullptr);
    UnlockSongDialog* dialog = UnlockSongDialog::create(record(tftest::kGoldSong));
    add(dialog, "unlock");
    frames(40);
    shot("dialog_unlock_gold", dialog->getBg());
    EXPECT_EQ(dialog->getButtonView(), UnlockButtonView::GOLD_PRICE);
}

TEST_F(DialogPicture, UnlockDialogOfAVideoSongInTheResultScreensMode) {
    ASSERT_NE(home(), nullptr);
    UnlockSongDialog* dialog = UnlockSongDialog::create(record(tftest::kVideoSong));
    dialog->setNeedHide();
    add(dialog, "unlock");
    frames(40);
    shot("dialog_unlock_video", dialog->getBg());
}

TEST_F(DialogPicture, LevelInfoAndLevelUp) {
    creditExperience(experienceTo(2) + 60);
    ASSERT_NE(home(), nullptr);
    LevelInfoDialog* info = made<LevelInfoDialog>();
    add(info, "level");
    frames(40);
    shot("dialog_level_info", info->getBg());
    info->removeFromParent();
    frames(2);

    creditExperience(experienceTo(3) - experienceTo(2));
    LevelUpDialog* up = made<LevelUpDialog>();
    add(up, "level");
    frames(90);
    shot("dialog_level_up", up->getBg());
}

TEST_F(DialogPicture, PurchaseForms) {
    setBalances(350, 30);
    ASSERT_NE(home(), nullptr);
    PurchaseDialog* gold = PurchaseDialog::create(PURCHASE_GOLD);
    add(gold, "purchase_gold");
    frames(40);
    shot("dialog_purchase_gold", gold->getBg());
    EXPECT_GT(titleLetterPixels(grab(), gold), 60);
    gold->removeFromParent();
    PurchaseDialog* diamond = PurchaseDialog::create(PURCHASE_DIAMOND);
    add(diamond, "purchase_diamond");
    frames(40);
    shot("dialog_purchase_diamond", diamond->getBg());
    EXPECT_GT(titleLetterPixels(grab(), diamond), 60);
}

TEST_F(DialogPicture, CollectFlightMidWay) {
    ASSERT_NE(home(), nullptr);
    CollectRewardDialog* dialog = CollectRewardDialog::create(LOTTERY_REWARD_GOLD, 100);
    add(dialog, "dialog_lottery");
    frames(45);
    PictureOf::shot("dialog_collect");
    EXPECT_EQ(dialog->getParent(), m_harness->runningScene());
}

TEST_F(DialogPicture, RatePrompts) {
    ASSERT_NE(home(), nullptr);
    RateUsDialogC* rate = create_rate_dialog(RATE_TYPE_GAME_OVER);
    add(rate);
    frames(30);
    rate->onConfirmClick(rate->getStar(4));
    frames(20);
    shot("dialog_rate", rate->getPanel());
    rate->removeFromParent();

    RateUsDialog* older = made<RateUsDialog>();
    add(older);
    frames(30);
    shot("dialog_rate_older_a", older->getBg());
    older->removeFromParent();

    RateUsDialogB* second = made<RateUsDialogB>();
    add(second);
    frames(30);
    shot("dialog_rate_older_b", second->getBg());
}

TEST_F(DialogPicture, QuitFromTheBackKey) {
    HomeScene* scene = home();
    ASSERT_NE(scene, nullptr);
    m_harness->pressKey(tf::KeyCode::KEY_BACK);
    frames(30);
    auto* quit = dynamic_cast<QuitGameDialog*>(scene->getChildByName("quit"));
    ASSERT_NE(quit, nullptr);
    shot("dialog_quit", quit->getBg());
}

TEST_F(DialogPicture, GiftOpeningAndItsDoublingOffer) {
    ASSERT_NE(home(), nullptr);
    auto* opening = made<HomePageGiftDialog>();
    opening->setDiamond(5);
    opening->setGold(120);
    add(opening, "dialog_lottery");
    frames(50);
    PictureOf::shot("dialog_gift_opening");
    ASSERT_NE(opening->getChildByName("gift_ani"), nullptr);
    frames(80);
    shot("dialog_gift_icons", opening->getGoldIcon());
    opening->removeFromParent();
    frames(2);

    auto* offer = made<HomePageGiftDialog>();
    offer->setDiamond(5);
    offer->setIsVideoDoubleReward(true);
    add(offer, "dialog_lottery");
    frames(160);
    ASSERT_NE(offer->getDoubleButton(), nullptr);
    EXPECT_TRUE(offer->getDoubleButton()->isVisible());
    shot("dialog_gift_double", offer->getDoubleButton());
}

TEST_F(DialogPicture, SignInCardAndItsBox) {
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", 4);
    SignInManager::destroyInstance();
    ASSERT_NE(home(), nullptr);
    // home() signed in today; the card is drawn for the fifth day of the cycle all the same.
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", 4);
    SignInManager::destroyInstance();
    auto* card = made<SignInCDialog>();
    add(card, "signin");
    frames(40);
    shot("dialog_signin", card->getBg());
    ASSERT_TRUE(m_harness->tapNode(card->getReceiveButton()));
    LotteryBoxRewardDialog* box = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (box = m_harness->findByType<LotteryBoxRewardDialog>(card)) != nullptr; }, 60 * 2));
    frames(30);
    PictureOf::shot("dialog_signin_box");
}

TEST_F(DialogPicture, LotteryBoardAndItsPrize) {
    ASSERT_NE(home(), nullptr);
    auto* lottery = made<LotteryDialog>();
    lottery->setIsFirstLottery(true);
    add(lottery, "dialog_lottery");
    frames(40);
    shot("dialog_lottery", lottery->getBg());
    ASSERT_TRUE(m_harness->tapNode(lottery->getFreeButton()));
    ASSERT_TRUE(waitUntil([&] { return lottery->isStopped(); }, 60 * 5));
    frames(30);
    shot("dialog_lottery_prize", lottery->getPrizeSprite());
}

TEST_F(DialogPicture, RewardOfDiamondsAndSongs) {
    ASSERT_NE(home(), nullptr);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    LotteryRewardDialog* reward = LotteryRewardDialog::create(
        LOTTERY_REWARD_DIAMOND, 8, tf::Vec2(win.width / 2, win.height * 0.54f), true);
    add(reward, "dialog_lottery");
    ASSERT_TRUE(waitUntil([&] { return reward->getRewardSprite() != nullptr; }, 60 * 3));
    frames(30);
    shot("dialog_lottery_reward", reward->getRewardSprite());
    reward->removeFromParent();
    frames(2);

    SongsRewardDialog* songs =
        SongsRewardDialog::create({record(tftest::kGoldSong), record(tftest::kDiamondSong)});
    add(songs, "dialog_lottery");
    frames(40);
    shot("dialog_songs_reward", songs->getPanel());
}

TEST_F(DialogPicture, SeasonalOfferBeforeAndAfterItsVideo) {
    ASSERT_NE(home(), nullptr);
    MerryChristmasDialog* offer = MerryChristmasDialog::create();
    add(offer, "MerryChrismasLayer");
    frames(40);
    shot("dialog_merrychristmas", offer->getPanel());
    offer->onVideoViewed();
    frames(30);
    shot("dialog_merrychristmas_owned", offer->getGotIcon());
}

TEST_F(DialogPicture, ConsentAndTheVerticalSignInCard) {
    ASSERT_NE(home(), nullptr);
    auto* consent = made<ConsentAcceptDialog>();
    add(consent, "consent");
    frames(40);
    shot("dialog_consent", consent->getPanel());
    consent->removeFromParent();
    frames(2);
    // The fifth day of the cycle: two boxes opened, today's box on the card.
    tf::UserDefault::getInstance()->setIntegerForKey("login_days", 4);
    SignInManager::destroyInstance();
    auto* card = made<SignInBDialog>();
    add(card, "signin");
    frames(40);
    shot("dialog_signin_b", card->getBg());
}

}  // namespace
