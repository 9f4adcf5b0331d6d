// The relive offer: it records how the player chose to pay and hands itself to the playing scene; the
// scene spends the diamonds or shows the video.
#include "game/GameReliveDialog.h"

#include <cmath>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/ProgressTouchDialog.h"
#include "frame/QorUtils.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {

constexpr float kVideoWaitSeconds = 5.0f;
constexpr int kProgressZ = 101;

// The song being played, when its notes are loaded.
SongModel* loadedSong() {
    SongManager* songs = SongManager::getInstance();
    SongModel* song = songs->getSongByID(songs->getCurSongID());
    return song && !song->getChapters().empty() ? song : nullptr;
}

tf::Label* languageLabel(const std::string& text, float size) {
    return tf::Label::createWithTTF(text, MultiLanguageManager::getInstance()->getLanguageFont(), size);
}

// "%d"-style keys take the run's score as their one number.
std::string formatWithScore(const std::string& format, int score) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd') {
            out += std::to_string(score);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

GameReliveDialog* GameReliveDialog::create(GAME_RELIVE_TYPE offer, bool isDoubleCheck) {
    auto* dialog = new GameReliveDialog();
    dialog->setReliveType(offer);
    dialog->setIsDoubleCheck(isDoubleCheck);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GameReliveDialog::GameReliveDialog() {
    m_timeLeft = static_cast<float>(GameInitManager::getInstance()->getReviveDownTimeSec());
    setBgSize(tf::Size(573.0f, 573.0f));
    setCancelPNG("");
}

GameReliveDialog::~GameReliveDialog() = default;

bool GameReliveDialog::init() { return tf::Layer::init(); }

void GameReliveDialog::onEnter() {
    NinePNGBaseDialog::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void GameReliveDialog::onExit() {
    unscheduleAllCallbacks();
    m_counting = false;
    if (m_videoIcon) m_videoIcon->stopAllActions();
    NinePNGBaseDialog::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

void GameReliveDialog::initView() {
    if (!m_bg) return;
    const float w = m_bg->getContentSize().width;
    const float h = m_bg->getContentSize().height;

    tf::Sprite* top = tf::Sprite::create("img/dialog_relive_top_b.png");
    if (top) {
        top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
        top->setPosition(w / 2, h);
        m_bg->addChild(top);
    }
    tf::Sprite* ribbon = tf::Sprite::createWithSpriteFrameName("relive/B/ribbon.png");
    if (ribbon) {
        ribbon->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        ribbon->setPosition(w / 2, h - 17);
        m_bg->addChild(ribbon);
    }
    tf::Sprite* counterBg = tf::Sprite::createWithSpriteFrameName("relive/B/counter_bg.png");
    const tf::Vec2 counterAt(w / 2, h);
    if (counterBg) {
        counterBg->setPosition(counterAt);
        m_bg->addChild(counterBg);
    }
    tf::Sprite* front = qor_CreateSprite("relive/B/counter_front.png", false);
    if (front) {
        m_ring = tf::ProgressTimer::create(front);
        if (m_ring) {
            m_ring->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            m_ring->setPosition(counterAt);
            m_ring->setPercentage(0);
            m_bg->addChild(m_ring);
        }
    }
    m_counter = tf::LabelAtlas::create(std::to_string(static_cast<int>(m_timeLeft)),
                                       "img/number/relive_counter.png", 73, 97, '0');
    if (m_counter) {
        m_counter->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_counter->setPosition(counterAt + tf::Vec2(0, 10));
        m_bg->addChild(m_counter);
    }
    startCounting();

    MultiLangLabelTTF* titleShadow =
        MultiLangLabelTTF::create("dialog_revive_title_b", 50, tf::Color3B(81, 100, 194));
    if (titleShadow) {
        titleShadow->setPosition(w / 2, 327);
        m_bg->addChild(titleShadow);
    }
    MultiLangLabelTTF* title = MultiLangLabelTTF::create("dialog_revive_title_b", 50, tf::Color3B::WHITE);
    if (title) {
        title->setPosition(w / 2, 330);
        m_bg->addChild(title);
    }
    for (tf::Node* node :
         {static_cast<tf::Node*>(top), static_cast<tf::Node*>(ribbon), static_cast<tf::Node*>(counterBg),
          static_cast<tf::Node*>(m_ring), static_cast<tf::Node*>(m_counter), static_cast<tf::Node*>(title)}) {
        if (node) m_firstViewNodes.push_back(node);
    }

    m_cancel = MySprite::createWithSpriteFrameName(
        "relive/B/cancel.png", [this](tf::Ref* sender) { onCancelClick(sender); }, CLICK_EFFECT_TINT);
    if (m_cancel) {
        const tf::Size c = m_cancel->getContentSize();
        m_cancel->setPosition(w - c.width * 0.5f - 18, h - c.height * 0.5f - 13);
        m_cancel->setTouchAreaSizeScale(1.5f);
        m_bg->addChild(m_cancel, 1);
        m_cancel->setTouchAreaSizeScale(2.0f);
        m_cancel->setIsOnlyOnceClick(true);
    }

    if (getReliveType() == RELIVE_TYPE_VIDEO_OR_DIAMOND) {
        m_videoBtn = makeVideoButton(168, 4);
        m_diamondBtn = MySprite::createWithSpriteFrameName(
            "relive/B/btn_blue.png", [this](tf::Ref* sender) { onDiamondBtnCallback(sender); },
            CLICK_EFFECT_SCALE);
        if (m_diamondBtn) {
            m_diamondBtn->setPosition(w / 2, 64);
            m_diamondBtn->setIsOnlyOnceClick(true);
            m_bg->addChild(m_diamondBtn);
            const float bh = m_diamondBtn->getContentSize().height;
            if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName("relive/B/diamond.png")) {
                icon->setPosition(85, bh * 0.5f + 4);
                m_diamondBtn->addChild(icon);
            }
            if (tf::Label* cost = languageLabel("X " + std::to_string(getReliveDiamondCost()), 51)) {
                cost->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
                cost->setPosition(210, bh * 0.5f + 4);
                m_diamondBtn->addChild(cost);
            }
        }
    } else {
        m_videoBtn = makeVideoButton(118, 0);
    }

    if (SongModel* song = loadedSong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("revival_enter", "song_name",
                                                                         song->getFileName());
    }
}

MySprite* GameReliveDialog::makeVideoButton(float y, float contentLift) {
    MySprite* button = MySprite::createWithSpriteFrameName(
        "relive/B/btn_yellow.png", [this](tf::Ref* sender) { onVideoBtnCallback(sender); },
        CLICK_EFFECT_SCALE);
    if (!button) return nullptr;
    button->setPosition(m_bg->getContentSize().width / 2, y);
    m_bg->addChild(button);
    const float bh = button->getContentSize().height;
    m_videoIcon = tf::Sprite::createWithSpriteFrameName("relive/B/video.png");
    if (m_videoIcon) {
        m_videoIcon->setPosition(85, bh * 0.5f + contentLift);
        button->addChild(m_videoIcon);
        m_videoIcon->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::ScaleTo::create(0.8f, 1.05f), tf::ScaleTo::create(0.5f, 0.95f))));
    }
    if (tf::Label* free = languageLabel(getLocalString("btn_free"), 51)) {
        free->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        free->setPosition(200, bh * 0.5f + contentLift);
        free->setColor(tf::Color3B(252, 162, 255));
        button->addChild(free);
    }
    return button;
}

