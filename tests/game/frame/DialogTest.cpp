// The dialog bases: layout, callbacks that run once before the dialog leaves, touch blocking, closing on a
// tap outside the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/testing/TestHarness.h"
#include "frame/BaseDialog.h"
#include "frame/CSceneEx.h"
#include "game/frame/FrameFixture.h"

namespace {

using tf::Vec2;

class Dialogs : public tftest::SceneTest {
  protected:
    void SetUp() override {
        tftest::SceneTest::SetUp();
        tftest::addFrame("mask.9.png", 8, 8);
        tftest::addFrame("bg_white.9.png", 60, 60);
        tftest::addFrame("dialog_cancel.png", 60, 60);
    }

    NinePNGBaseDialog* openNine(const tf::Size& size) {
        NinePNGBaseDialog* dialog = NinePNGBaseDialog::create();
        dialog->setBgSize(size);
        dialog->setDismissCallback([this](tf::Ref* sender) { record("dismiss", sender); });
        m_scene->addChild(dialog, 101, "dialog");
        m_harness.step();
        return dialog;
    }
    void record(const std::string& what, tf::Ref* sender) {
        m_calls.push_back(what);
        m_senders.push_back(sender);
    }
    // The centre of the cancel button in the scene.
    Vec2 cancelCentre(MySprite* cancel) { return cancel->convertToWorldSpace(Vec2(30, 30)); }
    bool dialogShown() const { return m_scene->getChildByName("dialog") != nullptr; }

    std::vector<std::string> m_calls;
    std::vector<tf::Ref*> m_senders;
};

TEST_F(Dialogs, NinePatchLayoutAndCancel) {
    NinePNGBaseDialog* dialog = openNine(tf::Size(400, 300));
    ASSERT_NE(dialog->getMask(), nullptr);
    EXPECT_EQ(dialog->getMask()->getLocalZOrder(), -1);
    EXPECT_EQ(dialog->getMask()->getOpacity(), 160);
    EXPECT_EQ(dialog->getMask()->getContentSize(), tf::Size(720, 1280));
    ASSERT_NE(dialog->getBg(), nullptr);
    EXPECT_EQ(dialog->getBg()->getPosition(), Vec2(360, 1280 * 0.54f));
    EXPECT_EQ(dialog->getWhiteBg()->getContentSize(), tf::Size(400, 300));
    MySprite* cancel = dialog->getCancelBtn();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->getPosition(), Vec2(400 - 30 - 10, 300 - 30 - 10));
    EXPECT_TRUE(cancel->getIsOnlyOnceClick());

