// The profile and settings page of the home scene.
#include "home/PersonLayer.h"

#include <cstdio>
#include <new>
#include <string>

#include "frame/MakeNode.h"
#include "battle/ChallengeLayer.h"
#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/MedalsManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "frame/AdsViewManager.h"
#include "frame/AdsViewModel.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "game/DiamondJumpAni.h"
#include "home/LanguageSetScene.h"
#include "home/MedalScene.h"
#include "home/RateUsDialogC.h"
#include "home/SettingItem.h"
#include "home/Switcher.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/RemoteConfigLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr float kPanelWidth = 666.0f;
constexpr float kPanelHeight = 515.0f;
constexpr int kDialogZ = 101;
const tf::Color3B kStatColor(72, 123, 185);

struct StatBlock {
    const char* caption;
    tf::Color3B captionColor;
    tf::Vec2 captionAt;  // fractions of the panel
    tf::Vec2 boxAt;
    const char* icon;
    const char* unit;
};

const StatBlock kStats[4] = {
    {"setting_top_best_rate",
     tf::Color3B(255, 175, 56),
     {0.102f, 0.336f},
     {0.237f, 0.257f},
     "person/info_count_rate.png",
     "unit_rate"},
    {"setting_top_most_tiles",
     tf::Color3B(134, 194, 109),
     {0.607f, 0.336f},
     {0.763f, 0.257f},
     "person/info_count_num.png",
     "unit_block"},
    {"setting_top_songs_played",
     tf::Color3B(136, 152, 239),
     {0.102f, 0.174f},
     {0.237f, 0.097f},
     "person/info_count_song.png",
     "unit_song"},
    {"setting_top_totoal_tiles",
     tf::Color3B(45, 178, 229),
     {0.607f, 0.174f},
     {0.763f, 0.097f},
     "person/info_count_total.png",
     "unit_block"},
};

std::string statValue(int index) {
    GameData* data = GameData::getInstance();
    switch (index) {
        case 0:
            return formatPersonRate(data->getBestRate());
        case 1:
            return formatPersonCount(data->getBestTiles());
        case 2:
            return formatPersonCount(SongRecordManager::getInstance()->getPlayedSongCount());
        default:
            return formatPersonCount(data->getTotalTiles());
    }
}

}  // namespace

PersonLayer::PersonLayer() {
    m_privacyOptionsOffered = MobileAdsLibrary::getInstance()->isPrivacySettingsEnabled();
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &PersonLayer::onMedalNotified, "medal");
    centre->addObserver(this, &PersonLayer::onLanguageNotified, "notify_language");
}

PersonLayer::~PersonLayer() {
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->removeObserver(this, "medal");
    centre->removeObserver(this, "notify_language");
    unscheduleAllCallbacks();
    if (m_panelListener)
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_panelListener);
}

bool PersonLayer::init() {
    if (!tf::Layer::init()) return false;
    initView();
    return true;
}

void PersonLayer::initView() {
    initPanel();
    initRows();
    updateScrollView(0.0f);
}

