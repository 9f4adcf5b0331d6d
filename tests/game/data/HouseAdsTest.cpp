// The house-ad list: at most three ads, skipped entries, the optional second banner.
#include "PlayerFixture.h"
#include "support/LogCapture.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/testing/TestHarness.h"
#include "frame/AdsViewManager.h"
#include "frame/DataDecode.h"
#include "frame/HouseAdViews.h"

namespace {

using tftest::PlayerData;

std::string ad(const std::string& id, const std::string& extra = "") {
    return R"({"android_id":")" + id + R"(","name":"App )" + id +
           R"(","banner_img":"b.png","event_banner_show":"bs","event_banner_open":"bo",)"
           R"("full_img":"f.png","event_full_show":"fs","event_full_open":"fo")" +
           extra + "}";
}

class HouseAds : public PlayerData {
  protected:
    void TearDown() override {
        AdsViewManager::destroyInstance();
        tftest::dropPictureCaches();
        PlayerData::TearDown();
    }
    // The shipped pictures, read through the decode hook as the game reads them.
    void useShippedPictures() {
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_BINARY_DIR "/assets");
        qor_InstallDataDecode();
    }
    AdsViewManager* load(const std::string& json) {
        AdsViewManager::destroyInstance();
        m_assets.write("data/ads_list.json", json);
        return AdsViewManager::getInstance();
    }
};

