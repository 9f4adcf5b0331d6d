// The profile tab: the layout of its settings rows, its statistics, the sound switch, the medal dot, the
// hidden video row, and the rules behind them.
#include <cmath>
#include <string>
#include <vector>

#include "ProfileStage.h"
#include "data/MedalModel.h"
#include "engine/io/UserDefault.h"
#include "frame/AdsViewManager.h"
#include "home/LanguageSetScene.h"
#include "home/MedalScene.h"
#include "home/PersonLayout.h"
#include "home/RateUsDialogC.h"
#include "home/Switcher.h"

namespace tftest {
namespace {

// ---- the rules as tables
// ------------------------------------------------------------------------------------

struct SlotCase {
    bool privacyOptions;
    bool houseAd;
    float language;
    float medals;
    float content;
};

TEST(PersonRowSlots, RowsStackFromTheInfoRowAndAbsentRowsTakeNoSlot) {
    const SlotCase cases[] = {
        {true, true, 660.0f, 1120.0f, 1177.5f},
        {false, false, 545.0f, 890.0f, 947.5f},
        {true, false, 660.0f, 1005.0f, 1062.5f},
        {false, true, 545.0f, 1005.0f, 1062.5f},
    };
    for (const SlotCase& c : cases) {
        const PersonRowSlots slots = personRowSlots(c.privacyOptions, c.houseAd);
        SCOPED_TRACE(std::to_string(c.privacyOptions) + std::to_string(c.houseAd));
        EXPECT_FLOAT_EQ(slots.y[PERSON_ROW_INFO], 200.0f);
        EXPECT_FLOAT_EQ(slots.y[PERSON_ROW_PRIVACY], c.privacyOptions ? 430.0f : 315.0f);
        EXPECT_FLOAT_EQ(slots.y[PERSON_ROW_LANGUAGE], c.language);
        EXPECT_FLOAT_EQ(slots.y[PERSON_ROW_MEDALS], c.medals);
        EXPECT_FLOAT_EQ(slots.contentHeight, c.content);
        EXPECT_EQ(slots.present[PERSON_ROW_PRIVACY_OPTIONS], c.privacyOptions);
        EXPECT_EQ(slots.present[PERSON_ROW_HOUSE_AD], c.houseAd);
        // Present rows are 115 apart, bottom to top.
        float previous = 0.0f;
        int present = 0;
        for (int row = 0; row < PERSON_ROW_COUNT; ++row) {
            if (!slots.present[static_cast<size_t>(row)]) continue;
            if (present++ > 0) {
                EXPECT_FLOAT_EQ(slots.y[static_cast<size_t>(row)] - previous, 115.0f);
            }
            previous = slots.y[static_cast<size_t>(row)];
        }
        EXPECT_EQ(present, 7 + (c.privacyOptions ? 1 : 0) + (c.houseAd ? 1 : 0));
    }
}

TEST(PersonStatFormats, TwoDecimalsForTheRateAndTwoBlanksAfterEveryValue) {
    const struct {
        float rate;
        const char* text;
    } rates[] = {{0.0f, "0.00  "}, {3.456f, "3.46  "}, {12.5f, "12.50  "}, {-1.0f, "-1.00  "}};
    for (const auto& c : rates) EXPECT_EQ(formatPersonRate(c.rate), c.text);
    const struct {
        int count;
        const char* text;
    } counts[] = {{0, "0  "}, {7, "7  "}, {123456, "123456  "}, {2147483647, "2147483647  "}};
    for (const auto& c : counts) EXPECT_EQ(formatPersonCount(c.count), c.text);
}

// One touch on the switch: where it begins, where it wanders, where it ends, and whether it slides.
struct SwitchTouchCase {
    const char* name;
    bool switching;
    bool beganInside;
    std::vector<bool> moves;  // inside or not, in order
    bool endedInside;
    bool taken;
    bool slides;
};

TEST(SwitcherTouchMachine, OnlyATouchThatNeverLeavesSlides) {
    const SwitchTouchCase cases[] = {
        {"tap", false, true, {}, true, true, true},
        {"moves inside", false, true, {true, true}, true, true, true},
        {"ends outside", false, true, {}, false, true, false},
        {"out and back", false, true, {false, true}, true, true, false},
        {"begins outside", false, false, {}, true, false, false},
        {"during a slide", true, true, {}, true, false, false},
    };
    for (const SwitchTouchCase& c : cases) {
        SwitcherTouch touch;
        touch.movedOut = true;  // a spoilt earlier touch must not carry over
        const bool taken = touch.began(c.beganInside, c.switching);
        EXPECT_EQ(taken, c.taken) << c.name;
        if (!taken) continue;
        for (bool inside : c.moves) touch.moved(inside);
        EXPECT_EQ(touch.ended(c.endedInside), c.slides) << c.name;
    }
}

// ---- the page on the home scene
// ----------------------------------------------------------------------------

class Profile : public ProfileStage {};

TEST_F(Profile, TheStatisticsShowThePlayersDataWhenBuiltAndAfterEveryRefresh) {
    GameData* data = GameData::getInstance();
    data->setBestRate(4.257f);
    data->setBestTiles(321);
    data->setTotalTiles(4567);
    setBalances(1234, 56);
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(page->getStatLabel(0)), "4.26  ");
    EXPECT_EQ(labelText(page->getStatLabel(1)), "321  ");
    EXPECT_EQ(labelText(page->getStatLabel(2)),
              formatPersonCount(SongRecordManager::getInstance()->getPlayedSongCount()));
    EXPECT_EQ(labelText(page->getStatLabel(3)), "4567  ");
    EXPECT_EQ(labelText(page->getGoldLabel()), "1234");
    EXPECT_EQ(labelText(page->getDiamondLabel()), "56");

