// The result screen's cards against the desktop host's ad stand-in: the video reward card (viewed,
// cancelled, none loaded), the kinds it is made with, and the song list's row.
#include "ResultFixture.h"

#include <algorithm>

#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "game/GameOverSongItem.h"
#include "home/ResultScreenLinks.h"
#include "game/GameOverVideoRewardItem.h"
#include "game/RecommondSongSelectItem.h"

namespace {

using tftest::kLockedVideoA;
using tftest::kSongId;
using tftest::ResultPlay;

class ResultCards : public ResultPlay {
  protected:
    // The card on an empty running scene, with the rewarded video of the host set to that outcome.
    GameOverVideoRewardItem* placeCard(GAME_OVER_VIDEO_REWARD_TYPE kind, tf::AdLoadMode load,
                                       const char* outcome) {
        settings().rewarded.load = load;
        settings().rewarded.showSeconds = 1.0;
        settings().rewarded.outcome = outcome;
        stage();
        MobileAdsLibrary::getInstance()->requestRewardedAds();
        frames(2);
        GameOverVideoRewardItem* card = GameOverVideoRewardItem::create(kind, false);
        if (!card) return nullptr;
        card->setPosition(360, 640);
        m_harness->runningScene()->addChild(card);
        frames(1);
        return card;
    }
    int rewardedRequests() const {
        int n = 0;
        for (const auto& call : m_host->ads().calls()) n += call.method == "requestRewardedAds";
        return n;
    }
};

TEST_F(ResultCards, AViewedVideoGrantsTheCardsRewardOnceAndTheCardEmpties) {
    const struct {
        GAME_OVER_VIDEO_REWARD_TYPE kind;
        int type;
        int count;
    } cases[] = {{GAME_OVER_VIDEO_REWARD_DIAMOND, 1, 6}, {GAME_OVER_VIDEO_REWARD_GOLD, 2, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m_collected.clear();
        GameOverVideoRewardItem* card = placeCard(c.kind, tf::AdLoadMode::Instant, "viewed");
        ASSERT_NE(card, nullptr);
        card->setIsNeedShowTopBar(true);
        int started = 0;
        card->setOnRewardStartListener([&](tf::Ref* sender) {
            EXPECT_EQ(sender, card);
            ++started;
        });
        ASSERT_TRUE(m_harness->tapNode(card->getButton()));
        ASSERT_TRUE(waitUntil([&] { return !m_collected.empty(); }, 60 * 5));
        EXPECT_EQ(started, 1);
        EXPECT_EQ(m_collected, (std::vector<std::pair<int, int>>{{c.type, c.count}}));
        EXPECT_TRUE(m_collectTopBar);
        EXPECT_EQ(card->getButton(), nullptr);
        EXPECT_NE(m_harness->findByName("collect"), nullptr);
        m_harness->runningScene()->removeAllChildren();
    }
}

TEST_F(ResultCards, ACancelledVideoReArmsTheCard) {
    GameOverVideoRewardItem* card = placeCard(GAME_OVER_VIDEO_REWARD_GOLD, tf::AdLoadMode::Instant, "cancel");
    ASSERT_NE(card, nullptr);
    MySprite* button = card->getButton();
    ASSERT_TRUE(m_harness->tapNode(button));
    EXPECT_GT(button->getCallbackActiveTimes(), 0);
    seconds(3.0f);
    EXPECT_TRUE(m_collected.empty());
    EXPECT_EQ(card->getButton(), button);
    EXPECT_EQ(button->getCallbackActiveTimes(), 0);
    // It can be tapped again: a second flow starts.
    settings().rewarded.outcome = "viewed";
    MobileAdsLibrary::getInstance()->requestRewardedAds();
    frames(2);
    ASSERT_TRUE(m_harness->tapNode(button));
    ASSERT_TRUE(waitUntil([&] { return !m_collected.empty(); }, 60 * 5));
    EXPECT_EQ(m_collected.front().second, GameOverVideoRewardItem::kGoldReward);
}

TEST_F(ResultCards, WithNoVideoLoadedTheCardSaysSoAndAsksForOne) {
    GameOverVideoRewardItem* card =
        placeCard(GAME_OVER_VIDEO_REWARD_DIAMOND, tf::AdLoadMode::Never, "viewed");
    ASSERT_NE(card, nullptr);
    const int requests = rewardedRequests();
    ASSERT_TRUE(m_harness->tapNode(card->getButton()));
    frames(2);
    EXPECT_EQ(alerts(getLocalString("video_not_available")), 1);
    EXPECT_EQ(rewardedRequests(), requests + 1);
    seconds(6.0f);
    EXPECT_TRUE(m_collected.empty());
    EXPECT_NE(card->getButton(), nullptr);
}

TEST_F(ResultCards, OnlyTheGoldAndLuckyDrawCardsPulseAfterTheirDelay) {
    const struct {
        GAME_OVER_VIDEO_REWARD_TYPE kind;
        bool pulses;
    } cases[] = {{GAME_OVER_VIDEO_REWARD_GOLD, true},
                 {GAME_OVER_VIDEO_REWARD_DIAMOND, false},
                 {GAME_OVER_VIDEO_REWARD_LOTTERY, true},
                 {GAME_OVER_VIDEO_REWARD_GIFT, false}};
    stage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Made with its breath on: the gift's own pulse (from 1.3 s) stops with the call too.
        GameOverVideoRewardItem* card = GameOverVideoRewardItem::create(c.kind, true);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->getButton(), nullptr);
        m_harness->runningScene()->addChild(card);
        card->startBreathAni(2.0f);
        float before = 1.0f;  // the lowest scale during the delay
        for (int i = 0; i < 115; ++i) {
            frames(1);
            before = std::min(before, card->getButton()->getScale());
        }
        float after = 1.0f;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            after = std::min(after, card->getButton()->getScale());
        }
        EXPECT_FLOAT_EQ(before, 1.0f);
        EXPECT_EQ(after < 0.97f, c.pulses) << after;
        card->removeFromParent();
    }
}