TEST_F(HouseAds, ListsKeepAtMostThreeReadingTurns) {
    const struct {
        std::string json;
        int count;
        const char* first;
        bool warned = false;
    } cases[] = {
        {"[" + ad("a") + "," + ad("b") + "," + ad("c") + "," + ad("d") + "," + ad("e") + "]", 3, "a"},
        {"[" + ad("") + "," + ad("b") + "," + ad("c") + "," + ad("d") + "]", 2, "b"},
        {"[]", 0, nullptr},
        {"{\"not\":\"a list\"}", 0, nullptr, true},
        {"[1, " + ad("b") + "]", 1, "b"},
        // An ad lacking a member every ad carries is skipped; its turn is used up.
        {std::string("[") + R"({"android_id":"x","name":"X","banner_img":"b.png"})" + "," + ad("b") + "]", 1,
         "b"},
        {std::string("[") +
             R"({"android_id":"a","name":"A","banner_img":"b.png","event_banner_show":"bs",)"
             R"("event_banner_open":"bo","full_img":7,"event_full_show":"fs","event_full_open":"fo"})" +
             "," + ad("b") + "," + ad("c") + "," + ad("d") + "]",
         2, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        tf::testing_support::LogCapture log;
        AdsViewManager* ads = load(c.json);
        EXPECT_EQ(ads->getAdsCount(), c.count);
        // An empty list is a build without house ads, not a fault to log.
        EXPECT_EQ(log.contains("there are no house ads"), c.warned);
        if (c.first) {
            ASSERT_NE(ads->getNextFullAds(), nullptr);
            EXPECT_EQ(ads->getNextFullAds()->getAppId(), c.first);
        } else {
            EXPECT_EQ(ads->getNextBannerAds(), nullptr);
        }
    }
}

TEST_F(HouseAds, OptionalMembersAndLookups) {
    store()->setIntegerForKey("banner_index", 2);
    AdsViewManager* ads = load(
        "[" + ad("a", R"(,"banner2_img":"b2.png","event_banner2_show":"s2","portrait":"yes")") + "," +
        ad("b",
           R"(,"banner2_img":"x.png","event_banner2_show":"y","event_banner2_open":"z","portrait":true)") +
        "]");
    AdsViewModel* a = ads->getAdsById("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getBanner2Img(), "") << "the second banner needs all three members";
    EXPECT_FALSE(a->getIsPortrait());
    AdsViewModel* b = ads->getAdsByName("App b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBanner2EventOpen(), "z");
    EXPECT_TRUE(b->getIsPortrait());
    EXPECT_EQ(ads->getCurBannerAdsIndex(), 2);
    EXPECT_EQ(ads->getNextBannerAds(), a) << "the stored index does not move the choice";
    EXPECT_EQ(ads->getAdsById("zzz"), nullptr);
}

TEST_F(HouseAds, ThePromotionTakesEveryTouchAndOpensTheStorePage) {
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(TF_BINARY_DIR "/assets");
    qor_InstallDataDecode();
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    tf::RefPtr<AdsViewModel> model(new AdsViewModel());
    model->release();
    model->setAppId("com.example.app");
    model->setFullImg("img/ads/banner/guanggao_4.png");
    InterstitialAdsView* view = InterstitialAdsView::create(model.get());
    ASSERT_NE(view, nullptr);
    harness.runningScene()->addChild(view, 101, "fullad");
    harness.step();
    harness.tap(tf::Vec2(5, 5));
    harness.step();
    EXPECT_NE(harness.findByName("fullad"), nullptr) << "a tap beside the buttons does nothing";
    EXPECT_TRUE(m_host.recordsOf("doOpenStoreUrl").empty());
    std::vector<MySprite*> buttons = harness.findAllByType<MySprite>(view);
    ASSERT_EQ(buttons.size(), 2u);
    harness.tapNode(buttons[1]);
    harness.step(2);
    EXPECT_EQ(m_host.recordsOf("doOpenStoreUrl"),
              std::vector<std::string>{"FunctionLibrary.doOpenStoreUrl(com.example.app)"});
    EXPECT_EQ(harness.findByName("fullad"), nullptr);
    EXPECT_EQ(BannerAdsView::create(nullptr), nullptr);

    model->setFullImg("img/ads/full/no_such_picture.png");
    EXPECT_EQ(InterstitialAdsView::create(model.get()), nullptr) << "no view without its picture";
}

TEST_F(HouseAds, TheBannerOpensItsStorePageOnceItsPressHasPlayed) {
    useShippedPictures();
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    tf::RefPtr<AdsViewModel> model(new AdsViewModel());
    model->release();
    model->setAppId("com.example.banner");
    model->setBannerImg("img/ads/banner/guanggao_4.png");
    BannerAdsView* banner = BannerAdsView::create(model.get());
    ASSERT_NE(banner, nullptr);
    const tf::Size size = banner->getContentSize();
    // The corner and the badge frame the banner from its top-left and bottom-right corners.
    const tf::Vec2 topLeft(0, size.height), bottomRight(size.width, 0);
    int framed = 0;
    for (tf::Node* child : banner->getChildren()) {
        if (child->getPosition() == topLeft && child->getAnchorPoint() == tf::Vec2(0, 1)) ++framed;
        if (child->getPosition() == bottomRight && child->getAnchorPoint() == tf::Vec2(1, 0)) ++framed;
    }
    EXPECT_EQ(banner->getChildrenCount(), 5u);
    EXPECT_EQ(framed, 2);
    banner->setPosition(tf::Vec2(216, 384));
    harness.runningScene()->addChild(banner);
    harness.step();
    ASSERT_TRUE(harness.tapNode(banner));
    EXPECT_TRUE(m_host.recordsOf("doOpenStoreUrl").empty()) << "the click follows the press animation";
    harness.step(2);
    EXPECT_EQ(m_host.recordsOf("doOpenStoreUrl"),
              std::vector<std::string>{"FunctionLibrary.doOpenStoreUrl(com.example.banner)"});

    model->setBannerImg("img/ads/banner/no_such_banner.png");
    EXPECT_EQ(BannerAdsView::create(model.get()), nullptr) << "no banner without its picture";
}

TEST_F(HouseAds, TheAppWallButtonLoopsItsFramesAndAClickStartsThemAgain) {
    useShippedPictures();
    EXPECT_EQ(AppwallButton::create(), nullptr) << "without the app-wall atlas there is no button";
    tf::SpriteFrameCache* frames = tf::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("img/appwall.plist");
    // The index of the frame the button shows, or -1.
    auto shown = [frames](tf::Sprite* sprite) {
        for (int i = 0; i < 106; ++i) {
            tf::SpriteFrame* frame =
                frames->getSpriteFrameByName(tf::formatString("appwall1/AD_%05d.png", i));
            if (!frame) break;
            if (sprite->getSpriteFrame() == frame) return i;
        }
        return -1;
    };
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    AppwallButton* button = AppwallButton::create();
    ASSERT_NE(button, nullptr);
    button->setPosition(tf::Vec2(216, 384));
    harness.runningScene()->addChild(button);
    harness.stepSeconds(0.5f);
    const int midway = shown(button);
    EXPECT_GE(midway, 10) << "about 30 frames a second";
    tf::Animation* loop = tf::AnimationCache::getInstance()->getAnimation("appwallani_0");
    ASSERT_NE(loop, nullptr);
    // The frames run from the first to the last the atlas holds, then start over.
    int last = 0;
    while (frames->getSpriteFrameByName(tf::formatString("appwall1/AD_%05d.png", last + 1))) ++last;
    EXPECT_EQ(loop->getFrames().size(), static_cast<size_t>(last + 1));
    harness.stepSeconds(static_cast<float>(last + 1) * 0.0333f);
    EXPECT_NEAR(shown(button), midway, 2) << "the loop came round again";

    ASSERT_TRUE(harness.tapNode(button));
    harness.step(2);
    EXPECT_LE(shown(button), 1) << "a click starts the frames from the first";
    EXPECT_EQ(tf::AnimationCache::getInstance()->getAnimation("appwallani_0"), loop) << "built once";
}

TEST_F(HouseAds, TheAppWallShowsTheBannerBlocksTouchesAndClosesItself) {
    useShippedPictures();
    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/game_2.plist");
    tf::TestHarness harness;
    harness.runScene(tf::Scene::create());
    int below = 0;
    MySprite* under = MySprite::createEmpty(
        tf::Size(100, 100), [&below](tf::Ref*) { ++below; }, CLICK_EFFECT_TINT);
    under->setPosition(tf::Vec2(216, 384));
    harness.runningScene()->addChild(under);
    // Held here so that the check after it closes can read it.
    tf::RefPtr<AppWallLayer> wall(AppWallLayer::create());
    ASSERT_NE(wall.get(), nullptr);
    harness.runningScene()->addChild(wall.get(), 10);
    harness.step();
    EXPECT_EQ(m_host.recordsOf("setBannerVisible"),
              std::vector<std::string>{"AdmobLibrary.setBannerVisible(true)"});
    harness.tap(tf::Vec2(216, 384));
    harness.step();
    EXPECT_EQ(below, 0) << "the wall takes every touch";

    std::vector<MySprite*> close = harness.findAllByType<MySprite>(wall.get());
    ASSERT_EQ(close.size(), 1u);
    ASSERT_TRUE(harness.tapNode(close[0]));
    harness.step(2);
    EXPECT_TRUE(harness.findAllByType<AppWallLayer>().empty()) << "the close button took the wall away";
    EXPECT_EQ(m_host.recordsOf("setBannerVisible"),
              (std::vector<std::string>{"AdmobLibrary.setBannerVisible(true)",
                                        "AdmobLibrary.setBannerVisible(false)"}));
    harness.tap(tf::Vec2(216, 384));
    harness.step();
    EXPECT_EQ(below, 1) << "touches reach the screen again";
}

}  // namespace
