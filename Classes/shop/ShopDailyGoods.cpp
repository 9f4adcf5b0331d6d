// The shop's first band: the day's free good, video good and discounted song, and the song offers.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "home/PurchaseDialog.h"
#include "level/UnlockSongDialog.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "shop/ShopStore.h"

namespace {

// Builds the band of three daily cards under one header and handles their buttons, plus the dialog
// and payment for single songs. addAddDailyPreferentialChild loads or draws the day's goods,
// settles m_taken and stores the day's song and price in GameData, where the song methods read
// them later. Each button carries its own offer in state, name and tag, and onDailyReward acts on
// those. Videos go through VideoAdsHandler and report back later, so what they are for waits in
// the m_pending members. m_taken is shared by all these paths: a change to it is kept only once
// setDailyRewardArray has run.
constexpr const char* kItemNames = "reward_scenario;reward_item";
constexpr const char* kSongNames = "reward_scenario;reward_song";
// The three tables below are indexed by good kind and must keep the same order. Index 0 is the
// gold icon and 1 the diamond icon, the same pictures addSongCard puts beside a price.
const char* const kIcons[shop::kGoodKinds] = {"shopstore/share_offer021.png", "shopstore/share_offer031.png",
                                              "shopstore/share_offer011.png"};
const char* const kFreePictures[shop::kGoodKinds] = {
    "shopstore/store_gold_01.png", "shopstore/store_diamond01.png", "shopstore/store_exp.png"};
const char* const kVideoPictures[shop::kGoodKinds] = {
    "shopstore/store_gold_02.png", "shopstore/store_diamond03.png", "shopstore/store_exp.png"};
// Indexed by card position, not by kind: free good, video good, song.
const char* const kCardFrames[3] = {"shopstore/store_template02.png", "shopstore/store_template01.png",
                                    "shopstore/activity_song05.png"};

void alertKey(const std::string& key) {
    if (FunctionLibrary* library = FunctionLibrary::getInstance()) library->doAlert(getLocalString(key));
}

// The names hold two entries, so the value needs exactly two as well, and item must not contain a
// ";". With kItemNames and "diamond_20" the value is "unlockshop;diamond_20", which gives
// reward_scenario "unlockshop" and reward_item "diamond_20".
void track(const char* event, const char* names, const std::string& item) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, names, "unlockshop;" + item);
}

tf::Scene* runningScene() { return tf::Director::getInstance()->getRunningScene(); }

// A card's large picture at its centre + (0, -25), with the picture behind it at offset.
tf::Sprite* addCardPicture(tf::Node* card, const std::string& name, const std::string& behind,
                           const tf::Vec2& offset) {
    tf::Sprite* picture = qor_CreateSprite(name);
    if (!picture) return nullptr;
    picture->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2 - 25);
    card->addChild(picture);
    if (tf::Sprite* back = behind.empty() ? nullptr : qor_CreateSprite(behind)) {
        back->setPosition(picture->getContentSize().width / 2 + offset.x,
                          picture->getContentSize().height / 2 + offset.y);
        picture->addChild(back, -1);
    }
    return picture;
}

}  // namespace

// Finds the button that takes the good, or null. On the song card the disc is a MySprite with the
// same state, name and tag as the price button, so only the comparison with m_disc tells them
// apart; m_disc therefore has to be current. A button without a state is not found.
MySprite* ShopStore::cardButton(tf::Node* card) const {
    if (!card) return nullptr;
    for (tf::Node* child : card->getChildren()) {
        auto* button = dynamic_cast<MySprite*>(child);
        if (button && button != m_disc && !button->getState().empty()) return button;
    }
    return nullptr;
}

// Returns nothing: it overwrites m_taken with the stored flags, so unsaved changes to m_taken are
// lost. setDailyRewardArray is the way back.
void ShopStore::getDailyRewardArray() {
    shop::parseTakenFlags(GameData::getInstance()->getDailyReward(), m_taken);
}

