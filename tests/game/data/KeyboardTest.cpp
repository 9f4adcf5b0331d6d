// Keyboard play: the stored key codes per column and the flashing key-tip guide.
#include "PlayerFixture.h"
#include "data/SongKeyboardManager.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/TestHarness.h"

namespace {

using tftest::PlayerData;

class Keyboard : public PlayerData {
  protected:
    void TearDown() override {
        SongKeyboardManager::destroyInstance();
        PlayerData::TearDown();
    }
    SongKeyboardManager* fresh(const char* stored) {
        SongKeyboardManager::destroyInstance();
        if (stored) store()->setStringForKey("key_code", stored);
        return SongKeyboardManager::getInstance();
    }
};

TEST_F(Keyboard, StoredCodesMapKeysToColumns) {
    const struct {
        const char* stored;  // null: nothing stored
        int codes[4];
    } cases[] = {
        {nullptr, {124, 142, 127, 129}},
        {"10;;20;30;40;50", {10, 20, 30, 40}},
        {"7;8", {7, 8, 127, 129}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        SongKeyboardManager* keys = fresh(c.stored);
        for (int column = 0; column < 4; ++column) EXPECT_EQ(keys->getBlockColIndex(c.codes[column]), column);
        EXPECT_EQ(keys->getBlockColIndex(999), -1);
        EXPECT_FALSE(keys->isKeyboardModeSupport());
    }
}

TEST_F(Keyboard, TheGuideFlashesOneTipASecond) {
    // The shipped key-tip atlas.
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_BINARY_DIR "/assets");
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    GameData::getInstance()->setBlockUnitWidth(180.0f);
    GameData::getInstance()->setBlockUnitHeight(320.0f);
    tf::Node* guide = fresh(nullptr)->getKeyboardGuideInfo();
    ASSERT_NE(guide, nullptr);
    harness.runningScene()->addChild(guide);
    EXPECT_EQ(guide->getContentSize().width, 720.0f);
    ASSERT_EQ(guide->getChildrenCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        tf::Node* tip = guide->getChildren()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(tip->getPositionX(), (i + 0.5f) * 180.0f);
        EXPECT_EQ(tip->getOpacity(), 160);
        EXPECT_FLOAT_EQ(tip->getScale(), 0.6f);
    }
    tf::Node* second = guide->getChildren()[1];
    EXPECT_TRUE(tf::TestHarness::showsFrame(second, "key_tip_2_down.png"));
    harness.stepSeconds(1.15f);
    EXPECT_TRUE(tf::TestHarness::showsFrame(second, "key_tip_2.png"))
        << "its flash comes a second after the first";
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(tf::TestHarness::showsFrame(second, "key_tip_2_down.png"));
}

}  // namespace
