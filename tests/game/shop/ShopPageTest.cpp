// The shop page on a headless stage: the day's draw and its rebuild, the renewal at midnight while the tab
// is open, claims and purchases against the balances and the store, and a restart right after a claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "data/ThemeModel.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/io/UserDefault.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "game/GameScene.h"
#include "level/LevelUpDialog.h"
#include "shop/ShopRules.h"
#include "shop/ShopStore.h"
#include "game/home/DialogStage.h"

namespace {

using tftest::NoticeRecorder;

void collectTexts(tf::Node* node, std::vector<std::string>& out) {
    if (!node) return;
    if (auto* label = dynamic_cast<tf::Label*>(node)) out.push_back(label->getString());
    for (tf::Node* child : node->getChildren()) collectTexts(child, out);
}

std::vector<std::string> texts(tf::Node* node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

bool has(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

class ShopPage : public tftest::DialogStage {
  protected:
    void SetUp() override {
        DialogStage::SetUp();
        m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, "viewed"};
    }
    void TearDown() override {
        if (m_page) m_page->removeFromParent();
        m_page.reset();
        DialogStage::TearDown();
    }
    void at(int y, int mo, int d, int h, int mi, int s) {
        m_clock.setEpochSeconds(m_clock.epochOfLocal(y, mo, d, h, mi, s));
    }
    // The page on the stage with its column built, as the first show of tab 0 does.
    ShopStore* open() {
        stage();
        if (m_page) m_page->removeFromParent();
        m_page = new ShopStore();
        EXPECT_TRUE(m_page->init());
        m_page->release();  // the RefPtr holds it
        scene()->addChild(m_page.get());
        m_page->initView();
        m_page->updateView(false);
        return m_page.get();
    }
    tf::Node* card(int band, int i) {
        tf::Node* header = band == 0 ? m_page->getDailyHeader() : m_page->getSkinHeader();
        return header ? header->getChildByTag(i) : nullptr;
    }
    MySprite* button(tf::Node* c) {
        if (!c) return nullptr;
        for (tf::Node* child : c->getChildren()) {
            auto* b = dynamic_cast<MySprite*>(child);
            if (b && !b->getState().empty() && b->isVisible() && b->getPositionY() < 0) return b;
        }
        return nullptr;
    }
    MySprite* goldButton(int gold) {
        tf::Node* header = m_page->getContainer()->getChildByName("goldTop");
        for (tf::Node* c : header->getChildren())
            for (tf::Node* child : c->getChildren())
                if (auto* b = dynamic_cast<MySprite*>(child); b && b->getTag() == gold) return b;
        return nullptr;
    }
    // Draws for the next new day: free kind, amount choice, video kind (then the song and skins at random).
    void scriptDay(int freeKind, int choice, int videoKind) {
        m_random.queueInts({freeKind, choice, videoKind});
    }
    std::vector<int> lockedSkins() {
        std::vector<int> out;
        ThemeManager* t = ThemeManager::getInstance();
        for (int i = 0; i < t->getThemeCount(); ++i)
            if (t->getThemeList()[i] && t->getThemeList()[i]->getIsVisible() &&
                !t->getThemeList()[i]->getUnlock())
                out.push_back(i);
        return out;
    }

    tf::RefPtr<ShopStore> m_page;
};

TEST_F(ShopPage, NewDayIsDrawnAndStoredAndTheSameDayRebuildsIt) {
    scriptDay(0, 1, 1);  // 50 gold free, 10 diamonds for a video
    ShopStore* page = open();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getRefrenchRewardTime(), "2026_6_15");
    const std::string goods = data->getDailyPreferentialTypeId();
    EXPECT_EQ(goods.substr(0, 8), "0_1_1_0_");
    EXPECT_EQ(data->getDailyReward(), "0_0_0");
    EXPECT_TRUE(has(texts(card(0, 0)), "50"));
    EXPECT_TRUE(has(texts(card(0, 1)), "10"));
    EXPECT_TRUE(data->getFreeGoods());
    // The song of the day is a locked gold or diamond song at half its price.
    SongRecordModel* song = record(data->getDiscountSongId());
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->getUnlockType() == SONG_UNLOCK_GOLD || song->getUnlockType() == SONG_UNLOCK_DIAMOND);
    EXPECT_EQ(data->getDiscountSongValue(), song->getUnlockVal() / 2);
    const auto slots = page->getSkinSlots();
    const std::string storedSlots = data->getSkinTypeId();
    EXPECT_FLOAT_EQ(page->getContentHeight(), 2932.0f);