TEST_F(ResultCards, ARandomCardIsNeverAGift) {
    stage();
    for (int draw : {0, 1, 2, 3, 5, 2147483647}) {
        SCOPED_TRACE(draw);
        m_random.queueInts({draw});
        GameOverVideoRewardItem* card = GameOverVideoRewardItem::create(GAME_OVER_VIDEO_REWARD_RANDOM, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getRewardType(), static_cast<GAME_OVER_VIDEO_REWARD_TYPE>(draw % 3));
    }
}

TEST_F(ResultCards, TheSongRowShowsFreeForALockedSongAndPlayOnceUnlocked) {
    stage();
    SongRecordManager* records = SongRecordManager::getInstance();
    RecommondSongSelectItem* row =
        RecommondSongSelectItem::create(records->getRecord(kLockedVideoA), tf::Size(666, 127));
    ASSERT_NE(row, nullptr);
    m_harness->runningScene()->addChild(row);
    EXPECT_TRUE(m_harness->showsFrame(row->getPlayBtn(), "song/btn_video.png"));
    EXPECT_TRUE(row->getVideoIcon()->isVisible());
    EXPECT_TRUE(row->getFreeText()->isVisible());
    EXPECT_EQ(row->getFreeText()->getString(), getLocalString("btn_free"));
    EXPECT_FALSE(row->getPlayText()->isVisible());
    EXPECT_FALSE(row->getIndexLabel()->isVisible());

    SongRecordModel* open = records->getRecord(kSongId);
    open->setIsUnlcoked(true);
    row->updateRecord(open);
    EXPECT_TRUE(m_harness->showsFrame(row->getPlayBtn(), "song/btn_play.png"));
    EXPECT_FALSE(row->getVideoIcon()->isVisible());
    EXPECT_FALSE(row->getFreeText()->isVisible());
    EXPECT_TRUE(row->getPlayText()->isVisible());
    EXPECT_EQ(row->getTitle()->getString(), open->getTitle());
    EXPECT_FALSE(row->getIndexLabel()->isVisible());
}