    data->setTotalTiles(5000);
    data->setBestTiles(400);
    setBalances(10, 2);
    // Leaving the tab and coming back refreshes it.
    HomeScene* home = dynamic_cast<HomeScene*>(scene());
    m_harness->tap(tabPoint(home->getTabBar(), HomeScene::TAB_SONGS));
    seconds(0.5f);
    m_harness->tap(tabPoint(home->getTabBar(), HomeScene::TAB_PERSON));
    seconds(0.5f);
    EXPECT_EQ(labelText(page->getStatLabel(3)), "5000  ");
    EXPECT_EQ(labelText(page->getStatLabel(1)), "400  ");
    EXPECT_EQ(labelText(page->getGoldLabel()), "10");
    EXPECT_EQ(labelText(page->getDiamondLabel()), "2");
}

TEST_F(Profile, TheRowsSitInTheirSlotsWithAndWithoutPrivacyOptions) {
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "privacy options offered" : "no privacy options");
        m_harness.reset();
        m_host.reset();
        settings().privacySettingsEnabled = offered;
        ASSERT_NE(openProfile(), nullptr);
        PersonLayer* page = person();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getPrivacyOptionsOffered(), offered);
        EXPECT_EQ(page->getRow(PERSON_ROW_PRIVACY_OPTIONS) != nullptr, offered);
        EXPECT_EQ(page->getRow(PERSON_ROW_HOUSE_AD), nullptr) << "the shipped ad list is empty";
        const PersonRowSlots slots = personRowSlots(offered, false);
        int placed = 0;
        for (int row = 0; row < PERSON_ROW_COUNT; ++row) {
            SettingItem* item = page->getRow(static_cast<PersonRow>(row));
            if (!slots.present[static_cast<size_t>(row)]) continue;
            ASSERT_NE(item, nullptr) << row;
            EXPECT_FLOAT_EQ(item->getPositionY(), slots.y[static_cast<size_t>(row)]) << row;
            EXPECT_FLOAT_EQ(item->getPositionX(), 360.0f) << row;
            ++placed;
        }
        EXPECT_EQ(placed, offered ? 8 : 7);
        EXPECT_FLOAT_EQ(page->getRow(PERSON_ROW_MEDALS)->getPositionY(), offered ? 1005.0f : 890.0f);
        EXPECT_FLOAT_EQ(page->getListContainer()->getContentSize().height, offered ? 1062.5f : 947.5f);
        EXPECT_FLOAT_EQ(page->getListHeight(), 1280.0f - 613.0f);
        // The list opens at its top.
        EXPECT_FLOAT_EQ(page->getScrollView()->getContentOffset().y,
                        page->getListHeight() - page->getListContainer()->getContentSize().height);
        // Arrows only on the language and medals rows, in their colours.
        ASSERT_NE(page->getRow(PERSON_ROW_LANGUAGE)->getArrow(), nullptr);
        EXPECT_EQ(page->getRow(PERSON_ROW_LANGUAGE)->getArrow()->getColor(), tf::Color3B(252, 115, 161));
        ASSERT_NE(page->getRow(PERSON_ROW_MEDALS)->getArrow(), nullptr);
        EXPECT_EQ(page->getRow(PERSON_ROW_MEDALS)->getArrow()->getColor(), tf::Color3B(255, 217, 126));
        EXPECT_EQ(page->getRow(PERSON_ROW_RATING)->getArrow(), nullptr);
        EXPECT_EQ(page->getRow(PERSON_ROW_RATING)->getChildByName(SettingItem::kArrowName), nullptr);
    }
}