    // Take the free good, then build the page again the same day with other draws queued.
    page->onDailyReward(button(card(0, 0)));
    scriptDay(2, 0, 2);
    restart();
    page = open();
    data = GameData::getInstance();
    EXPECT_EQ(data->getDailyPreferentialTypeId(), goods);
    EXPECT_EQ(data->getSkinTypeId(), storedSlots);
    EXPECT_EQ(page->getSkinSlots(), slots);
    EXPECT_TRUE(has(texts(card(0, 0)), "50"));
    EXPECT_TRUE(has(texts(card(0, 0)), getLocalString("have_to_buy")));
    EXPECT_FALSE(has(texts(card(0, 1)), getLocalString("have_to_buy")));
    EXPECT_FALSE(data->getFreeGoods());
}

TEST_F(ShopPage, UnreadableStoredGoodsCountAsANewDay) {
    GameData::getInstance()->setRefrenchRewardTime("2026_6_15");
    GameData::getInstance()->setDailyPreferentialTypeId("7_9_1_0_2");
    GameData::getInstance()->setDailyReward("1_1_1");
    scriptDay(1, 0, 0);
    open();
    EXPECT_EQ(GameData::getInstance()->getDailyPreferentialTypeId().substr(0, 8), "1_0_0_0_");
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "0_0_0");
    EXPECT_TRUE(has(texts(card(0, 0)), "2"));
}

TEST_F(ShopPage, FreeGoldIsCreditedAtTheTapAndSurvivesARestart) {
    setBalances(100, 10);
    scriptDay(0, 0, 0);  // 30 gold free
    ShopStore* page = open();
    NoticeRecorder notices({"notification_shopstore", "gold_up"});
    page->onDailyReward(button(card(0, 0)));
    EXPECT_EQ(gold(), 130);
    EXPECT_EQ(notices.values("notification_shopstore").size(), 1u);
    ASSERT_NE(scene()->getChildByName("dialog_lottery"), nullptr);
    // The process dies before the flight lands: the data is read again from the same store.
    restart();
    EXPECT_EQ(gold(), 130);
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "1_0_0");
    // The flight lands later and only shows the gold.
    seconds(3);
    EXPECT_EQ(gold(), 130);
    EXPECT_EQ(notices.values("gold_up"), std::vector<int>{30});
    // A second tap on the bought button gives nothing.
    page->onDailyReward(button(card(0, 0)));
    EXPECT_EQ(gold(), 130);
}

TEST_F(ShopPage, PaymentsChangeExactlyTheirBalances) {
    ShopStore* page = open();
    NoticeRecorder notices({"gold_up", "diamond_up"});
    struct Case {
        const char* kind;
        int gold, diamonds, price;
        bool paid;
        int goldAfter, diamondsAfter;
        const char* dialog;
    };
    const Case cases[] = {
        {"gold", 100, 0, 40, true, 60, 0, nullptr},
        {"gold", 40, 0, 40, true, 0, 0, nullptr},
        {"gold", 39, 5, 40, false, 39, 5, "purchase_gold"},
        {"diamond", 0, 25, 25, true, 0, 0, nullptr},
        {"diamond", 10, 24, 25, false, 10, 24, "purchase_diamond"},
        {"gold", 10, 10, 0, true, 10, 10, nullptr},
        {"gold", 10, 10, -5, false, 10, 10, nullptr},  // refused, no dialog
        {"diamond", 10, 10, -1, false, 10, 10, nullptr},
        {"exp", 10, 10, 5, false, 10, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.price));
        setBalances(c.gold, c.diamonds);
        notices.posts.clear();
        EXPECT_EQ(page->userCrrency(c.kind, c.price), c.paid);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(diamonds(), c.diamondsAfter);
        if (c.paid) {
            EXPECT_EQ(notices.values(std::string(c.kind) + "_up"), std::vector<int>{-c.price});
        }
        if (!c.paid) {
            EXPECT_TRUE(notices.posts.empty());
        }
        for (const char* name : {"purchase_gold", "purchase_diamond"}) {
            tf::Node* dialog = scene()->getChildByName(name);
            EXPECT_EQ(dialog != nullptr, c.dialog && std::string(c.dialog) == name) << name;
            if (dialog) dialog->removeFromParent();
        }
    }
}