// Longer words of another language stay on their pictures: the difficulty's name beside the plate's pips,
// the video button's word between its icon and the button's end.
TEST_F(ResultCards, TheSongRowsWordsStayOnTheirPicturesInALongerLanguage) {
    stage();
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    struct BackToEnglish {
        ~BackToEnglish() { MultiLanguageManager::getInstance()->loadLanguage(0, false); }
    } restore;
    MultiLanguageManager::getInstance()->loadLanguage(7, false);
    ASSERT_NE(getLocalString("btn_free"), "Free") << "the Russian strings are not loaded";
    RecommondSongSelectItem* row = RecommondSongSelectItem::create(
        SongRecordManager::getInstance()->getRecord(kLockedVideoA), tf::Size(666, 127));
    ASSERT_NE(row, nullptr);
    m_harness->runningScene()->addChild(row);
    tf::Sprite* plate = row->getHardPicture();
    const float pipsEnd =
        plate->getPositionX() -
        (plate->getContentSize().width - RecommondSongSelectItem::kHardPipsWidth) * plate->getScaleX();
    tf::Label* hard = row->getHardText();
    EXPECT_GE(hard->getPositionX() - hard->getContentSize().width * hard->getScaleX(), pipsEnd);
    tf::Label* free = row->getFreeText();
    const float half = free->getContentSize().width * free->getScaleX() / 2;
    const float iconEnd =
        row->getVideoIcon()->getPositionX() + row->getVideoIcon()->getContentSize().width / 2;
    EXPECT_GE(free->getPositionX() - half, iconEnd);
    EXPECT_LE(free->getPositionX() + half, row->getPlayBtn()->getContentSize().width);
}

TEST_F(ResultCards, ALevelSongNotYetPlayableShowsItsLockedCoverAndGreyTitle) {
    stage();
    SongRecordModel* song = SongRecordManager::getInstance()->getRecord(kSongId);
    const struct {
        int level;
        bool locked;
    } cases[] = {{50, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        song->setUnlockType(SONG_UNLOCK_LEVEL);
        song->setUnlockVal(c.level);
        RecommondSongSelectItem* row = RecommondSongSelectItem::create(song, tf::Size(666, 127));
        ASSERT_NE(row, nullptr);
        const tf::Color3B colour = row->getTitle()->getColor();
        EXPECT_EQ(colour == tf::Color3B(131, 132, 155), c.locked);
        EXPECT_EQ(colour == tf::Color3B(72, 123, 185), !c.locked);
        EXPECT_TRUE(m_harness->showsFrame(row->getSongIcon(),
                                          c.locked ? song->getSongIconLocked() : song->getSongIcon()));
    }
}

TEST_F(ResultCards, TheSongCardsListenButtonTogglesThePreviewAndShowsItsState) {
    stage();
    SongRecordModel* song = SongRecordManager::getInstance()->getRecord(kLockedVideoA);
    GameOverSongItem* card = GameOverSongItem::create(song, false);
    ASSERT_NE(card, nullptr);
    card->setPosition(360, 500);
    m_harness->runningScene()->addChild(card);
    seconds(0.5f);  // the parts have slid in
    ASSERT_NE(card->getListenBtn(), nullptr);
    tf::SpriteFrameCache* cache = tf::SpriteFrameCache::getInstance();
    SongManager* songs = SongManager::getInstance();
    for (bool playing : {true, false, true}) {
        SCOPED_TRACE(playing);
        ASSERT_TRUE(m_harness->tapNode(card->getListenBtn()));
        frames(2);
        EXPECT_EQ(songs->getIsInListen(), playing);
        EXPECT_EQ(card->getListenBtn()->getSpriteFrame(),
                  cache->getSpriteFrameByName(playing ? "over/song/pause.png" : "over/song/listen.png"));
    }
    // A preview that is already playing is left to play on.
    card->startListening();
    EXPECT_TRUE(songs->getIsInListen());
    songs->stopPlaySong();
    frames(1);
    EXPECT_EQ(card->getListenBtn()->getSpriteFrame(), cache->getSpriteFrameByName("over/song/listen.png"));
    card->startListening();
    EXPECT_TRUE(songs->getIsInListen());
    songs->stopPlaySong();
}

TEST_F(ResultCards, TheRowsPlayAndItsPreviewsPlayBothChooseTheSong) {
    stage();
    SongRecordModel* song = SongRecordManager::getInstance()->getRecord(kLockedVideoA);
    RecommondSongSelectItem* row = RecommondSongSelectItem::create(song, tf::Size(666, 127));
    ASSERT_NE(row, nullptr);
    row->setPosition(360, 500);
    m_harness->runningScene()->addChild(row);
    frames(1);
    std::vector<SongRecordModel*> chosen;
    row->setSongSelectCallback([&](tf::Ref* sender, SongRecordModel* picked) {
        EXPECT_EQ(sender, row);
        chosen.push_back(picked);
    });
    ASSERT_TRUE(m_harness->tapNode(row->getPlayBtn()));
    frames(2);
    EXPECT_EQ(chosen, std::vector<SongRecordModel*>{song});
    ASSERT_TRUE(m_harness->tapNode(row->getListenBtn()));
    frames(2);
    EXPECT_EQ(m_previewed, song);
    auto* preview = dynamic_cast<tftest::FakeDialog*>(m_harness->findByName("unlock"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->onConfirm);
    preview->onConfirm(preview);
    EXPECT_EQ(chosen, (std::vector<SongRecordModel*>{song, song}));
}

}  // namespace

namespace {

using tftest::ResultPlay;

class ResultSongCard : public ResultPlay {};

// The song card's price: paying exactly what it costs leaves nothing and plays the song; one short opens
// the purchase offer instead and the song stays locked.
TEST_F(ResultSongCard, PayingThePriceUnlocksAndPlaysTheSong) {
    m_assets->write("data/song_list.csv",
                    "index,id,file,unlock_type,unlock_val,tiles,full_score,bpm,icon,hard,mall,new\n"
                    "0,1,trial.json,0,0,100,100,120,1,0,0,0\n"
                    "1,7,tiny.json,0,0,12,12,120,1,0,0,0\n"
                    "2,30,tiny.json,2,25,12,12,120,2,1,0,0\n");
    SongManager::destroyInstance();
    resetData();
    std::vector<int> purchaseKinds;
    GameOverLinks::get().createPurchaseDialog = [&](int kind) {
        purchaseKinds.push_back(kind);
        return tftest::FakeDialog::make("purchase");
    };
    stage();
    for (int held : {24, 25}) {
        SCOPED_TRACE(held);
        GameData::getInstance()->setDiamondNum(held, "TEST", "TEST");
        SongRecordModel* song = SongRecordManager::getInstance()->getRecord(30);
        GameOverSongItem* card = GameOverSongItem::create(song, false);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getDiscountVal(), 25);
        card->onClick(card->getActionBtn());
        frames(2);
        if (held < 25) {
            EXPECT_EQ(purchaseKinds, std::vector<int>{1});
            EXPECT_NE(m_harness->findByName("purchase_diamond"), nullptr);
            EXPECT_EQ(alerts(getLocalString("no_enough_diamond")), 1);
            EXPECT_FALSE(song->getIsUnlcoked());
            EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 24);
        } else {
            EXPECT_EQ(GameData::getInstance()->getDiamondNum(), 0);
            EXPECT_TRUE(song->getIsUnlcoked());
            EXPECT_TRUE(song->getIsUnlockFromGameOver());
            EXPECT_EQ(SongRecordManager::getInstance()->getFromType(), "diamond");
            EXPECT_NE(running<GameScene>(), nullptr);
        }
    }
}

}  // namespace

