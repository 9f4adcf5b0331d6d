// The recommended-song card: its view, its preview and its ways to pay for the song.
#include "game/GameOverSongItem.h"

#include <new>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "game/GameOverLinks.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr int kDialogZ = 101;
constexpr const char* kNumberFont = "fonts/arial.ttf";

void trackUnlock(const char* event, int songId) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, "reward_scenario;reward_song",
                                                                     "unlocksong;" + std::to_string(songId));
}

}  // namespace

SongDiscount songDiscount(int unlockValue, int draw) {
    const int off = 10 * (draw % 5);
    SongDiscount discount;
    discount.price = static_cast<int>(static_cast<long long>(unlockValue) * (50 + off) / 100);
    discount.percentOff = 50 - off;
    return discount;
}

GameOverSongItem* GameOverSongItem::create(SongRecordModel* record, bool discounted) {
    auto* item = new (std::nothrow) GameOverSongItem();
    if (!item) return nullptr;
    item->setSongRecord(record);
    item->setIsDiscount(discounted);
    if (!record || !item->init() || !item->buildView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

GameOverSongItem::GameOverSongItem() {
    tf::NotificationCenter::getInstance()->addObserver(this, &GameOverSongItem::onListenNotified, "listen");
}

GameOverSongItem::~GameOverSongItem() {
    tf::NotificationCenter::getInstance()->removeObserver(this, "listen");
}

void GameOverSongItem::slideIn(tf::Node* node, const tf::Vec2& from, const tf::Vec2& to) {
    node->setPosition(from);
    node->setOpacity(0);
    addChild(node);
    node->runAction(
        tf::Sequence::create(tf::DelayTime::create(0.1f),
                             tf::Spawn::create(tf::FadeIn::create(0.15f), tf::MoveTo::create(0.15f, to))));
}

bool GameOverSongItem::buildView() {
    const float w = tf::Director::getInstance()->getWinSize().width;
    tf::Sprite* bg = qor_CreateSprite("over/song/bg.png");
    const tf::Size bgSize = bg->getContentSize();
    const float h = bgSize.height;
    setContentSize(tf::Size(w, h));
    bg->setPosition(w / 2, h / 2);
    if (bgSize.width > 0) bg->setScaleX(w / bgSize.width);
    bg->setScaleY(0.01f);
    bg->setOpacity(0);
    addChild(bg);
    bg->runAction(tf::Spawn::create(tf::FadeIn::create(0.1f), tf::ScaleTo::create(0.2f, 1.0f)));

    const std::string font = MultiLanguageManager::getInstance()->getLanguageFont();
    m_disc = qor_CreateSprite("over/song/desc.png");
    slideIn(m_disc, tf::Vec2(0, h / 2 + 4), tf::Vec2(88, h / 2 + 4));
    tf::Sprite* strip = qor_CreateSprite("over/song/next.png");
    strip->setAnchorPoint(tf::Vec2(0, 0));
    slideIn(strip, tf::Vec2(-strip->getContentSize().width, h - 5), tf::Vec2(0, h - 5));
    tf::Label* title = tf::Label::createWithTTF(m_SongRecord->getTitle(), font, 32, tf::Size(310, 78),
                                                tf::TextHAlignment::LEFT, tf::TextVAlignment::CENTER);
    title->setColor(tf::Color3B(49, 161, 255));
    title->setAnchorPoint(tf::Vec2(0, 0.5f));
    slideIn(title, tf::Vec2(0, 100), tf::Vec2(170, 100));
    const std::string hard = std::to_string(m_SongRecord->getHardType());
    const std::string hardKey = "song_hard_type_" + hard;
    tf::Sprite* hardPicture = qor_CreateSprite("over/song/hadtype/hard_" + hard + ".png");
    hardPicture->setAnchorPoint(tf::Vec2(0, 0.5f));
    slideIn(hardPicture, tf::Vec2(0, 38), tf::Vec2(170, 38));
    tf::Label* hardText = tf::Label::createWithTTF(getLocalString(hardKey), font, 35);
    hardText->setAnchorPoint(tf::Vec2(0, 0.5f));
    slideIn(hardText, tf::Vec2(5, 38), tf::Vec2(175, 38));
    m_listenBtn = MySprite::createWithSpriteFrameName(
        "over/song/listen.png", [this](tf::Ref* s) { onListenCallback(s); }, CLICK_EFFECT_SCALE);
    if (m_listenBtn) slideIn(m_listenBtn, tf::Vec2(w, 70), tf::Vec2(500, 70));
    buildActionButton(w, h);
    return true;
}

void GameOverSongItem::buildActionButton(float w, float h) {
    auto click = [this](tf::Ref* s) { onClick(s); };
    const SONG_UNLOCK_TYPE type = m_SongRecord->getUnlockType();
    const char* picture = type == SONG_UNLOCK_DIAMOND ? "over/song/btn_diamond.png"
                          : type == SONG_UNLOCK_GOLD  ? "over/song/btn_gold.png"
                          : type == SONG_UNLOCK_VIDEO ? "over/song/btn_video.png"
                                                      : nullptr;
    if (picture) m_actionBtn = MySprite::createWithSpriteFrameName(picture, click, CLICK_EFFECT_SCALE);
    if (!m_actionBtn) {
        m_actionBtn = MySprite::createEmpty(tf::Size(154, 88), click, CLICK_EFFECT_SCALE);
        m_actionBtn->setOpacity(0);
    }
    slideIn(m_actionBtn, tf::Vec2(w, h / 2 + 4), tf::Vec2(w - 100, h / 2 + 4));
    if (!picture) {
        // An invisible button stays invisible: it only keeps the card's taps.
        m_actionBtn->stopAllActions();
        m_actionBtn->setPosition(w - 100, h / 2 + 4);
    }
    const tf::Size button = m_actionBtn->getContentSize();
    m_DiscountVal = m_SongRecord->getUnlockVal();
    if (type == SONG_UNLOCK_VIDEO) {
        tf::Sprite* ad = qor_CreateSprite("over/song/ad.png");
        ad->setPosition(button.width / 2, button.height / 2);
        m_actionBtn->addChild(ad);
        return;
    }
    if (type != SONG_UNLOCK_GOLD && type != SONG_UNLOCK_DIAMOND) return;
    if (m_isDiscount) {
        const SongDiscount discount =
            songDiscount(m_SongRecord->getUnlockVal(), tf::Random::getInstance()->nextInt());
        m_DiscountVal = discount.price;
        tf::Sprite* badge = qor_CreateSprite("over/song/discount.png");
        tf::Label* off =
            tf::Label::createWithTTF("-" + std::to_string(discount.percentOff) + "%", kNumberFont, 25);
        off->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        off->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
        badge->addChild(off);
        slideIn(badge, tf::Vec2(w, 108), tf::Vec2(w - 35, 108));
        m_discountBadge = badge;
    }
    tf::Sprite* icon = qor_CreateSprite(type == SONG_UNLOCK_GOLD ? "over/gold.png" : "over/diamond.png");
    tf::Label* price = tf::Label::createWithTTF(std::to_string(m_DiscountVal), kNumberFont, 34);
    icon->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
    price->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    const float pair = icon->getContentSize().width + 12 + price->getContentSize().width;
    const float iconRight = (button.width - pair) / 2 + icon->getContentSize().width;
    icon->setPosition(iconRight, button.height / 2);
    price->setPosition(iconRight + 12, button.height / 2);
    m_actionBtn->addChild(icon);
    m_actionBtn->addChild(price);
}

void GameOverSongItem::onListenCallback(tf::Ref*) {
    SongManager* songs = SongManager::getInstance();
    if (songs->getIsInListen()) {
        songs->stopPlaySong();
    } else {
        songs->playSong(m_SongRecord->getID());
    }
}

void GameOverSongItem::startListening() {
    SongManager* songs = SongManager::getInstance();
    if (!songs->getIsInListen()) songs->playSong(m_SongRecord->getID());
}

void GameOverSongItem::onListenNotified(tf::Ref*) {
    const bool playing = SongManager::getInstance()->getIsInListen();
    if (m_listenBtn) m_listenBtn->setSpriteFrame(playing ? "over/song/pause.png" : "over/song/listen.png");
    if (!m_disc) return;
    m_disc->stopAllActions();
    if (playing) m_disc->runAction(tf::RepeatForever::create(tf::RotateBy::create(4.0f, 180)));
}

void GameOverSongItem::onClick(tf::Ref*) {
    switch (m_SongRecord->getUnlockType()) {
        case SONG_UNLOCK_VIDEO:
            unlockByVideo();
            break;
        case SONG_UNLOCK_DIAMOND:
            payAndPlay(true);
            break;
        case SONG_UNLOCK_GOLD:
            payAndPlay(false);
            break;
        default:
            break;
    }
}

void GameOverSongItem::unlockByVideo() {
    const int id = m_SongRecord->getID();
    trackUnlock("ad_reward_click", id);
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        SongManager* songs = SongManager::getInstance();
        if (songs->getIsInListen()) songs->stopPlaySong();
        trackUnlock("ad_reward_show", id);
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    }
    tf::RefPtr<GameOverSongItem> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [id](tf::Ref*) {
            SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
            SongRecordManager* records = SongRecordManager::getInstance();
            records->saveUnlock(id, true);
            trackUnlock("ad_reward_given", id);
            records->setFromType("ad");
            records->startGamePlay(id, false);
        },
        [self](tf::Ref*) {
            if (self->m_actionBtn) self->m_actionBtn->setCallbackActiveTimes(0);
        },
        "OVER_SONG_FAIL", "OVER_SONG");
}