void ShopStore::setDailyRewardArray() {
    GameData::getInstance()->setDailyReward(shop::formatTakenFlags(m_taken));
}

// Sets rather than gets: tells GameData whether the free good is still waiting. m_taken must be
// settled before the call.
void ShopStore::getFreeGoods() { GameData::getInstance()->setFreeGoods(m_taken.taken[0] == 0); }

// Draws the day's song and returns its position in the record array, not its ID. The count is
// clamped to 0..kMaxRecords so that neither a negative nor an oversized one leads outside the
// array.
int ShopStore::getCurSongNum() {
    SongRecordManager* records = SongRecordManager::getInstance();
    const int recordCount = std::max(0, std::min(records->getRecordCount(), SongRecordManager::kMaxRecords));
    std::vector<shop::SongCandidate> candidates;
    for (int i = 0; i < recordCount; ++i) {
        const SongRecordModel* r = records->getRecords()[i];
        shop::SongCandidate c;
        if (r)
            c = {static_cast<int>(r->getUnlockType()), r->getIsUnlcoked(), r->getUnlockVal(), r->getMall()};
        // A null record still adds a default candidate, which keeps candidate and record positions
        // equal. Of three records with the middle one null, position 2 still means the third.
        candidates.push_back(c);
    }
    return shop::drawSongPosition(candidates, *tf::Random::getInstance());
}

// The first call creates the header at anchor; later calls keep that header, ignore anchor and
// rebuild only its contents.
void ShopStore::addDailyPreferential(tf::Node* anchor) {
    if (!m_dailyHeader) {
        m_taken = shop::TakenFlags();
        m_dailyHeader = addHeader(anchor, 53, "dailyPreferential", "dailyPreferential");
        if (!m_dailyHeader) return;
    } else {
        // Tags 0 to 2 are the cards and 3 is the countdown strip. m_disc and m_dailyCountdown
        // belong to these children, so they are cleared along with them.
        for (int tag = 0; tag <= 3; ++tag) m_dailyHeader->removeChildByTag(tag);
        m_disc = nullptr;
        m_dailyCountdown = nullptr;
    }
    addAddDailyPreferentialChild();
}