    m_harness.stepSeconds(0.3f);  // the pop-in is over
    EXPECT_FLOAT_EQ(dialog->getBg()->getScale(), 1.0f);
    tf::RefPtr<NinePNGBaseDialog> keep(dialog);
    m_harness.tap(cancelCentre(cancel));
    m_harness.step(2);
    EXPECT_EQ(m_calls, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(m_senders.front(), dialog);
    EXPECT_FALSE(dialogShown());
    dialog->onCancelClick(nullptr);  // a second close does nothing
    EXPECT_EQ(m_calls.size(), 1u);
}

TEST_F(Dialogs, ConfirmWithAndWithoutACallback) {
    tf::RefPtr<NinePNGBaseDialog> dialog(openNine(tf::Size(400, 300)));
    dialog->onConfirmClick(nullptr);
    EXPECT_TRUE(dialogShown());  // no confirm callback: it stays
    dialog->setConfirmCallback([this](tf::Ref* sender) { record("confirm", sender); });
    dialog->onConfirmClick(nullptr);
    dialog->onConfirmClick(nullptr);
    EXPECT_EQ(m_calls, std::vector<std::string>{"confirm"});
    EXPECT_FALSE(dialogShown());

    BaseDialog* plain = BaseDialog::create();
    m_scene->addChild(plain, 101, "dialog");
    m_harness.step();
    plain->onConfirmClick(nullptr);  // the picture dialog closes even without one
    EXPECT_FALSE(dialogShown());
}

TEST_F(Dialogs, BlocksEveryTouchBelow) {
    tftest::FloorProbe floor(m_scene);
    for (const tf::Size& size : {tf::Size(400, 300), tf::Size(0, 0)}) {
        NinePNGBaseDialog* dialog = openNine(size);
        m_harness.tap(Vec2(20, 20));
        m_harness.tap(Vec2(360, 690));
        EXPECT_EQ(floor.touches(), 0);
        EXPECT_TRUE(dialogShown());
        dialog->removeFromParent();
    }
    NinePNGBaseDialog* empty = openNine(tf::Size(0, 0));
    EXPECT_EQ(empty->getBg(), nullptr);
    EXPECT_EQ(empty->getCancelBtn(), nullptr);
}

TEST_F(Dialogs, NoCancelButtonWithoutItsPicture) {
    NinePNGBaseDialog* dialog = NinePNGBaseDialog::create();
    dialog->setBgSize(tf::Size(400, 300));
    dialog->setCancelPNG("");
    dialog->setIsWhiteBg(false);
    m_scene->addChild(dialog, 101, "dialog");
    m_harness.step();
    EXPECT_EQ(dialog->getCancelBtn(), nullptr);
    EXPECT_EQ(dialog->getWhiteBg(), nullptr);
    EXPECT_NE(dialog->getBg(), nullptr);
}

TEST_F(Dialogs, TapOutsideThePanelClosesAfterSetBgClickExit) {
    NinePNGBaseDialog* dialog = openNine(tf::Size(400, 300));
    dialog->setBgClickExit();
    m_harness.tap(Vec2(360, 691));  // on the panel's empty area
    m_harness.step(3);
    EXPECT_TRUE(m_calls.empty());
    m_harness.tap(Vec2(30, 30));  // outside
    EXPECT_TRUE(dialogShown());   // closes 0.01 s later
    m_harness.step(2);
    EXPECT_EQ(m_calls, std::vector<std::string>{"dismiss"});
    EXPECT_FALSE(dialogShown());
}

TEST_F(Dialogs, ACallbackThatEndsTheSceneOrRemovesTheParent) {
    struct Case {
        const char* what;
        bool removeParent;
    };
    for (const Case& c : {Case{"replaces the scene", false}, Case{"removes the dialog's parent", true}}) {
        tf::Layer* holder = tf::Layer::create();
        m_scene->addChild(holder);
        NinePNGBaseDialog* dialog = NinePNGBaseDialog::create();
        dialog->setBgSize(tf::Size(400, 300));
        int runs = 0;
        dialog->setDismissCallback([&runs, holder, &c, this](tf::Ref*) {
            ++runs;
            if (c.removeParent) {
                holder->removeFromParent();
            } else {
                m_harness.director()->replaceScene(CSceneEx::create());
            }
        });
        holder->addChild(dialog, 101);
        m_harness.step();
        m_harness.tap(cancelCentre(dialog->getCancelBtn()));
        m_harness.step(3);
        EXPECT_EQ(runs, 1) << c.what;
        if (!c.removeParent) {
            EXPECT_NE(m_harness.runningScene(), m_scene);
            m_scene = tf::Scene::create();
            m_harness.runScene(m_scene);
        }
    }
}

TEST_F(Dialogs, PictureDialogLayout) {
    tftest::addFrame("title.png", 200, 50);
    BaseDialog* dialog = BaseDialog::create();  // "img/dialog_bg.png" is missing here
    tf::Sprite* title = tf::Sprite::createWithSpriteFrameName("title.png");
    tf::Label* label = tf::Label::create();
    dialog->setTitle(title);
    dialog->setTitleLabelTTF(label);
    int confirms = 0;
    tftest::addFrame("confirm.png", 100, 40);
    tf::Button* confirm = tf::Button::create("confirm.png");
    ASSERT_NE(confirm, nullptr);
    dialog->setConfirmBtn(confirm);
    dialog->setConfirmCallback([&confirms](tf::Ref*) { ++confirms; });
    m_scene->addChild(dialog, 101, "dialog");
    m_harness.step();

    EXPECT_EQ(dialog->getLayoutSize(), tf::Size(714, 411));
    EXPECT_FLOAT_EQ(dialog->getBg()->getPositionY(), 1280 * 0.54f - 205);
    EXPECT_EQ(dialog->getBg()->getOpacity(), 0);
    EXPECT_EQ(title->getParent(), dialog->getBg());  // the picture wins over the label
    EXPECT_EQ(title->getPosition(), Vec2(357, 411 * 0.7f));
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(dialog->getCancelBtn()->getPosition(), Vec2(714 - 30 - 10, 411 - 30 - 10));
    EXPECT_EQ(confirm->getPosition(), Vec2(357, 411 * 0.1f));
    bool band = false;
    for (tf::Node* child : dialog->getBg()->getChildren()) {
        if (child->getPosition() == Vec2(0, 205)) band = true;
    }
    EXPECT_TRUE(band);

    m_harness.stepSeconds(0.3f);
    m_harness.tap(confirm->convertToWorldSpace(Vec2(50, 20)));
    m_harness.step(2);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(dialogShown());
}

// The title, title label and confirm button are set a frame before the dialog enters, so nothing but the
// dialog holds them once the frame's autorelease pool has drained.
TEST_F(Dialogs, PartsSetFramesBeforeEnteringAreKeptByTheDialog) {
    tftest::addFrame("title.png", 200, 50);
    tftest::addFrame("confirm.png", 100, 40);
    tf::RefPtr<BaseDialog> dialog(BaseDialog::create());
    tf::RefPtr<tf::Sprite> title(tf::Sprite::createWithSpriteFrameName("title.png"));
    tf::RefPtr<tf::Label> label(tf::Label::create());
    tf::RefPtr<tf::Button> confirm(tf::Button::create("confirm.png"));
    ASSERT_TRUE(title && label && confirm);
    dialog->setTitle(title.get());
    dialog->setTitleLabelTTF(label.get());
    dialog->setConfirmBtn(confirm.get());
    int confirms = 0;
    dialog->setConfirmCallback([&confirms](tf::Ref*) { ++confirms; });
    m_harness.step(2);

    // Ours and the dialog's: with only ours, dropping it would leave the dialog reading freed nodes.
    const tf::Ref* parts[] = {title.get(), label.get(), confirm.get()};
    for (const tf::Ref* part : parts) ASSERT_EQ(part->getReferenceCount(), 2u);
    tf::Sprite* titleSeen = title.get();
    tf::Button* confirmSeen = confirm.get();
    title.reset();
    label.reset();
    confirm.reset();
    EXPECT_EQ(dialog->getTitle(), titleSeen);

    m_scene->addChild(dialog.get(), 101, "dialog");
    m_harness.step();
    EXPECT_EQ(titleSeen->getParent(), dialog->getBg());
    EXPECT_EQ(confirmSeen->getParent(), dialog->getBg());
    m_harness.stepSeconds(0.3f);
    m_harness.tap(confirmSeen->convertToWorldSpace(Vec2(50, 20)));
    m_harness.step(2);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(dialogShown());

    // Replacing a part lets go of the old one.
    tf::RefPtr<tf::Label> first(tf::Label::create());
    dialog->setTitleLabelTTF(first.get());
    dialog->setTitleLabelTTF(nullptr);
    m_harness.step();
    EXPECT_EQ(first->getReferenceCount(), 1u);
}

TEST_F(Dialogs, FadeInOfThePanelsElements) {
    NinePNGBaseDialog* dialog = openNine(tf::Size(400, 300));
    dialog->allElementsFadeIn();
    EXPECT_EQ(dialog->getCancelBtn()->getOpacity(), 170);
    EXPECT_EQ(dialog->getWhiteBg()->getOpacity(), 170);
    m_harness.stepSeconds(0.2f);
    EXPECT_EQ(dialog->getCancelBtn()->getOpacity(), 255);
}

}  // namespace