// One house ad in the list: its row takes the slot under the medals and opens the ad's store page.
TEST_F(Profile, AHouseAdRowSitsUnderTheMedalsAndOpensItsStorePage) {
    m_assets->write("data/ads_list.json",
                    "[{\"android_id\":\"com.example.snowbird\",\"name\":\"Snowbird\","
                    "\"icon\":\"img/avatar/avatar_03.png\",\"banner_img\":\"b.png\",\"event_banner_show\":"
                    "\"s\",\"event_banner_open\":\"o\",\"full_img\":\"f.png\",\"event_full_show\":\"s\","
                    "\"event_full_open\":\"o\"}]");
    AdsViewManager::destroyInstance();
    settings().privacySettingsEnabled = true;
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    SettingItem* ad = page->getRow(PERSON_ROW_HOUSE_AD);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(tf::TestHarness::textOf(ad->getTitleTTF()), "Snowbird");
    EXPECT_FLOAT_EQ(ad->getPositionX(), 360.0f);
    EXPECT_FLOAT_EQ(ad->getPositionY(), 1005.0f);
    EXPECT_FLOAT_EQ(page->getRow(PERSON_ROW_MEDALS)->getPositionY(), 1120.0f);
    EXPECT_FLOAT_EQ(page->getListContainer()->getContentSize().height, 1177.5f);
    showRow(page, ad);
    m_harness->tap(rowPoint(ad));
    frames(2);
    std::vector<std::string> opened;
    for (const auto& call : m_host->functions().calls())
        if (call.method == "doOpenStoreUrl") opened.push_back(call.args.empty() ? "" : call.args[0]);
    EXPECT_EQ(opened, std::vector<std::string>{"com.example.snowbird"});
    AdsViewManager::destroyInstance();
}

TEST_F(Profile, TheRowsOpenWhatTheyName) {
    settings().privacySettingsEnabled = true;
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    ASSERT_NE(page, nullptr);
    auto tapRow = [&](PersonRow row) {
        SettingItem* item = page->getRow(row);
        showRow(page, item);
        m_harness->tap(rowPoint(item));
        frames(2);
    };
    auto functionCalls = [&](const std::string& method) {
        int n = 0;
        for (const auto& call : m_host->functions().calls())
            if (call.method == method) ++n;
        return n;
    };
    tapRow(PERSON_ROW_EMAIL);
    EXPECT_EQ(functionCalls("doSendEmail"), 1);
    tapRow(PERSON_ROW_PRIVACY);
    EXPECT_EQ(functionCalls("openWebUrl"), 1);
    tapRow(PERSON_ROW_PRIVACY_OPTIONS);
    int privacyOptions = 0;
    for (const auto& call : m_host->ads().calls())
        if (call.method == "showPrivacyOptions") ++privacyOptions;
    EXPECT_EQ(privacyOptions, 1);
    tapRow(PERSON_ROW_RATING);
    EXPECT_NE(m_harness->findByType<RateUsDialogC>(), nullptr);
    m_harness->findByType<RateUsDialogC>()->removeFromParent();
    frames(1);
    tapRow(PERSON_ROW_LANGUAGE);
    frames(1);
    EXPECT_NE(dynamic_cast<LanguageSetScene*>(m_harness->runningScene()), nullptr);
    tf::Director::getInstance()->popScene();
    frames(2);
    tapRow(PERSON_ROW_MEDALS);
    frames(1);
    EXPECT_NE(dynamic_cast<MedalScene*>(m_harness->runningScene()), nullptr);
}