// Fills the header, which must exist and be free of earlier cards. The stored goods are read only
// if the day has not changed; a new day and an unreadable string both lead to a fresh draw.
void ShopStore::addAddDailyPreferentialChild() {
    GameData* data = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    const int recordCount = std::max(0, std::min(records->getRecordCount(), SongRecordManager::kMaxRecords));
    shop::DailyGoods goods;
    m_dayChanged = getRefresh();
    if (!m_dayChanged && !shop::parseDailyGoods(data->getDailyPreferentialTypeId(), goods)) {
        TF_LOGW("shop: the stored goods of the day \"%s\" are unreadable; drawing the day again",
                data->getDailyPreferentialTypeId().c_str());
        m_dayChanged = true;
    }
    if (m_dayChanged) {
        goods = shop::drawDailyGoods(*tf::Random::getInstance(), 0);
        // The song position is chosen separately, because it depends on the player's records.
        // Goods and cleared flags are then both stored, so reopening the shop on the same day
        // shows the same offers.
        goods.songPosition = getCurSongNum();
        m_taken = shop::TakenFlags();
        setDailyRewardArray();
        data->setDailyPreferentialTypeId(shop::formatDailyGoods(goods));
    } else {
        getDailyRewardArray();
    }

    // The song of the day.
    SongRecordModel* song = nullptr;
    // The position may come from storage and exceed the present number of records, hence the range
    // check. A song unlocked by other means counts as taken; this mark stays in memory until the
    // next setDailyRewardArray.
    if (goods.songPosition >= 0 && goods.songPosition < recordCount) {
        song = records->getRecords()[goods.songPosition];
        if (song && song->getIsUnlcoked()) m_taken.taken[2] = 1;
    }
    // The first record stands in so that the card has something to show, but it is marked taken
    // and cannot be bought here. With no records at all, the ID becomes -1, the price 0 and the
    // type 1, which addSongCard shows as gold.
    if (!song) {
        song = recordCount > 0 ? records->getRecords()[0] : nullptr;
        m_taken.taken[2] = 1;
    }
    const int songId = song ? song->getID() : -1;
    const int price = song ? shop::discountPrice(song->getUnlockVal()) : 0;
    const int unlockType = song ? static_cast<int>(song->getUnlockType()) : 1;
    m_songTitle = song ? song->getTitle() : "";
    // onPlaySong finds its record through this ID, and unlockSong charges this price for it, so
    // both must match what the card shows.
    data->setDiscountSongId(songId);
    data->setDiscountSongValue(price);
    getFreeGoods();

    const int kinds[2] = {goods.freeKind, goods.videoKind};
    const int amounts[2] = {shop::freeGoodAmount(goods.freeKind, goods.freeChoice),
                            shop::videoGoodAmount(goods.videoKind)};
    const float headerWidth = m_dailyHeader->getContentSize().width;
    tf::Size cardSize, buttonSize;
    for (int i = 0; i < 3; ++i) {
        tf::Scale9Sprite* card = qor_CreateScale9Sprite(kCardFrames[i], tf::Size(202, 287));
        if (!card) continue;
        card->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        // Steps of 205 around the header's centre: card 0 sits at -205, card 1 at 0 and card 2 at
        // +205. Cards 202 wide leave a gap of 3.
        card->setPosition(headerWidth / 2 + i * 205 - 205, -28);
        card->setTag(i);
        m_dailyHeader->addChild(card);
        cardSize = card->getContentSize();
        if (i < 2) {
            addIconStr(card, kIcons[kinds[i]], std::to_string(amounts[i]), tf::Color3B::WHITE, false, 32,
                       113);
            addCardPicture(card, i == 0 ? kFreePictures[kinds[i]] : kVideoPictures[kinds[i]],
                           i == 0 ? "shopstore/share05.png" : "shopstore/share04.png",
                           i == 0 ? tf::Vec2(23, -50) : tf::Vec2(17, -38));
            addGoodButton(card, i, shop::goodKindName(kinds[i]), amounts[i], m_taken.taken[i] != 0);
        } else {
            addSongCard(card, song, unlockType, price, m_taken.taken[2] != 0);
        }
        // The size of the last card and button found is kept to place the strip below them: a card
        // 287 high and a button 80 high put it at -60 - 287 - 80 = -427.
        if (MySprite* button = cardButton(card)) buttonSize = button->getContentSize();
    }
    tf::Label* goodsTime = nullptr;
    m_dailyCountdown =
        addCountdownStrip(m_dailyHeader, -60 - cardSize.height - buttonSize.height, -285, &goodsTime);
    if (m_dailyCountdown) {
        // The clock picture sits at the strip's centre + (-285, 5).
        if (tf::Node* strip = m_dailyHeader->getChildByTag(3))
            for (tf::Node* child : strip->getChildren())
                if (child != goodsTime) child->setPositionY(child->getPositionY() + 5);
    }
    updateView(true);
    startCountdown();
}

