// The quit dialog as the home scene opens it from the back key: its question and buttons, yes ends the
// program once, no closes it and hides the banner, and taps beside the buttons reach nothing below.
#include "HomeFixture.h"
#include "frame/MultiLanguageManager.h"
#include "home/QuitGameDialog.h"
#include "shop/ShopStore.h"

namespace {

using tftest::HomeTest;

class QuitDialog : public HomeTest {
  protected:
    QuitGameDialog* openFromBackKey() {
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
        SignInManager::getInstance()->signIn();
        HomeScene* home = runHome();
        if (!home) return nullptr;
        m_harness->pressKey(tf::KeyCode::KEY_BACK);
        frames(20);  // past the pop-in
        auto* quit = dynamic_cast<QuitGameDialog*>(home->getChildByName("quit"));
        if (quit) {
            EXPECT_EQ(quit->getLocalZOrder(), 1001);
        }
        return quit;
    }
};

TEST_F(QuitDialog, AsksWithYesAndNo) {
    QuitGameDialog* quit = openFromBackKey();
    ASSERT_NE(quit, nullptr);
    EXPECT_NE(m_harness->findLabelWithText("Quit the game?", quit), nullptr);
    EXPECT_NE(m_harness->findLabelWithText("Quit", quit->getYesButton()), nullptr);
    EXPECT_NE(m_harness->findLabelWithText("Cancel", quit->getNoButton()), nullptr);
    EXPECT_TRUE(m_host->ads().isBannerVisible());
}

TEST_F(QuitDialog, YesEndsTheProgramOnceEvenWhenTappedTwice) {
    QuitGameDialog* quit = openFromBackKey();
    ASSERT_NE(quit, nullptr);
    int confirms = 0;
    quit->setConfirmCallback([&confirms](tf::Ref*) {
        ++confirms;
        tf::Director::getInstance()->end();
    });
    tf::RefPtr<MySprite> yes(quit->getYesButton());
    m_harness->tapNode(yes.get());
    m_harness->tapNode(yes.get());
    frames(10);
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(tf::Director::getInstance()->isEnded());
}

TEST_F(QuitDialog, TheHomeScenesConfirmEndsTheDirector) {
    QuitGameDialog* quit = openFromBackKey();
    ASSERT_NE(quit, nullptr);
    m_harness->tapNode(quit->getYesButton());
    frames(10);
    EXPECT_TRUE(tf::Director::getInstance()->isEnded());
}

TEST_F(QuitDialog, NoClosesItAndHidesTheBanner) {
    QuitGameDialog* quit = openFromBackKey();
    ASSERT_NE(quit, nullptr);
    HomeScene* home = dynamic_cast<HomeScene*>(m_harness->runningScene());
    m_harness->tapNode(quit->getNoButton());
    frames(10);
    EXPECT_EQ(home->getChildByName("quit"), nullptr);
    EXPECT_FALSE(m_host->ads().isBannerVisible());
    EXPECT_FALSE(tf::Director::getInstance()->isEnded());
}

TEST_F(QuitDialog, TapsBesideTheButtonsReachNothingBelow) {
    QuitGameDialog* quit = openFromBackKey();
    ASSERT_NE(quit, nullptr);
    HomeScene* home = dynamic_cast<HomeScene*>(m_harness->runningScene());
    TabUiControl* bar = home->getTabBar();
    ASSERT_NE(bar, nullptr);
    // The shop tab under the dialog's mask does not switch.
    m_harness->tap(tabPoint(bar, 0));
    frames(30);
    EXPECT_NE(home->getChildByName("quit"), nullptr);
    EXPECT_EQ(bar->getActiveIndex(), 1);
    EXPECT_FALSE(home->getShopStore()->getIsViewBuilt());
}

}  // namespace