TEST_F(ShopPage, GoldForDiamondsIsCreditedAtOnce) {
    ShopStore* page = open();
    setBalances(0, 25);
    NoticeRecorder notices({"gold_up", "diamond_up"});
    page->onGold(goldButton(600));
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(gold(), 600);
    EXPECT_EQ(notices.values("diamond_up"), std::vector<int>{-25});
    restart();
    EXPECT_EQ(gold(), 600);
    EXPECT_EQ(diamonds(), 0);
    seconds(3);
    EXPECT_EQ(gold(), 600);
    // Too few diamonds: nothing changes and the diamond exchange opens.
    page->onGold(goldButton(1300));
    EXPECT_EQ(gold(), 600);
    EXPECT_NE(scene()->getChildByName("purchase_diamond"), nullptr);
}

TEST_F(ShopPage, DiamondVideoGivesFiveEachTime) {
    ShopStore* page = open();
    setBalances(0, 0);
    tf::Node* header = page->getContainer()->getChildByName("diamondTop");
    ASSERT_NE(header, nullptr);
    MySprite* offer = nullptr;
    for (tf::Node* c : header->getChildren())
        for (tf::Node* child : c->getChildren())
            if (auto* b = dynamic_cast<MySprite*>(child)) offer = b;
    ASSERT_NE(offer, nullptr);
    for (int round = 1; round <= 2; ++round) {
        page->onDiamond(offer);
        ASSERT_TRUE(waitUntil([&] { return diamonds() == 5 * round; }));
        seconds(3);
        EXPECT_EQ(scene()->getChildByName("banLayer"), nullptr);
    }
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(thinkingEvents("ad_reward_given"), 2);
}

TEST_F(ShopPage, TheDayRenewsAtMidnightWhileTheTabIsOpen) {
    at(2026, 6, 15, 23, 59, 59);
    scriptDay(0, 0, 0);
    ShopStore* page = open();
    EXPECT_EQ(page->getDailyCountdown()->getString(), " 0h 00m 01s");
    ASSERT_NE(page->getSkinCountdown(), nullptr);
    EXPECT_EQ(page->getSkinCountdown()->getString(), " 0h 00m 01s");
    page->onDailyReward(button(card(0, 0)));
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "1_0_0");
    EXPECT_TRUE(has(texts(card(0, 0)), getLocalString("have_to_buy")));
    scriptDay(1, 1, 2);
    at(2026, 6, 16, 0, 0, 1);
    seconds(1.1f);
    EXPECT_EQ(GameData::getInstance()->getRefrenchRewardTime(), "2026_6_16");
    EXPECT_EQ(GameData::getInstance()->getDailyPreferentialTypeId().substr(0, 8), "1_1_2_0_");
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "0_0_0");
    EXPECT_TRUE(has(texts(card(0, 0)), "3"));
    EXPECT_FALSE(has(texts(card(0, 0)), getLocalString("have_to_buy")));
    EXPECT_EQ(page->getDailyCountdown()->getString(), " 23h 59m 59s");
    EXPECT_TRUE(page->isCountdownRunning());
    EXPECT_EQ(page->getNextRefresh(), m_clock.epochOfLocal(2026, 6, 17, 0, 0, 0));
    // Leaving the tab stops the countdown; coming back starts it again.
    page->initUnschedule();
    at(2026, 6, 16, 1, 0, 0);
    seconds(1.1f);
    EXPECT_EQ(page->getDailyCountdown()->getString(), " 23h 59m 59s");
    page->initSchedule();
    EXPECT_EQ(page->getDailyCountdown()->getString(), " 23h 00m 00s");
}

TEST_F(ShopPage, AVideoGoodPendingOverMidnightIsGrantedForItsDay) {
    m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 3.0, "viewed"};
    at(2026, 6, 15, 23, 59, 59);
    scriptDay(0, 0, 0);  // 220 gold for a video
    ShopStore* page = open();
    setBalances(0, 0);
    page->onDailyReward(button(card(0, 1)));
    EXPECT_TRUE(page->isVideoGoodPending());
    scriptDay(1, 0, 1);
    at(2026, 6, 16, 0, 0, 1);
    seconds(1.5f);
    // Midnight has passed but the video still plays: the old day's band waits.
    EXPECT_EQ(GameData::getInstance()->getRefrenchRewardTime(), "2026_6_15");
    ASSERT_TRUE(waitUntil([&] { return gold() == 220; }));
    EXPECT_FALSE(page->isVideoGoodPending());
    seconds(1.5f);
    // Then the new day comes with its goods untaken.
    EXPECT_EQ(GameData::getInstance()->getRefrenchRewardTime(), "2026_6_16");
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "0_0_0");
    EXPECT_FALSE(has(texts(card(0, 1)), getLocalString("have_to_buy")));
    EXPECT_EQ(gold(), 220);
}