namespace {

using tftest::ResultPlay;

class ResultLinks : public ResultPlay {};

// The makers the home screens install give the real dialogs under the names the screens look for.
TEST_F(ResultLinks, TheInstalledMakersGiveTheRealDialogs) {
    stage();
    installResultScreenLinks();
    GameOverLinks& links = GameOverLinks::get();
    SongRecordModel* song = SongRecordManager::getInstance()->getRecord(tftest::kLockedVideoA);
    const std::vector<std::pair<std::string, tf::Node*>> made = {
        {"level", links.createLevelUpDialog(nullptr, nullptr, nullptr)},
        {"unlock", links.createUnlockSongDialog(song, nullptr)},
        {"dialog_rate", links.createRateDialog(nullptr)},
        {"dialog_lottery", links.createLotteryDialog()},
    };
    for (const auto& [name, node] : made) {
        SCOPED_TRACE(name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getName(), name);
    }
    EXPECT_NE(links.createTopBar(), nullptr);
    EXPECT_NE(links.createCollectRewardDialog(2, 120, true), nullptr);
    EXPECT_NE(links.createGiftDialog(true, 60, false), nullptr);
    EXPECT_NE(links.createPurchaseDialog(1), nullptr);
    ASSERT_TRUE(links.rateShouldShow);
    ASSERT_TRUE(links.rateIsIgnore);
}

}  // namespace