void GameOverSongItem::payAndPlay(bool diamonds) {
    GameData* data = GameData::getInstance();
    const int held = diamonds ? data->getDiamondNum() : data->getGoldNum();
    if (held < m_DiscountVal) {
        GameOverLinks& links = GameOverLinks::get();
        tf::Node* purchase =
            links.createPurchaseDialog ? links.createPurchaseDialog(diamonds ? 1 : 0) : nullptr;
        tf::Scene* running = tf::Director::getInstance()->getRunningScene();
        if (purchase && running) {
            purchase->setName(diamonds ? "purchase_diamond" : "purchase_gold");
            running->addChild(purchase, kDialogZ);
        }
        FunctionLibrary::getInstance()->doAlert(
            getLocalString(diamonds ? "no_enough_diamond" : "no_enough_gold"));
        return;
    }
    SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
    const int id = m_SongRecord->getID();
    if (diamonds) {
        data->setDiamondNum(held - m_DiscountVal, "SPEND_SONG", m_SongRecord->getSongName());
    } else {
        data->setGoldNum(held - m_DiscountVal, "SPEND_SONG", m_SongRecord->getSongName());
    }
    SongRecordManager* records = SongRecordManager::getInstance();
    records->saveUnlock(id, true);
    records->setFromType(diamonds ? "diamond" : "coin");
    records->startGamePlay(id, false);
    m_SongRecord->setIsUnlockFromGameOver(true);
}
