// Pictures through the real renderer: a nine-patch dialog over a scene, drawn headless with the shipped
// pictures and saved for a look; and qor_SaveToFile writing a node's picture into the writable directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/BaseDialog.h"
#include "frame/DataDecode.h"
#include "frame/QorUtils.h"
#include "game/frame/FrameFixture.h"
#include "support/PictureOf.h"
#include "support/ScopedTempDir.h"

namespace {

constexpr int kFrameW = 432;
constexpr int kFrameH = 768;

// A dialog with a caption and one button, as the game's dialogs build on the panel.
class SampleDialog : public NinePNGBaseDialog {
  public:
    TF_CREATE_FUNC(SampleDialog)
    void initView() override {
        tf::Label* caption = tf::Label::createWithTTF("Tunefrost", "fonts/arial.ttf", 48);
        caption->setTextColor(tf::Color4B(60, 60, 60, 255));
        caption->setPosition(getBgSize().width / 2, getBgSize().height * 0.65f);
        getBg()->addChild(caption);
        tf::Scale9Sprite* face = qor_CreateScale9Sprite("bg_white.9.png");
        MySprite* ok = qor_Create9ScaleMySprite(
            tf::Size(240, 90), face, [](tf::Ref*) {}, CLICK_EFFECT_SCALE, tf::Color3B(80, 190, 90));
        ok->setPosition(getBgSize().width / 2, getBgSize().height * 0.25f);
        getBg()->addChild(ok);
    }

  protected:
    SampleDialog() { setBgSize(tf::Size(560, 420)); }
};

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!tf::GLContext::canCreateHeadless()) GTEST_SKIP() << "no offscreen GL context here";
        tf::GLContextOptions options;
        options.headless = true;
        options.width = kFrameW;
        options.height = kFrameH;
        ASSERT_TRUE(m_context.create(options));
        m_renderer = std::make_unique<tf::GLRenderer>();
        ASSERT_TRUE(m_renderer->init());
        m_renderer->setFramebufferSize(kFrameW, kFrameH);
        m_harness = std::make_unique<tf::TestHarness>(tf::Size(720, 1280), tf::Size(kFrameW, kFrameH));
        m_harness->director()->setRenderer(m_renderer.get());

        tf::FileUtils* files = tf::FileUtils::getInstance();
        m_previousRoot = files->getDefaultResourceRootPath();
        files->setDefaultResourceRootPath(TF_ASSETS_DIR);
        files->setDataDecodeFun(&qor_DataDecodeFun);
        files->setEnableDataCrypto("png", static_cast<int>(TF_DATA_CRYPTO_KEY));
        files->setEnableDataCrypto("jpg", static_cast<int>(TF_DATA_CRYPTO_KEY));
        tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/game_2.plist");
    }
    void TearDown() override {
        if (!m_harness) return;
        m_harness.reset();
        tftest::clearCaches();
        tf::FileUtils::getInstance()->setDataDecodeFun(nullptr);
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(m_previousRoot);
        m_renderer.reset();
        m_context.destroy();
    }
    tf::Image readBack() {
        tf::Image image;
        EXPECT_TRUE(m_renderer->readPixels(image));
        return image;
    }
    static int brightness(uint32_t rgba) { return tftest::brightness(rgba); }

    tf::GLContext m_context;
    std::unique_ptr<tf::GLRenderer> m_renderer;
    std::unique_ptr<tf::TestHarness> m_harness;
    std::string m_previousRoot;
};

TEST_F(Pictures, NinePatchDialogOverAScene) {
    tf::Scene* scene = tf::Scene::create();
    tf::Sprite* backdrop = qor_CreateSprite("img/song_loading.jpg");
    qor_ToNodeCenter(backdrop);
    scene->addChild(backdrop, -1);
    scene->addChild(tf::LayerColor::create(tf::Color4B(40, 120, 220, 255)), -2);
    m_harness->runScene(scene);
    m_harness->step();
    const tf::Image before = readBack();

    SampleDialog* dialog = SampleDialog::create();
    scene->addChild(dialog, 101);
    m_harness->stepSeconds(0.5f);  // the pop-in is over
    const tf::Image after = readBack();
    tftest::saveShot(after, "nine_patch_dialog");

    // The mask dims what lies outside the panel; the panel's middle is white.
    const int cornerBefore = brightness(before.getPixel(20, 20));
    const int cornerAfter = brightness(after.getPixel(20, 20));
    EXPECT_LT(cornerAfter, cornerBefore * 0.6) << "mask";
    const uint32_t panel = after.getPixel(kFrameW / 2 - 100, static_cast<int>(kFrameH * 0.46f));
    EXPECT_GT(brightness(panel), 3 * 235) << std::hex << panel;
    // The cancel button sits inside the panel's top-right corner: its ring (left of its white cross) is
    // not white.
    const float scale = kFrameW / 720.0f;
    MySprite* button = dialog->getCancelBtn();
    const tf::Vec2 cancel =
        button->convertToWorldSpaceAR(tf::Vec2(-button->getContentSize().width * 0.35f, 0));
    const int cancelX = static_cast<int>(cancel.x * scale);
    const int cancelY = static_cast<int>(kFrameH - cancel.y * scale);
    EXPECT_LT(brightness(after.getPixel(cancelX, cancelY)), 3 * 235) << "cancel button";
}

TEST_F(Pictures, SaveToFileKeepsOnlyTheLatestPictureInTheWritableDirectory) {
    tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
    tf::UserDefault::destroyInstance();
    tf::testing_support::ScopedTempDir dir;
    tf::FileUtils::getInstance()->setWritablePath(dir.path());
    const std::string outside = dir.path() + "/../keep_me_" + std::to_string(::getpid()) + ".png";
    { std::ofstream(outside) << "x"; }
    tf::UserDefault::getInstance()->setStringForKey("preSaveImageFile", outside);

    tf::Scene* scene = tf::Scene::create();
    m_harness->runScene(scene);
    tf::LayerColor* node = tf::LayerColor::create(tf::Color4B(255, 0, 0, 255), 40, 30);
    scene->addChild(node);
    int saved = 0;
    qor_SaveToFile(
        node, [&saved] { ++saved; }, "first.png", false, false);
    EXPECT_EQ(saved, 1);
    const std::string first = tf::UserDefault::getInstance()->getStringForKey("preSaveImageFile");
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(outside));  // not ours to delete
    std::filesystem::remove(outside);

    qor_SaveToFile(node, "second.png", false, false, "shot_");
    const std::string second = tf::UserDefault::getInstance()->getStringForKey("preSaveImageFile");
    EXPECT_NE(second.find("shot_second.png"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(first));
    tf::Image image;
    std::vector<unsigned char> bytes = tf::FileUtils::getInstance()->getDataFromFile(second);
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image.getWidth(), 40);
    EXPECT_EQ(image.getHeight(), 30);
    EXPECT_EQ(image.getPixel(20, 15) >> 8, 0xFF0000u);
    tf::UserDefault::destroyInstance();
}

}  // namespace