// Adds the button below a free or video card. onDailyReward gets only the sender, so the button
// itself holds the offer: state for the way to get it, name for the kind, tag for the amount.
void ShopStore::addGoodButton(tf::Node* card, int index, const std::string& kind, int amount, bool taken) {
    MySprite* button = qor_CreateMySprite(
        taken ? "shopstore/share_button02.png" : "shopstore/share_button01.png",
        [this](tf::Ref* sender) { onDailyReward(sender); }, CLICK_EFFECT_SCALE);
    if (!button) return;
    button->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    button->setPosition(card->getContentSize().width * 0.5f, -15);
    button->setIsSwallowTouch(false);
    card->addChild(button);
    const tf::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2 + 3);
    if (taken) {
        button->setEnabled(false);
        if (MultiLangLabelTTF* label =
                MultiLangLabelTTF::create("have_to_buy", 32, createColor3B_hexStr("7f7373"))) {
            label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            label->setPosition(centre);
            button->addChild(label);
        }
    }
    if (index == 0) {
        button->setState("free");
        button->setTag(amount);
        button->setName(kind);
        // The return comes after state, tag and name are set, because cardButton recognises a
        // button by its state even when the good is taken. Only the dot and the label are left
        // out.
        if (taken) return;
        if (tf::Sprite* dot = qor_CreateSprite("notify_dot.png")) {
            dot->setPosition(button->getContentSize().width * 0.88f, button->getContentSize().height * 0.72f);
            button->addChild(dot, 10);
        }
        if (MultiLangLabelTTF* label =
                MultiLangLabelTTF::create("btn_free", 32, createColor3B_hexStr("ef7d2a"))) {
            label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            label->setPosition(centre);
            button->addChild(label);
        }
    } else {
        button->setState("ad");
        button->setTag(amount);
        button->setName(kind);
        if (taken) return;
        if (tf::Sprite* ad = qor_CreateSprite("shopstore/store_ad01.png")) {
            ad->setPosition(centre);
            button->addChild(ad);
        }
    }
}

// Lays out the song card with two controls that carry the same state, song ID and price: the disc
// opens the song's dialog through onPlaySong, the button below buys directly through
// onDailyReward. Unlock type 1 is priced in gold, any other type in diamonds.
void ShopStore::addSongCard(tf::Node* card, SongRecordModel* song, int unlockType, int price, bool taken) {
    const tf::Size size = card->getContentSize();
    addClip(m_songTitle, "shopstore/activity_song05.png", card);
    if (tf::Sprite* record = qor_CreateSprite("shopstore/activity_song04.png")) {
        record->setPosition(size.width * 0.5f, size.height * 0.425f);
        // One full turn every 10 seconds, 36 degrees a second, without end.
        record->runAction(tf::RepeatForever::create(tf::RotateBy::create(10.0f, 360.0f)));
        card->addChild(record);
    }
    if (tf::Sprite* note = qor_CreateSprite("shopstore/activity_song03.png")) {
        note->setPosition(size.width * 0.83f, size.height * 0.6f);
        card->addChild(note);
    }
    const std::string state = unlockType == 1 ? "gold" : "diamond";
    const std::string id = std::to_string(song ? song->getID() : -1);
    m_disc = qor_CreateMySprite(
        "shopstore/activity_song02.png", [this](tf::Ref* sender) { onPlaySong(sender); }, CLICK_EFFECT_SCALE);
    if (m_disc) {
        m_disc->setPosition(size.width * 0.5f, size.height * 0.43f);
        m_disc->setIsSwallowTouch(false);
        m_disc->setState(state);
        m_disc->setName(id);
        m_disc->setTag(price);
        card->addChild(m_disc);
    }
    MySprite* button = qor_CreateMySprite(
        taken ? "shopstore/share_button02.png" : "shopstore/share_button01.png",
        [this](tf::Ref* sender) { onDailyReward(sender); }, CLICK_EFFECT_SCALE);
    if (!button) return;
    button->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    button->setPosition(size.width * 0.5f, -15);
    button->setIsSwallowTouch(false);
    button->setState(state);
    button->setName(id);
    button->setTag(price);
    card->addChild(button);
    if (taken) {
        button->setEnabled(false);
        if (MultiLangLabelTTF* label =
                MultiLangLabelTTF::create("have_to_buy", 32, createColor3B_hexStr("7f7373"))) {
            label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2 + 3);
            button->addChild(label);
        }
        // A taken song shows neither price nor discount; its button already has its state, so
        // cardButton still finds it.
        return;
    }
    addIconStr(button, unlockType == 1 ? "shopstore/share_offer021.png" : "shopstore/share_offer031.png",
               std::to_string(price), createColor3B_hexStr("ef7d2a"), true, 32, 3);
    if (tf::Sprite* discount = qor_CreateSprite("song/discount.png")) {
        discount->setPosition(185, 54);
        discount->setScale(0.6f);
        button->addChild(discount);
        char text[16];
        // The doubled percent sign prints one: a constant of 30 would give "-30%".
        std::snprintf(text, sizeof text, "-%d%%", shop::kSongDiscountPercent);
        tf::Label* label = tf::Label::createWithTTF(text, "fonts/arial.ttf", 25);
        label->setTextColor(tf::Color4B(252, 42, 113, 255));
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(discount->getContentSize().width / 2 + 5,
                           discount->getContentSize().height / 2 - 3);
        label->setRotation(-25);
        discount->addChild(label);
    }
}