void PersonLayer::initPanel() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const float w = kPanelWidth;
    const float h = kPanelHeight;
    tf::Sprite* panel = tf::Sprite::create();
    m_panel = panel;
    panel->setContentSize(tf::Size(w, h));
    panel->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    panel->setPosition(win.width / 2, win.height - 26.0f);
    addChild(panel, 1);
    if (tf::Scale9Sprite* bg =
            tf::Scale9Sprite::createWithSpriteFrameName("dialog_bg_2.png", tf::Rect(12, 12, 22, 22))) {
        bg->setContentSize(tf::Size(670.0f, 519.0f));
        bg->setPosition(w / 2, h / 2);
        panel->addChild(bg);
    }
    tf::Sprite* top = qor_CreateSprite("img/person/info_bg_top.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    top->setPosition(w / 2, h);
    if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
    panel->addChild(top);

    m_panelListener = tf::EventListenerTouchOneByOne::create();
    m_panelListener->setSwallowTouches(true);
    m_panelListener->onTouchBegan = [this](tf::Touch* touch, tf::Event*) {
        const tf::Vec2 p = m_panel->convertToNodeSpace(touch->getLocation());
        return p.x >= 0 && p.y >= 0 && p.x <= kPanelWidth && p.y <= kPanelHeight;
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_panelListener,
                                                                                              panel);

    tf::Sprite* avatar = qor_CreateSprite("person/info_avatar.png");
    avatar->setPosition(w / 2, h - 100.0f);
    panel->addChild(avatar);
    if (MySprite* button =
            qor_CreateMySprite("person/info_avatar.png", [this](tf::Ref* s) { onAvatar(s); })) {
        button->setOpacity(0);
        button->setPosition(w / 2, h - 100.0f);
        panel->addChild(button, 1, "avatar");
    }

    tf::Sprite* counters = qor_CreateSprite("level_info/gold_bg.png");
    counters->setPosition(w / 2, h - 237.0f);
    panel->addChild(counters);
    const float mid = counters->getContentSize().height / 2;
    tf::Sprite* diamond = qor_CreateSprite("level_info/diamond.png");
    diamond->setPosition(124.0f, mid);
    counters->addChild(diamond);
    m_diamondLabel = arialLabel(std::to_string(GameData::getInstance()->getDiamondNum()), 32);
    m_diamondLabel->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_diamondLabel->setPosition(175.0f, mid);
    counters->addChild(m_diamondLabel);
    tf::Sprite* gold = qor_CreateSprite("level_info/gold.png");
    gold->setPosition(438.0f, mid);
    counters->addChild(gold);
    m_goldLabel = arialLabel(std::to_string(GameData::getInstance()->getGoldNum()), 32);
    m_goldLabel->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_goldLabel->setPosition(480.0f, mid);
    counters->addChild(m_goldLabel);

    tf::Sprite* line = qor_CreateSprite("level_info/line_red.png");
    line->setPosition(w / 2, h - 300.0f);
    panel->addChild(line);

    for (int i = 0; i < 4; ++i) {
        const StatBlock& block = kStats[i];
        if (MultiLangLabelTTF* caption = MultiLangLabelTTF::create(block.caption, 28, block.captionColor)) {
            caption->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            caption->setPosition(block.captionAt.x * w, block.captionAt.y * h);
            panel->addChild(caption);
        }
        tf::Sprite* box = qor_CreateSprite("person/info_count_bg.png");
        box->setPosition(block.boxAt.x * w, block.boxAt.y * h);
        panel->addChild(box);
        const tf::Size bs = box->getContentSize();
        tf::Sprite* icon = qor_CreateSprite(block.icon);
        icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        icon->setPosition(0.082f * bs.width, bs.height / 2);
        box->addChild(icon);
        tf::Label* value = languageLabel(statValue(i), 25, kStatColor);
        value->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        value->setPosition(0.317f * bs.width, bs.height / 2);
        box->addChild(value);
        m_statLabels[static_cast<size_t>(i)] = value;
        if (MultiLangLabelTTF* unit = MultiLangLabelTTF::create(block.unit, 25, kStatColor)) {
            unit->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
            unit->setPosition(0.95f * bs.width, bs.height / 2);
            box->addChild(unit);
        }
    }
    // The list ends 12 under the panel and starts 60 above the window's bottom.
    m_listHeight = panel->getPositionY() - h - 12.0f - 60.0f;
}

SettingItem* PersonLayer::makeRow(const char* icon, const char* titleKey,
                                  void (PersonLayer::*action)(tf::Ref*), bool arrow,
                                  const tf::Color3B& arrowColor) {
    MySprite::ClickCallback click;
    if (action) click = [this, action](tf::Ref* sender) { (this->*action)(sender); };
    tf::Sprite* iconSprite = icon ? qor_CreateSprite(icon) : nullptr;
    tf::Label* title = MultiLangLabelTTF::create(titleKey, 32, tf::Color3B::WHITE);
    SettingItem* row = SettingItem::create(iconSprite, click, title, arrow, arrowColor);
    if (row) m_container->addChild(row);
    return row;
}