// The rows let their touches through: a drag that starts on a row scrolls the list and opens nothing.
TEST_F(Profile, ADragStartingOnARowScrollsTheList) {
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    SettingItem* email = page->getRow(PERSON_ROW_EMAIL);
    showRow(page, email);
    const float before = page->getScrollView()->getContentOffset().y;
    const tf::Vec2 start = rowPoint(email);
    m_harness->touchBegan(start);
    for (int step = 1; step <= 10; ++step) {
        m_harness->touchMoved(start - tf::Vec2(0, 20.0f * static_cast<float>(step)));
        frames(1);
    }
    m_harness->touchEnded(start - tf::Vec2(0, 200));
    frames(2);
    EXPECT_LT(page->getScrollView()->getContentOffset().y, before - 100.0f);
    int emails = 0;
    for (const auto& call : m_host->functions().calls())
        if (call.method == "doSendEmail") ++emails;
    EXPECT_EQ(emails, 0);
}

TEST_F(Profile, TheSoundSwitchStoresTheStateAndSoundsOneNoteOnlyWhenSwitchedOn) {
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    Switcher* sound = page->getSoundSwitch();
    ASSERT_NE(sound, nullptr);
    showRow(page, page->getRow(PERSON_ROW_SOUND));
    EXPECT_EQ(sound->getStatus(), SWITCHER_ON);
    EXPECT_FLOAT_EQ(sound->getDot()->getPositionX(), sound->getOnX());
    const tf::Vec2 middle = sound->convertToWorldSpace(
        tf::Vec2(sound->getContentSize().width / 2, sound->getContentSize().height / 2));
    m_host->notePlayer().clearPlayed();

    m_harness->tap(middle);
    // A second tap while the dot slides is refused.
    frames(3);
    m_harness->tap(middle);
    seconds(0.5f);
    EXPECT_EQ(sound->getStatus(), SWITCHER_OFF);
    EXPECT_FLOAT_EQ(sound->getDot()->getPositionX(), sound->getOffX());
    EXPECT_FALSE(GameData::getInstance()->getIsVoiceEnable());
    EXPECT_FALSE(tf::UserDefault::getInstance()->getBoolForKey("voice_enable", true));
    EXPECT_TRUE(m_host->notePlayer().played().empty());

    // Switched off, the game is silent: the click note of a row sounds nothing.
    SongManager::getInstance()->playClickEffect();
    frames(2);
    EXPECT_TRUE(m_host->notePlayer().played().empty());

    // A press that wanders off the switch and back does not switch.
    m_harness->touchBegan(middle);
    m_harness->touchMoved(middle + tf::Vec2(0, 200));
    m_harness->touchMoved(middle);
    m_harness->touchEnded(middle);
    seconds(0.5f);
    EXPECT_EQ(sound->getStatus(), SWITCHER_OFF);

    // The wander dragged the list too: find the switch again.
    showRow(page, page->getRow(PERSON_ROW_SOUND));
    seconds(1.0f);
    const tf::Vec2 again = sound->convertToWorldSpace(
        tf::Vec2(sound->getContentSize().width / 2, sound->getContentSize().height / 2));
    m_harness->tap(again);
    seconds(0.5f);
    EXPECT_EQ(sound->getStatus(), SWITCHER_ON);
    EXPECT_TRUE(tf::UserDefault::getInstance()->getBoolForKey("voice_enable", false));
    frames(2);
    EXPECT_EQ(m_host->notePlayer().played().size(), 1u) << "one click note when switched on";
}

TEST_F(Profile, TheAvatarIsStoredOnceAndShowsNothing) {
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    tf::Node* avatar = page->getPanel()->getChildByName("avatar");
    ASSERT_NE(avatar, nullptr);
    const size_t children = page->getPanel()->getChildrenCount();
    for (int i = 0; i < 2; ++i) {
        m_harness->tapNode(avatar);
        frames(2);
        EXPECT_TRUE(GameData::getInstance()->getAvatar());
        EXPECT_TRUE(tf::UserDefault::getInstance()->getBoolForKey("mAvatar", false));
    }
    EXPECT_EQ(page->getPanel()->getChildrenCount(), children);
}