// Shared by the three card buttons and told apart by state. Each branch first checks its flag in
// m_taken, so a second tap on a good already taken does nothing.
void ShopStore::onDailyReward(tf::Ref* sender) {
    auto* button = dynamic_cast<MySprite*>(sender);
    if (!button || !m_dailyHeader) return;
    const std::string state = button->getState();
    if (state == "free") {
        if (m_taken.taken[0]) return;
        m_taken.taken[0] = 1;
        // Cleared before the notification is posted, so an observer that reads the flag while
        // handling it finds the free good gone.
        GameData::getInstance()->setFreeGoods(false);
        tf::NotificationCenter::getInstance()->postNotification("notification_shopstore");
        setDailyRewardArray();
        playCollectAni(button->getName(), button->getTag());
        onHaveToBuy(button);
    } else if (state == "ad") {
        // The good is not taken until the video has been viewed, so the pending flag blocks a
        // second tap meanwhile. Amount, kind and button are remembered because the band may be
        // rebuilt before the report arrives.
        if (m_taken.taken[1] || m_videoGoodPending) return;
        m_pendingAmount = button->getTag();
        m_pendingKind = button->getName();
        m_pendingButton = button;
        m_videoGoodPending = true;
        runItemVideo("diamond_" + std::to_string(m_pendingAmount), "E_DAY", &ShopStore::onDailyVideoViewed,
                     &ShopStore::onDailyVideoCancelled);
    } else if (state == "gold" || state == "diamond") {
        if (m_taken.taken[2]) return;
        // Nothing is marked or unlocked unless userCrrency accepts the price. The flag and the
        // button are dealt with here, so the song starts through startGamePlay directly instead of
        // startSongPlay.
        if (!userCrrency(state, button->getTag())) return;
        m_taken.taken[2] = 1;
        setDailyRewardArray();
        onHaveToBuy(button);
        const int id = std::atoi(button->getName().c_str());
        SongRecordManager::getInstance()->saveUnlock(id, true);
        SongRecordManager::getInstance()->startGamePlay(id, false);
    }
}

// Plays a video for an item and calls one of two member functions with the outcome; cancelled may
// be null, viewed may not. Without a loaded video the player sees an alert, but showVideo is still
// called and waits for one to load. "ad_reward_show" is sent only if the video was ready at the
// tap.
void ShopStore::runItemVideo(const std::string& item, const std::string& scene, void (ShopStore::*viewed)(),
                             void (ShopStore::*cancelled)()) {
    track("ad_reward_click", kItemNames, item);
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        onShowReardedAdBg();
        track("ad_reward_show", kItemNames, item);
    } else {
        alertKey("video_not_available");
    }
    // The callbacks hold a reference, so the shop object stays alive until the handler drops them,
    // even if its screen has closed by then.
    tf::RefPtr<ShopStore> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [self, viewed, item](tf::Ref*) {
            ((*self).*viewed)();
            self->delShowReardedAdBg();
            track("ad_reward_given", kItemNames, item);
        },
        [self, cancelled](tf::Ref*) {
            if (cancelled) ((*self).*cancelled)();
            self->delShowReardedAdBg();
        },
        "", scene);
}