void PersonLayer::initRows() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_container = tf::Node::create();
    m_scrollView = tf::ScrollView::create(tf::Size(win.width, m_listHeight), m_container);
    m_scrollView->setDirection(tf::ScrollView::Direction::VERTICAL);
    m_scrollView->setPosition(0.0f, 60.0f);
    addChild(m_scrollView, 0);

    // The info row: the game's name and version, no action.
    tf::Label* name = arialLabel("Tunefrost", 32);
    SettingItem* info = SettingItem::create(qor_CreateSprite("person/item_icon_info.png"), nullptr, name,
                                            false, tf::Color3B::WHITE);
    if (info) {
        const tf::Size s = info->getContentSize();
        tf::Label* version =
            arialLabel(FunctionLibrary::getInstance()->getVersionName(), 30, tf::Color3B(166, 166, 166));
        version->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        version->setPosition(0.93f * s.width, s.height / 2);
        info->addChild(version, 0, "version");
        m_container->addChild(info);
    }
    m_rows[PERSON_ROW_INFO] = info;
    if (m_privacyOptionsOffered)
        m_rows[PERSON_ROW_PRIVACY_OPTIONS] =
            makeRow("person/item_icon_privacy.png", "cmp_set", &PersonLayer::onGDPRClick);
    m_rows[PERSON_ROW_PRIVACY] =
        makeRow("person/item_icon_privacy.png", "setting_privacy", &PersonLayer::onPrivacyClick);
    m_rows[PERSON_ROW_EMAIL] =
        makeRow("person/item_icon_email.png", "setting_email", &PersonLayer::onFeedbackClick);
    m_rows[PERSON_ROW_LANGUAGE] = makeRow("person/item_icon_language.png", "language",
                                          &PersonLayer::onLanguageSetClick, true, tf::Color3B(252, 115, 161));
    m_rows[PERSON_ROW_RATING] =
        makeRow("person/item_icon_rating.png", "setting_rating", &PersonLayer::onRatingClick);
    SettingItem* sound = makeRow("person/item_icon_sound_on.png", "setting_sound", nullptr);
    m_rows[PERSON_ROW_SOUND] = sound;
    if (sound) {
        m_soundSwitch =
            Switcher::create(GameData::getInstance()->getIsVoiceEnable() ? SWITCHER_ON : SWITCHER_OFF);
        if (m_soundSwitch) {
            const tf::Size s = sound->getContentSize();
            m_soundSwitch->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
            m_soundSwitch->setPosition(0.967f * s.width, s.height / 2);
            m_soundSwitch->setChangedCallback([this](bool on) { onVoiceChanged(on); });
            sound->addChild(m_soundSwitch, 1);
        }
    }
    m_videoRow = makeRow("person/item_icon_video.png", "setting_video_ads", &PersonLayer::onVideoClick);
    addHouseAdRow();
    m_rows[PERSON_ROW_MEDALS] = makeRow("person/item_icon_model.png", "setting_medals",
                                        &PersonLayer::onMedalClick, true, tf::Color3B(255, 217, 126));
    for (SettingItem* row : m_rows)
        if (row) row->setPositionX(win.width / 2);
    if (m_videoRow) m_videoRow->setPositionX(win.width / 2);
}

void PersonLayer::addHouseAdRow() {
    m_houseAd = AdsViewManager::getInstance()->getNextBannerAds();
    if (!m_houseAd) return;
    tf::Label* title = languageLabel(m_houseAd->getAppName(), 32);
    SettingItem* row = SettingItem::create(
        nullptr, [this](tf::Ref* s) { onBannerClick(s); }, title, false, tf::Color3B::WHITE);
    if (!row) return;
    if (m_videoRow && row->getContentSize().width > 0)
        row->setScale(m_videoRow->getContentSize().width / row->getContentSize().width);
    const tf::Size s = row->getContentSize();
    if (tf::Sprite* icon = tf::Sprite::create(m_houseAd->getAppIcon())) {
        if (icon->getContentSize().width > 0) icon->setScale(85.0f / icon->getContentSize().width);
        icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        icon->setPosition(0.021f * s.width, s.height / 2);
        row->addChild(icon);
    }
    tf::Sprite* badge = qor_CreateSprite("person/recommend_ad.png");
    badge->setAnchorPoint(tf::Vec2(0.0f, 1.0f));
    badge->setPosition(0.0f, s.height);
    row->addChild(badge, 1);
    m_container->addChild(row);
    m_rows[PERSON_ROW_HOUSE_AD] = row;
}