TEST_F(ShopPage, ACancelledVideoLeavesTheGoodOnOffer) {
    m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 1.0, "cancel"};
    scriptDay(0, 0, 1);
    ShopStore* page = open();
    setBalances(0, 0);
    page->onDailyReward(button(card(0, 1)));
    ASSERT_TRUE(waitUntil([&] { return !page->isVideoGoodPending(); }));
    seconds(1);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(GameData::getInstance()->getDailyReward(), "0_0_0");
    EXPECT_EQ(scene()->getChildByName("banLayer"), nullptr);
}

TEST_F(ShopPage, BuyingASkinPutsItOnAndTheLastOneRemovesTheBand) {
    ShopStore* page = open();
    setBalances(100000, 100000);
    // Buy every offered skin; each is unlocked, current and stored.
    for (int i = 0; i < 3; ++i) {
        MySprite* offer = button(card(1, i));
        if (!offer) continue;
        const std::string name = offer->getName();
        const int price = offer->getTag();
        const int goldBefore = gold(), diamondsBefore = diamonds();
        page->onSkin(offer);
        ThemeModel* theme = ThemeManager::getInstance()->getTheme(parseThemeType(name));
        EXPECT_TRUE(theme->getUnlock()) << name;
        EXPECT_EQ(ThemeManager::getInstance()->getCurrentThemeType(), parseThemeType(name));
        EXPECT_TRUE(tf::UserDefault::getInstance()->getBoolForKey("theme_" + name, false));
        EXPECT_EQ(goldBefore - gold() + diamondsBefore - diamonds(), price) << name;
        seconds(2.5f);  // a colour skin's purchase animation (1.6 s) and the mask's fade
        EXPECT_EQ(scene()->getChildByName("banLayer"), nullptr);
        EXPECT_EQ(scene()->getChildByName("mBgLayer"), nullptr);
    }
    // Own every skin; the next day's draw finds none locked and the band goes.
    for (int index : lockedSkins()) ThemeManager::getInstance()->getThemeList()[index]->setUnlock(true);
    at(2026, 6, 16, 0, 0, 1);
    seconds(1.1f);
    EXPECT_TRUE(GameData::getInstance()->getSkinTheme());
    EXPECT_TRUE(page->isSkinRemoved());
    EXPECT_FALSE(page->getSkinHeader()->isVisible());
    EXPECT_FLOAT_EQ(page->getContentHeight(), 2277.0f);
    // The next build starts without it.
    open();
    EXPECT_TRUE(m_page->isSkinRemoved());
    EXPECT_FLOAT_EQ(m_page->getContentHeight(), 2277.0f);
}

TEST_F(ShopPage, TheSongOfTheDayIsBoughtAtHalfPriceAndStarted) {
    ShopStore* page = open();
    GameData* data = GameData::getInstance();
    const int id = data->getDiscountSongId();
    SongRecordModel* song = record(id);
    ASSERT_NE(song, nullptr);
    const bool goldSong = song->getUnlockType() == SONG_UNLOCK_GOLD;
    const int price = data->getDiscountSongValue();
    setBalances(goldSong ? price : 0, goldSong ? 0 : price);
    MySprite* priceButton = button(card(0, 2));
    ASSERT_NE(priceButton, nullptr);
    tf::RefPtr<MySprite> keepButton(priceButton);
    page->unlockSong(song);
    EXPECT_EQ(gold() + diamonds(), 0);
    EXPECT_TRUE(record(id)->getIsUnlcoked());
    EXPECT_EQ(data->getDailyReward(), "0_0_1");
    EXPECT_FALSE(priceButton->isVisible() || priceButton->isEnabled()) << "the song is not sold twice";
    // Another gold song costs its full value: too little opens the exchange and an alert.
    SongRecordModel* other = nullptr;
    for (int i = 0; i < SongRecordManager::getInstance()->getRecordCount(); ++i) {
        SongRecordModel* r = SongRecordManager::getInstance()->getRecords()[i];
        if (r && r->getID() != id && r->getUnlockType() == SONG_UNLOCK_GOLD && !r->isAvailableForPlay())
            other = r;
    }
    if (other) {
        setBalances(other->getUnlockVal() - 1, 0);
        page->unlockSong(other);
        EXPECT_EQ(gold(), other->getUnlockVal() - 1);
        EXPECT_FALSE(other->getIsUnlcoked());
        EXPECT_EQ(alerts(getLocalString("no_enough_gold")), 1);
    }
}

}  // namespace