TEST_F(Profile, TheHiddenVideoRowTakesNoTapEvenWithAnAdLoaded) {
    settings().rewarded.loadSeconds = 0.0;
    ASSERT_NE(openProfile(), nullptr);
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    ASSERT_TRUE(waitUntil([] { return MobileAdsLibrary::getInstance()->isRewardedAdLoaded(); }, 600));
    PersonLayer* page = person();
    page->updatePersonInfo(0.0f);
    SettingItem* video = page->getVideoRow();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->isVisible());
    EXPECT_FALSE(video->isEnabled());
    EXPECT_NE(video->getChildByName("video_desc"), nullptr) << "the offer is written, only never shown";
    const int diamondsBefore = diamonds();
    // Its place in the container, scrolled into the view: the tap reaches nothing of it.
    page->getScrollView()->setContentOffset(tf::Vec2(0, -video->getPositionY() + 100), false);
    frames(1);
    m_harness->tap(rowPoint(video));
    seconds(6.0f);
    EXPECT_EQ(m_harness->findByName("dialog_progress"), nullptr);
    EXPECT_EQ(m_harness->findByName("dialog_banLayer"), nullptr);
    EXPECT_EQ(diamonds(), diamondsBefore);
    int shows = 0;
    for (const auto& call : m_host->ads().calls())
        if (call.method == "showRewardedAd") ++shows;
    EXPECT_EQ(shows, 0);
}

// The video offer's own flow, called as its row would call it: a watched video pays its diamonds once and
// half a second later announces them (no amount) and rewrites the counter; a cancelled one pays nothing.
TEST_F(Profile, TheVideoOfferPaysItsDiamondsOnlyForAWatchedVideo) {
    struct Case {
        const char* name;
        const char* outcome;
        bool paid;
    };
    for (const Case& c : {Case{"watched", "viewed", true}, Case{"cancelled", "cancel", false}}) {
        SCOPED_TRACE(c.name);
        m_harness.reset();
        m_host.reset();
        settings().rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, c.outcome};
        setBalances(0, 4);
        ASSERT_NE(openProfile(), nullptr);
        PersonLayer* page = person();
        const int n = GameInitManager::getInstance()->getDiamondForAds();
        ASSERT_GT(n, 0);
        NoticeRecorder notices({"diamond_up"});
        page->onVideoClick(nullptr);
        ASSERT_TRUE(waitUntil([&] { return !notices.posts.empty(); }, 60 * 5) || !c.paid);
        seconds(1.0f);
        EXPECT_EQ(diamonds(), 4 + (c.paid ? n : 0));
        EXPECT_EQ(notices.values("diamond_up"),
                  c.paid ? std::vector<int>{NoticeRecorder::kNoPayload} : std::vector<int>{});
        EXPECT_EQ(labelText(page->getDiamondLabel()), std::to_string(4 + (c.paid ? n : 0)));
    }
}

TEST_F(Profile, TheMedalDotShowsOnceWhileAMedalWaitsAndGoesWithTheLastClaim) {
    ASSERT_NE(openProfile(), nullptr);
    PersonLayer* page = person();
    tf::Sprite* icon = page->getRow(PERSON_ROW_MEDALS)->getIcon();
    ASSERT_NE(icon, nullptr);
    auto dots = [&] {
        int n = 0;
        for (tf::Node* child : icon->getChildren())
            if (child->getName() == "red_dot") ++n;
        return n;
    };
    tf::NotificationCenter::getInstance()->postNotification("medal");
    EXPECT_EQ(dots(), 0);
    MedalsManager::getInstance()->setEnable(1, true);
    tf::NotificationCenter::getInstance()->postNotification("medal");
    EXPECT_EQ(dots(), 1);
    tf::NotificationCenter::getInstance()->postNotification("medal");
    EXPECT_EQ(dots(), 1);
    MedalsManager::getInstance()->setRecieved(1, true);
    tf::NotificationCenter::getInstance()->postNotification("medal");
    EXPECT_EQ(dots(), 0);
}

}  // namespace
}  // namespace tftest