void PersonLayer::updateScrollView(float) {
    if (!m_scrollView || !m_container) return;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const PersonRowSlots slots =
        personRowSlots(m_rows[PERSON_ROW_PRIVACY_OPTIONS] != nullptr, m_rows[PERSON_ROW_HOUSE_AD] != nullptr);
    for (int row = 0; row < PERSON_ROW_COUNT; ++row) {
        SettingItem* item = m_rows[static_cast<size_t>(row)];
        if (item && slots.present[static_cast<size_t>(row)])
            item->setPositionY(slots.y[static_cast<size_t>(row)]);
        if (slots.present[static_cast<size_t>(row)]) m_cursor = slots.y[static_cast<size_t>(row)];
    }
    // The video row is built but takes no slot and never shows.
    if (m_videoRow) m_videoRow->setVisible(false);
    m_container->setContentSize(tf::Size(win.width, slots.contentHeight));
    m_scrollView->setContentSize(m_container->getContentSize());
    m_scrollView->setContentOffset(tf::Vec2(0.0f, m_listHeight - slots.contentHeight), false);
}

void PersonLayer::onEnter() {
    tf::Layer::onEnter();
    if (m_scrollView) {
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setTouchEnabled(true);
    }
}

void PersonLayer::onExit() {
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    tf::Layer::onExit();
}

void PersonLayer::writeStatistics() {
    GameData* data = GameData::getInstance();
    if (m_goldLabel) m_goldLabel->setString(std::to_string(data->getGoldNum()));
    if (m_diamondLabel) m_diamondLabel->setString(std::to_string(data->getDiamondNum()));
    for (int i = 0; i < 4; ++i)
        if (tf::Label* label = m_statLabels[static_cast<size_t>(i)]) label->setString(statValue(i));
}

void PersonLayer::updatePersonInfo(float) {
    writeStatistics();
    updateVideoAds();
}

void PersonLayer::updateVideoAds() {
    SettingItem* row = m_videoRow;
    if (!row) return;
    if (tf::Node* desc = row->getChildByName("video_desc")) {
        desc->stopAllActions();
        desc->removeFromParent();
    }
    if (tf::Node* desc = row->getChildByName("video_desc_2")) desc->removeFromParent();
    if (!MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        row->setEnabled(false);
        if (tf::SpriteFrame* frame = qor_GetSpriteFrame("img/setting_item_bg_disable.png"))
            row->setSpriteFrame(frame);
        row->updateTitleStringKey("setting_ads_waiting");
        return;
    }
    // A hidden row never takes a tap, whatever the ad does.
    row->setEnabled(row->isVisible());
    if (tf::SpriteFrame* frame = qor_GetSpriteFrame(SettingItem::kPicture)) row->setSpriteFrame(frame);
    row->updateTitleStringKey("setting_video_ads");
    tf::Sprite* gem = qor_CreateSprite("person/info_diamond_small.png");
    gem->setName("video_desc");
    row->addDescription(gem);
    char text[32];
    std::snprintf(text, sizeof(text), "/%d", GameInitManager::getInstance()->getDiamondForAds());
    if (tf::LabelAtlas* amount =
            tf::LabelAtlas::create(text, "img/number/person_info_ads.png", 26, 32, '/')) {
        amount->setColor(tf::Color3B(28, 197, 248));
        amount->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        amount->setPosition(gem->getPositionX() + gem->getContentSize().width + 5.0f, gem->getPositionY());
        row->addChild(amount, 0, "video_desc_2");
        amount->runAction(getDiamondJumpAni(15.0f));
    }
    gem->runAction(getDiamondJumpAni(15.0f));
}

void PersonLayer::onMedalNotified(tf::Ref*) {
    SettingItem* row = m_rows[PERSON_ROW_MEDALS];
    tf::Sprite* icon = row ? row->getIcon() : nullptr;
    if (!icon) return;
    tf::Node* dot = icon->getChildByName("red_dot");
    const bool waiting = MedalsManager::getInstance()->hasMedalToRecieve();
    if (waiting && !dot) {
        tf::Sprite* red = qor_CreateSprite("notify_dot.png");
        red->setAnchorPoint(tf::Vec2(1.0f, 1.0f));
        red->setPosition(icon->getContentSize().width, icon->getContentSize().height);
        icon->addChild(red, 1, "red_dot");
    } else if (!waiting && dot) {
        dot->removeFromParent();
    }
}