namespace {

// The shop as tab 0 of the home scene: built on the first show, a tap on the free good pays it, and the
// countdown stops while another tab is shown.
TEST_F(ShopPage, OnTheHomeScenesFirstTab) {
    scriptDay(0, 0, 0);  // 30 gold free
    setBalances(0, 0);
    // Signed in today: no sign-in card covers the tabs.
    SignInManager::getInstance()->signIn();
    HomeScene* home = runHome();
    ASSERT_NE(home, nullptr);
    m_harness->tap(tabPoint(home->getTabBar(), 0));
    seconds(0.5f);
    ShopStore* shop = home->getShopStore();
    ASSERT_TRUE(shop->getIsViewBuilt());
    ASSERT_NE(shop->getDailyHeader(), nullptr);
    MySprite* free = nullptr;
    for (tf::Node* child : shop->getDailyHeader()->getChildByTag(0)->getChildren())
        if (auto* b = dynamic_cast<MySprite*>(child); b && b->getState() == "free") free = b;
    ASSERT_NE(free, nullptr);
    m_harness->tap(free->convertToWorldSpace(
        tf::Vec2(free->getContentSize().width / 2, free->getContentSize().height / 2)));
    seconds(0.2f);
    EXPECT_EQ(gold(), 30);
    EXPECT_FALSE(GameData::getInstance()->getFreeGoods());
    seconds(3);  // the collect flight holds every touch until it lands
    EXPECT_EQ(gold(), 30);

    const std::string shown = shop->getDailyCountdown()->getString();
    m_harness->tap(tabPoint(home->getTabBar(), 1));
    seconds(0.3f);
    ASSERT_EQ(home->getTabBar()->getActiveIndex(), 1);
    m_clock.setEpochSeconds(m_clock.epochSeconds() + 60);
    seconds(1.5f);
    EXPECT_EQ(shop->getDailyCountdown()->getString(), shown);
    m_harness->tap(tabPoint(home->getTabBar(), 0));
    seconds(0.3f);
    EXPECT_NE(shop->getDailyCountdown()->getString(), shown);
}

}  // namespace

namespace {

// Songs confirmed in the unlock dialog opened from the shop: a level-reward song is unlocked by its video
// and started; a video song is only played, asking for a video on every play; a free song starts at once.
TEST_F(ShopPage, SongsConfirmedFromTheShop) {
    struct Case {
        int id;
        bool video;
        bool unlockedAfter;
    };
    const Case cases[] = {
        {tftest::kRewardSong, true, true},
        {tftest::kVideoSong, true, false},
        {tftest::kFreeSong, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShopStore* page = open();
        const int videosBefore = thinkingEvents("ad_reward_given");
        SongRecordModel* song = record(c.id);
        ASSERT_NE(song, nullptr);
        const bool unlockedBefore = song->getIsUnlcoked();
        page->unlockSong(song);
        if (c.video) {
            ASSERT_TRUE(waitUntil([&] { return thinkingEvents("ad_reward_given") == videosBefore + 1; }));
        }
        seconds(0.5f);
        EXPECT_EQ(record(c.id)->getIsUnlcoked(), c.unlockedAfter || unlockedBefore);
        EXPECT_EQ(SongManager::getInstance()->getCurSongID(), c.id);
        EXPECT_NE(dynamic_cast<GameScene*>(scene()), nullptr);
        m_page.reset();
        m_harness->runScene(tf::Scene::create());
        frames(2);
        restart();
    }
}

}  // namespace

namespace {

// The home scene's diamond and gold shortcuts scroll to their band; the last band never past the bottom.
TEST_F(ShopPage, ScrollsToANamedBand) {
    ShopStore* page = open();
    tf::ScrollView* view = page->getScrollView();
    const float viewHeight = view->getViewSize().height;
    const float lowest = viewHeight - page->getContentHeight();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest);  // the top is shown first
    page->setContentOffsetForTemplate("nothing");
    seconds(0.5f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest);
    page->setContentOffsetForTemplate("diamondTop");
    seconds(0.5f);
    const float diamondY = page->getContainer()->getChildByName("diamondTop")->getPositionY();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, viewHeight - diamondY);
    page->setContentOffsetForTemplate("goldTop");
    seconds(0.5f);
    EXPECT_LE(view->getContentOffset().y, 0.0f);
    EXPECT_GE(view->getContentOffset().y, lowest);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.0f);  // the gold band is the last: the bottom shows
}

}  // namespace

