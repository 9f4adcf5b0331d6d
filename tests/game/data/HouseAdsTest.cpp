// The house-ad list: at most three ads, skipped entries, the optional second banner.
#include "PlayerFixture.h"
#include "support/LogCapture.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Scene.h"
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
        PlayerData::TearDown();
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

}  // namespace