void PersonLayer::onLanguageNotified(tf::Ref*) { updateVideoAds(); }

void PersonLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}

void PersonLayer::onAvatar(tf::Ref*) {
    GameData* data = GameData::getInstance();
    if (!data->getAvatar()) data->setAvatar(true);
}

void PersonLayer::onGDPRClick(tf::Ref*) { MobileAdsLibrary::getInstance()->showPrivacyOptions(); }

void PersonLayer::onPrivacyClick(tf::Ref*) {
    RemoteConfigLibrary config;
    FunctionLibrary::getInstance()->openWebUrl(config.getString("privacy_policy_url", kPrivacyPolicyUrl));
}

void PersonLayer::onFeedbackClick(tf::Ref*) { FunctionLibrary::getInstance()->doSendEmail(); }

void PersonLayer::onLanguageSetClick(tf::Ref*) {
    if (LanguageSetScene* scene = qor_MakeNode<LanguageSetScene>())
        tf::Director::getInstance()->pushScene(scene);
}

void PersonLayer::onRatingClick(tf::Ref*) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (RateUsDialogC* rate = qor_MakeNode<RateUsDialogC>()) scene->addChild(rate, kDialogZ);
}

void PersonLayer::onVoiceChanged(bool on) {
    GameData::getInstance()->setIsVoiceEnable(on);
    if (on) SongManager::getInstance()->playClickEffect();
}

void PersonLayer::onVideoClick(tf::Ref*) {
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (!MobileAdsLibrary::getInstance()->isRewardedAdLoaded())
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    tf::RefPtr<PersonLayer> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [self](tf::Ref*) {
            MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
            ads->rewardedViewedCallback = nullptr;
            GameData* data = GameData::getInstance();
            data->setDiamondNum(data->getDiamondNum() + GameInitManager::getInstance()->getDiamondForAds(),
                                "GET_SCENE", "PERSON_ADS");
            ads->rewardedViewedCallback = nullptr;
            self->scheduleOnce(&PersonLayer::doAniAfterVideo, 0.5f);
        },
        [](tf::Ref*) { MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr; }, "", "PERSON");
}

void PersonLayer::doAniAfterVideo(float) {
    tf::NotificationCenter::getInstance()->postNotification("diamond_up");
    if (m_videoRow) m_videoRow->setCallbackActiveTimes(0);
    updatePersonInfo(0.0f);
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3", false);
    tf::Label* counter = m_diamondLabel;
    if (!counter) return;
    counter->setString(std::to_string(GameData::getInstance()->getDiamondNum()));
    counter->runAction(
        tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.1f), tf::ScaleTo::create(0.4f, 1.0f)));
    char text[32];
    std::snprintf(text, sizeof(text), "+%d", GameInitManager::getInstance()->getDiamondForAds());
    tf::Label* plus = arialLabel(text, 25);
    plus->setPosition(counter->getPositionX() + counter->getContentSize().width / 2,
                      counter->getPositionY() + 25.0f);
    if (tf::Node* parent = counter->getParent()) parent->addChild(plus, 2);
    plus->runAction(tf::Sequence::create(
        tf::MoveBy::create(1.0f, tf::Vec2(0, 10)),
        tf::Spawn::create(tf::MoveBy::create(1.0f, tf::Vec2(0, 4)), tf::FadeOut::create(1.0f)),
        tf::RemoveSelf::create()));
}

void PersonLayer::onBannerClick(tf::Ref*) {
    if (m_houseAd) FunctionLibrary::getInstance()->doOpenStoreUrl(m_houseAd->getAppId());
}

void PersonLayer::onMedalClick(tf::Ref*) {
    SongManager::getInstance()->playClickEffect();
    if (MedalScene* scene = qor_MakeNode<MedalScene>()) tf::Director::getInstance()->pushScene(scene);
}