void GameReliveDialog::startCounting() {
    m_counting = true;
    schedule(&GameReliveDialog::onCountingDown);
}

void GameReliveDialog::stopCounting() {
    m_counting = false;
    unschedule(&GameReliveDialog::onCountingDown);
}

void GameReliveDialog::onCountingDown(float dt) {
    m_timeLeft -= dt;
    if (m_timeLeft <= 0.0f) {
        stopCounting();
        setIsCanceledManually(false);
        onCancelClick(this);
        return;
    }
    if (m_counter) m_counter->setString(std::to_string(static_cast<int>(std::ceil(m_timeLeft))));
    const int total = GameInitManager::getInstance()->getReviveDownTimeSec();
    if (m_ring && total > 0) m_ring->setPercentage(100.0f - m_timeLeft * 100.0f / static_cast<float>(total));
}

void GameReliveDialog::onCountingDownCallback(tf::Ref*) {
    GameData::getInstance()->setBannterAdsVisible(true);
    startCounting();
}

void GameReliveDialog::onCancelClick(tf::Ref*) {
    if (!getIsDoubleCheck()) {
        stopCounting();
        if (getIsCanceledManually() &&
            getCurScore() >= GameInitManager::getInstance()->getRevivieTwiceScoreLeast()) {
            initDoubleReliveView();
            return;
        }
    }
    finish(m_dismissCallback);
}

void GameReliveDialog::finish(const Callback& callback) {
    if (m_closed) return;
    m_closed = true;
    retain();
    if (callback) callback(this);
    removeFromParent();
    release();
}