void ShopStore::onDailyVideoViewed() { onDelayRewardUpdate(0); }

// Clearing the flag lets the player try again, as taken[1] was not set. The callback in
// runItemVideo calls delShowReardedAdBg once more after this, so that method has to bear a second
// call.
void ShopStore::onDailyVideoCancelled() {
    m_videoGoodPending = false;
    m_pendingButton.reset();
    delShowReardedAdBg();
}

// Called directly, and the time argument is unused. The pending flag is cleared at the start, so
// one video grants its good once.
void ShopStore::onDelayRewardUpdate(float) {
    if (!m_videoGoodPending) return;
    m_videoGoodPending = false;
    // Granted for the day it was offered: a midnight that passed meanwhile renews the band only now.
    m_taken.taken[1] = 1;
    setDailyRewardArray();
    playCollectAni(m_pendingKind, m_pendingAmount);
    tf::RefPtr<MySprite> button = m_pendingButton;
    m_pendingButton.reset();
    // The button's parent is its card and the card's parent the header. If the band was rebuilt
    // meanwhile, that chain is broken and the old button is left alone.
    if (button && button->getParent() && button->getParent()->getParent() == m_dailyHeader)
        onHaveToBuy(button.get());
}

// ---- song offers -----------------------------------------------------------------------------------------

void ShopStore::onPlaySong(tf::Ref*) {
    // The song comes from GameData, not from the sender. Without a record or a running scene no
    // dialog opens.
    SongRecordModel* record =
        SongRecordManager::getInstance()->getRecord(GameData::getInstance()->getDiscountSongId());
    tf::Scene* scene = runningScene();
    UnlockSongDialog* dialog = record && scene ? UnlockSongDialog::create(record) : nullptr;
    if (!dialog) return;
    tf::RefPtr<ShopStore> self(this);
    dialog->setConfirmCallback([self](tf::Ref* sender) {
        auto* shown = dynamic_cast<UnlockSongDialog*>(sender);
        if (SongRecordModel* song = shown ? shown->getRecord() : nullptr) self->unlockSong(song);
    });
    dialog->setName(UnlockSongDialog::kName);
    scene->addChild(dialog, UnlockSongDialog::kZOrder);
}

// Chooses the way to a song. A playable one starts at once, except that a video song asks for a
// video on each play. A locked level-reward song is unlocked by a video, a gold or diamond song by
// payment, and any other locked type does nothing.
void ShopStore::unlockSong(SongRecordModel* record) {
    if (!record) return;
    GameData* data = GameData::getInstance();
    const int id = record->getID();
    const SONG_UNLOCK_TYPE type = record->getUnlockType();
    if (record->isAvailableForPlay()) {
        if (type == SONG_UNLOCK_VIDEO) {
            runSongVideo(record, "SHOP_VIDEO_SONG");
            return;
        }
        SongManager::getInstance()->playEffect("audio/bonus_gold.mp3");
        startSongPlay(id);
        return;
    }
    if (type == SONG_UNLOCK_LEVEL_REWARD) {
        runSongVideo(record, "SHOP_REWARD_SONG");
        return;
    }
    if (type != SONG_UNLOCK_GOLD && type != SONG_UNLOCK_DIAMOND) return;
    const bool gold = type == SONG_UNLOCK_GOLD;
    // The day's song costs its discounted price, any other its full one: a song worth 200 and
    // offered at 140 is charged 140 only while it is the day's song.
    const int price = id == data->getDiscountSongId() ? data->getDiscountSongValue() : record->getUnlockVal();
    int after = 0;
    if (!shop::payPrice(gold ? data->getGoldNum() : data->getDiamondNum(), price, after)) {
        // A refused negative price is a data error and is only logged. Any other refusal is
        // treated as too little money and leads to the purchase dialog and an alert.
        if (price < 0) {
            TF_LOGW("shop: refused the negative price %d of song %d", price, id);
            return;
        }
        tf::Scene* scene = runningScene();
        if (PurchaseDialog* dialog =
                scene ? PurchaseDialog::create(gold ? PURCHASE_GOLD : PURCHASE_DIAMOND) : nullptr) {
            dialog->setName(gold ? PurchaseDialog::kGoldName : PurchaseDialog::kDiamondName);
            scene->addChild(dialog, kDialogZ);
        }
        alertKey(gold ? "no_enough_gold" : "no_enough_diamond");
        return;
    }
    if (gold)
        data->setGoldNum(after, "SPEND_SHOP", "GOLD");
    else
        data->setDiamondNum(after, "SPEND_SONG", record->getSongName());
    SongRecordManager::getInstance()->saveUnlock(id, true);
    SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
    startSongPlay(id);
}