namespace {

// The song draw reads the records as they stand: only locked gold and diamond songs take part.
TEST_F(ShopPage, TheSongDrawFollowsWhatIsStillLocked) {
    ShopStore* page = open();
    // Positions 1 (gold, id 10) and 2 (diamonds, id 11) are the only priced locked songs.
    m_random.queueInts({0, 1, 5});
    EXPECT_EQ(page->getCurSongNum(), 1);
    EXPECT_EQ(page->getCurSongNum(), 2);
    EXPECT_EQ(page->getCurSongNum(), 2) << "an index past the end is held at the last candidate";
    SongRecordManager::getInstance()->saveUnlock(tftest::kGoldSong, true);
    m_random.queueInts({0});
    EXPECT_EQ(page->getCurSongNum(), 2);
    SongRecordManager::getInstance()->saveUnlock(tftest::kDiamondSong, true);
    EXPECT_EQ(page->getCurSongNum(), -1);
}

// The taken flags go between the page and the player data, and the free good's dot follows them.
TEST_F(ShopPage, TakenFlagsAreReadAndStoredThroughThePage) {
    ShopStore* page = open();
    GameData* data = GameData::getInstance();
    data->setDailyReward("1_0_1");
    page->getDailyRewardArray();
    EXPECT_EQ(page->getTakenFlags().taken, (std::array<int, 3>{{1, 0, 1}}));
    data->setDailyReward("x_1");
    page->getDailyRewardArray();
    EXPECT_EQ(page->getTakenFlags().taken, (std::array<int, 3>{{1, 1, 1}})) << "unreadable parts stay";
    data->setDailyReward("");
    page->setDailyRewardArray();
    EXPECT_EQ(data->getDailyReward(), "1_1_1");
    data->setFreeGoods(true);
    page->getFreeGoods();
    EXPECT_FALSE(data->getFreeGoods());
}

// The purchase animation of a colour skin: the masks stay while it plays, its start changes nothing, and
// its completion takes the armature and then both masks away.
TEST_F(ShopPage, TheSkinAnimationsEndTakesItsMasksAway) {
    m_assets->write("skin/skin_huoqu_quansekuai/skin_huoqu_quansekuai.ExportJson", R"({
      "format": "tunefrost-armature-1",
      "armatures": [{"name": "skin_huoqu_quansekuai", "width": 100, "height": 100,
        "bones": [{"name": "glow", "parent": "", "x": 0, "y": 0, "z": 0}],
        "movements": [
          {"name": "skin_huodetexiao_feng", "duration": 0.5, "loop": false,
           "tracks": {"glow": [{"t": 0, "x": 0}, {"t": 0.5, "x": 10}]}},
          {"name": "skin_huodetexiao_huang", "duration": 0.5, "loop": true,
           "tracks": {"glow": [{"t": 0, "x": 0}, {"t": 0.5, "x": 10}]}}]}]})");
    ShopStore* page = open();
    setBalances(100000, 100000);
    for (THEME_TYPE type : {THEME_PINK, THEME_YELLOW}) {
        ThemeModel* theme = ThemeManager::getInstance()->getTheme(type);
        ASSERT_NE(theme, nullptr);
        theme->setUnlock(false);
        MySprite* offer = MySprite::createEmpty(tf::Size(100, 50), [](tf::Ref*) {});
        offer->setState("gold");
        offer->setName(type == THEME_PINK ? "pink" : "yellow");
        offer->setTag(10);
        page->addChild(offer);
        page->onSkin(offer);
        tf::Node* dim = scene()->getChildByName("mBgLayer");
        ASSERT_NE(dim, nullptr) << type;
        auto* armature = dynamic_cast<tf::Armature*>(dim->getChildByName("skin_huoqu_quansekuai"));
        ASSERT_NE(armature, nullptr) << type;
        tf::RefPtr<tf::Armature> keep(armature);
        page->armatureCallbackSkin(armature, tf::MovementEventType::START, "");
        EXPECT_EQ(armature->getParent(), dim);
        if (type == THEME_YELLOW) {
            // A looping movement ends at its first loop completion.
            page->armatureCallbackSkin(armature, tf::MovementEventType::LOOP_COMPLETE,
                                       "skin_huodetexiao_huang");
            EXPECT_EQ(armature->getParent(), nullptr);
        }
        seconds(0.3f);
        EXPECT_NE(scene()->getChildByName("banLayer"), nullptr) << type;
        seconds(0.7f);
        EXPECT_EQ(scene()->getChildByName("mBgLayer"), nullptr) << type;
        EXPECT_EQ(scene()->getChildByName("banLayer"), nullptr) << type;
    }
}

}  // namespace