void GameReliveDialog::initDoubleReliveView() {
    setIsDoubleCheck(true);
    for (tf::Node* node : m_firstViewNodes) node->setVisible(false);
    if (!m_bg) return;
    const float w = m_bg->getContentSize().width;
    const float h = m_bg->getContentSize().height;
    if (tf::Sprite* top = tf::Sprite::create("img/dialog_relive_top_b2.png")) {
        top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
        top->setPosition(w / 2, h);
        m_bg->addChild(top);
    }
    const int cur = getCurScore();
    const int best = getRecordScore();
    const bool close = cur < best;
    static const char* const kCloseKeys[3] = {"dialog_revive_close_record_1", "dialog_revive_close_record_2",
                                              "dialog_revive_close_record_3"};
    static const char* const kHigherKeys[3] = {
        "dialog_revive_higher_record_1", "dialog_revive_higher_record_2", "dialog_revive_higher_record_3"};
    const char* const* keys = close ? kCloseKeys : kHigherKeys;
    tf::Label* text1 = languageLabel(formatWithScore(getLocalString(keys[0]), cur), 48);
    tf::Label* number = languageLabel(std::to_string(close ? best - cur : cur), 50);
    tf::Label* text2 = languageLabel(formatWithScore(getLocalString(keys[1]), cur), 48);
    if (text1 && number && text2) {
        const float a = text1->getContentSize().width;
        const float n = number->getContentSize().width;
        const float b = text2->getContentSize().width;
        float x = w / 2 - (a + 12 + n + 12 + b) / 2;
        number->setColor(tf::Color3B(253, 250, 36));
        for (tf::Label* part : {text1, number, text2}) {
            part->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
            part->setPosition(x, 420);
            m_bg->addChild(part);
            x += part->getContentSize().width + 12;
        }
        number->setName("relive_second_number");
    }
    if (tf::Label* text3 = languageLabel(formatWithScore(getLocalString(keys[2]), cur), 45)) {
        text3->setPosition(w / 2, 355);
        text3->setName("relive_second_tip");
        m_bg->addChild(text3);
    }
    if (m_cancel) m_cancel->setCallbackActiveTimes(0);
}

void GameReliveDialog::songEvent(const char* name) const {
    if (SongModel* song = loadedSong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(name, "song_name",
                                                                         song->getFileName());
    }
}

void GameReliveDialog::onVideoBtnCallback(tf::Ref*) {
    // A loaded video closes the dialog at once; it must live until this handler is done with it.
    tf::RefPtr<GameReliveDialog> self(this);
    if (SongModel* song = loadedSong()) {
        songEvent("revival_tap");
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(
            "ad_reward_click", "reward_scenario;reward_song", "revive;" + std::to_string(song->getID()));
    }
    if (!m_confirmCallback) return;
    setReliveUsedType(RELIVE_TYPE_VIDEO);
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (ads->isRewardedAdLoaded()) {
        finish(m_confirmCallback);
        FirebaseAnalyticsService::getInstance()->trackEvent("yom_relive_1_click");
        return;
    }
    stopCounting();
    ProgressTouchDialog* waiting = ProgressTouchDialog::create();
    if (waiting) {
        waiting->setName("dialog_progress");
        waiting->setTimeoutSeconds(static_cast<int>(kVideoWaitSeconds));
        waiting->setTimeoutCallback([](tf::Ref*) {
            MobileAdsLibrary::getInstance()->rewardedLoadedCallback = nullptr;
            FunctionLibrary::getInstance()->doAlert("Video cannot be loaded!");
            FirebaseAnalyticsService::getInstance()->trackEvent("yom_relive_0_click_timeout");
        });
        addChild(waiting, kProgressZ);
    }
    ads->rewardedLoadedCallback = [self] { self->onVideoAdsLoaded(); };
    ads->requestRewardedAds();
    FirebaseAnalyticsService::getInstance()->trackEvent("yom_relive_0_click");
}

void GameReliveDialog::onVideoAdsLoaded() {
    FirebaseAnalyticsService::getInstance()->trackEvent("yom_relive_0_click_load_ok");
    MobileAdsLibrary::getInstance()->rewardedLoadedCallback = nullptr;
    if (m_confirmCallback && getParent()) finish(m_confirmCallback);
}

void GameReliveDialog::onDiamondBtnCallback(tf::Ref*) {
    // Closing releases the dialog; it must live until the tap is reported below.
    tf::RefPtr<GameReliveDialog> self(this);
    if (m_confirmCallback) {
        SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
        setReliveUsedType(RELIVE_USED_DIAMOND);
        finish(m_confirmCallback);
    }
    songEvent("revival_tap");
}