// Unlike runItemVideo, this stops at once without a network: the click is tracked, but no flow
// starts and m_pendingSongId keeps its value.
void ShopStore::runSongVideo(SongRecordModel* record, const std::string& scene) {
    const std::string item = std::to_string(record->getID());
    track("ad_reward_click", kSongNames, item);
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        alertKey("network_error");
        return;
    }
    m_pendingSongId = record->getID();
    VideoAdsHandler* handler = VideoAdsHandler::getInstance();
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        // Set before showVideo, which runs it at once when a video is loaded, so the song stops
        // just before the video begins.
        handler->setVideoShowStartCallback([](tf::Ref*) { SongManager::getInstance()->stopPlaySong(); });
        track("ad_reward_show", kSongNames, item);
    } else {
        alertKey("video_not_available");
    }
    const int type = static_cast<int>(record->getUnlockType());
    tf::RefPtr<ShopStore> self(this);
    // The unlock type is fixed at the tap, while the song ID is read from m_pendingSongId when the
    // report comes. A cancelled video changes nothing.
    handler->showVideo([self, type](tf::Ref*) { self->onSongVideoViewed(type); }, [](tf::Ref*) {}, "", scene);
}

void ShopStore::onSongVideoViewed(int unlockType) {
    const int id = m_pendingSongId;
    SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
    track("ad_reward_given", kSongNames, std::to_string(id));
    if (tf::Scene* scene = runningScene()) scene->removeChildByName(UnlockSongDialog::kName);
    // Only a level-reward song is unlocked for good. A video song is just played, so unlockSong
    // asks for another video next time.
    if (unlockType == SONG_UNLOCK_LEVEL_REWARD) SongRecordManager::getInstance()->saveUnlock(id, true);
    startSongPlay(id);
}

// Last step after a dialog purchase, a viewed song video or a plain replay. The disc's name is the
// day's song ID as text, so with the name "17" only song 17 touches the card; any other song
// simply starts.
void ShopStore::startSongPlay(int songId) {
    // The day's song: its price button takes the bought look, not the disc. The disc stays to play the song
    // again, and a price button left active would take the price a second time.
    if (m_disc && m_disc->getName() == std::to_string(songId)) {
        // Stored as well as set, so a later visit on the same day still shows the song as bought.
        m_taken.taken[2] = 1;
        setDailyRewardArray();
        if (tf::Node* card = m_disc->getParent())
            if (MySprite* button = cardButton(card))
                if (button->isVisible()) onHaveToBuy(button);
    }
    SongRecordManager::getInstance()->startGamePlay(songId, false);
}

// The sender is not used, and a null record does nothing.
void ShopStore::onSongItemSelect(tf::Ref*, SongRecordModel* record) {
    if (record) SongRecordManager::getInstance()->startGamePlay(record->getID(), false);
}