namespace {

// Experience handed to the page as a reward: a level it reaches is paid once, and the level-up dialog that
// shows it announces the bonus when it is closed; experience short of a level only moves the bar.
TEST_F(ShopPage, ExperienceRewardPaysTheLevelItReachesOnce) {
    ShopStore* page = open();
    setBalances(100, 10);
    NoticeRecorder notices({"level_up", "gold_up", "diamond_up"});
    page->addRewardNum("exp", 1);
    EXPECT_EQ(notices.values("level_up"), (std::vector<int>{1}));
    EXPECT_EQ(scene()->getChildByName("level"), nullptr);
    EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 1);

    const int gold2 = LevelInfoManager::getInstance()->getLevelUpRewardGold(2);
    const int xp = experienceTo(2) - 1;
    page->addRewardNum("exp", xp);
    EXPECT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 2);
    EXPECT_EQ(gold(), 100 + gold2);
    auto* level = dynamic_cast<LevelUpDialog*>(scene()->getChildByName("level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLocalZOrder(), 101);
    EXPECT_EQ(level->getRewardGold(), gold2);
    notices.posts.clear();
    seconds(1.5f);
    m_harness->tapNode(level->getCancelBtn());
    frames(2);
    EXPECT_EQ(scene()->getChildByName("level"), nullptr);
    EXPECT_EQ(notices.values("gold_up"), (std::vector<int>{gold2}));
    EXPECT_EQ(gold(), 100 + gold2) << "closing pays nothing more";
}

// A skin card's title stays on the card in every language, also when the language changes while the shop
// is built (the long Russian "Фиолетовый" reached the edges of the card's title plate).
TEST_F(ShopPage, SkinTitlesStayOnTheirCardsInEveryLanguage) {
    ThemeManager* themes = ThemeManager::getInstance();
    int violet = -1;
    for (int i = 0; i < themes->getThemeCount(); ++i)
        if (themes->getThemeList()[i] && themeTypeName(themes->getThemeList()[i]->getType()) == "violet")
            violet = i;
    ASSERT_GE(violet, 0);
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    open();
    std::array<int, shop::kSkinSlots> slots = shop::parseSkinSlots(GameData::getInstance()->getSkinTypeId());
    slots[0] = violet;
    GameData::getInstance()->setSkinTypeId(shop::formatSkinSlots(slots));
    open();  // the same day: the stored slots
    int checked = 0;
    for (int language : {0, 7, 12, 1, 7}) {
        SCOPED_TRACE(language);
        MultiLanguageManager::getInstance()->changeLanguage(language);
        for (int i = 0; i < shop::kSkinSlots; ++i) {
            tf::Node* c = card(1, i);
            if (!c) continue;
            for (tf::Node* child : c->getChildren()) {
                auto* title = dynamic_cast<MultiLangLabelTTF*>(child);
                if (!title || title->getString().empty()) continue;
                const tf::Rect box = title->getBoundingBox();
                // inside the card's title plate (169 of its 202) with some air
                EXPECT_GE(box.getMinX(), 27.5f) << title->getString();
                EXPECT_LE(box.getMaxX(), c->getContentSize().width - 27.5f) << title->getString();
                ++checked;
            }
        }
    }
    MultiLanguageManager::getInstance()->changeLanguage(0);
    EXPECT_GE(checked, 5);
}

}  // namespace
