// The first-song scene.
#include "home/FirstSongScene.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {

constexpr float kHintMaxWidth = 610.0f;
constexpr float kHintBelowButton = 155.0f;
constexpr float kTitleY = 0.92f;     // of the window height
constexpr float kDiscY = 980.0f;     // in the background picture, made for 720 x 1280
constexpr float kDesignH = 1280.0f;  // the background picture's height

void track(const char* event) {
    if (ThinkingAnalyticsLibrary* analytics = ThinkingAnalyticsLibrary::getInstance())
        analytics->trackEventByName(event);
}

tf::Sprite* frameSprite(const char* name) {
    tf::Sprite* sprite = tf::Sprite::createWithSpriteFrameName(name);
    if (!sprite) TF_LOGW("FirstSongScene: no sprite frame \"%s\"", name);
    return sprite;
}

int randomInt() { return tf::Random::getInstance()->nextInt(); }

}  // namespace

float FirstSongScene::discYInBackground(float winHeight, float bgHeight, float bgScale) {
    if (bgScale <= 0.0f) return kDiscY;
    // The record keeps, under the title picture, the distance it has on the screen the picture is made
    // for; a wider screen scales the picture by its width and would otherwise push the record's top off.
    const float underTitle = kTitleY * winHeight - (kTitleY * kDesignH - kDiscY) * bgScale;
    const float bgBottom = winHeight / 2 - bgHeight * bgScale / 2;
    return std::min(kDiscY, (underTitle - bgBottom) / bgScale);
}

const std::vector<tf::Vec2>& FirstSongScene::meteorShower(int random) {
    static const std::vector<tf::Vec2> showers[5] = {
        {{0, 0}, {100, 0}, {50, 150}}, {{0, 0}, {150, 0}},
        {{0, 0}, {-100, 20}},          {{0, 0}, {100, 0}, {50, 150}, {20, -150}},
        {{0, 0}, {-100, 100}},
    };
    return showers[(random < 0 ? -random : random) % 5];
}

FirstSongScene::FirstSongScene() {
    tf::NotificationCenter::getInstance()->addObserver(this, &FirstSongScene::onSongFinished,
                                                       "listen_finish");
}

FirstSongScene::~FirstSongScene() {
    tf::NotificationCenter::getInstance()->removeObserver(this, "listen_finish");
    unscheduleAllCallbacks();
}

void FirstSongScene::onEnter() {
    CSceneEx::onEnter();
    // The view is built on the first entry only; coming back on stage keeps it.
    if (!m_viewBuilt) initView();
}

void FirstSongScene::initView() {
    m_viewBuilt = true;
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_record = SongRecordManager::getInstance()->getFirstSong();

    tf::Sprite* bg = tf::Sprite::create("img/first_song/bg.jpg");
    if (bg) {
        bg->setPosition(win.width / 2, win.height / 2);
        // The picture is made for 720 x 1280; a taller or wider screen would show bands beside it.
        bg->setScale(GameConfig::getInstance()->getBgScale());
        addChild(bg, -1);
    }
    if (tf::ParticleSystem* particles = tf::ParticleSystem::create("img/first_song/xxx_xs1.plist")) {
        particles->setPosition(win.width * 0.5f, win.height * 0.7f);
        addChild(particles);
    }
    if (tf::Sprite* title = frameSprite("firstsong/firstsong_title_label.png")) {
        title->setPosition(win.width * 0.5f, win.height * kTitleY);
        addChild(title);
    }
    m_disc = tf::Sprite::create("img/first_song/disc.png");
    if (m_disc && bg) {
        m_disc->setPosition(bg->getContentSize().width / 2,
                            discYInBackground(win.height, bg->getContentSize().height, bg->getScale()));
        bg->addChild(m_disc);
    } else if (m_disc) {
        m_disc->setPosition(win.width / 2, kDiscY);
        addChild(m_disc);
    }
    scheduleOnce(&FirstSongScene::onDelayRotatingDisc, 0.5f);

    const std::string font = MultiLanguageManager::getInstance()->getLanguageFont();
    if (tf::Label* name =
            tf::Label::createWithTTF(m_record ? m_record->getTitle() : std::string(), font, 68)) {
        name->setHorizontalAlignment(tf::TextHAlignment::CENTER);
        name->setPosition(win.width * 0.5f, win.height * 0.323f);
        addChild(name);
    }

    const float buttonY = win.height * 0.226f;
    MySprite* play = MySprite::createWithSpriteFrameName(
        "firstsong/play_btn.png", [this](tf::Ref* sender) { onPlayCallback(sender); }, CLICK_EFFECT_SCALE);
    if (play) {
        play->setPosition(win.width * 0.5f, buttonY);
        play->setIsOnlyOnceClick(true);
        addChild(play, 1, "play");
        if (tf::Label* text = tf::Label::createWithTTF(getLocalString("btn_play"), "fonts/arial.ttf", 56)) {
            text->setPosition(play->getContentSize().width / 2, play->getContentSize().height / 2);
            play->addChild(text);
        }
    } else {
        TF_LOGW("FirstSongScene: no sprite frame \"firstsong/play_btn.png\"");
    }

    tf::Sprite* headphone = frameSprite("firstsong/headphone.png");
    tf::Label* hint =
        tf::Label::createWithTTF(getLocalString("firstsong_headphone_tips"), "fonts/arial.ttf", 41);
    if (headphone && hint) {
        if (hint->getContentSize().width > kHintMaxWidth) {
            hint->setDimensions(kHintMaxWidth, 100.0f);
            hint->setAlignment(tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
        }
        const float d = (headphone->getContentSize().width - hint->getContentSize().width) / 2;
        const float y = buttonY - kHintBelowButton;
        headphone->setAnchorPoint(tf::Vec2(1.0f, 0.0f));
        headphone->setPosition(win.width * 0.5f + d - 5.0f, y);
        hint->setAnchorPoint(tf::Vec2(0.0f, 0.0f));
        hint->setPosition(win.width * 0.5f + d + 5.0f, y);
        addChild(headphone);
        addChild(hint, 0, "headphone_tips");
    }

    m_meteorCountdown = firstMeteorDelay(randomInt());
    schedule(&FirstSongScene::createSomeRandomMeteors);

    track("newuser_firstpage");
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setFormScene("level");
    records->setFromType("normal");
}

void FirstSongScene::onExit() {
    unschedule(&FirstSongScene::onDelayRotatingDisc);
    if (m_disc) m_disc->stopAllActions();
    unscheduleAllCallbacks();
    SongManager::getInstance()->stopPlaySong();
    CSceneEx::onExit();
}

void FirstSongScene::onKeyReleased(tf::KeyCode, tf::Event*) {}

void FirstSongScene::onSongFinished(tf::Ref*) {
    if (m_record) SongManager::getInstance()->playSong(m_record->getID());
}

void FirstSongScene::onDelayRotatingDisc(float) {
    if (m_disc)
        m_disc->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::RotateBy::create(3.0f, 180.0f), tf::RotateBy::create(3.0f, 180.0f), nullptr)));
    if (m_record) SongManager::getInstance()->playSong(m_record->getID());
}

void FirstSongScene::createSomeRandomMeteors(float dt) {
    if (m_meteorCountdown > 0.0f) {
        m_meteorCountdown -= dt;
        return;
    }
    m_meteorCountdown = nextMeteorDelay(randomInt());
    const std::vector<tf::Vec2>& offsets = meteorShower(randomInt());
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const float baseX = win.width + static_cast<float>(randomInt() % 30);
    const float baseY = win.height + static_cast<float>(randomInt() % 50);
    for (const tf::Vec2& offset : offsets) {
        tf::Sprite* meteor = frameSprite("firstsong/meteor.png");
        if (!meteor) return;
        meteor->setRotation(45.0f);
        meteor->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        const tf::Vec2 from(baseX + offset.x, baseY + offset.y);
        meteor->setPosition(from);
        addChild(meteor, -1, "meteor");
        const float travel = win.width + meteor->getContentSize().height;
        meteor->runAction(
            tf::Sequence::create(tf::MoveTo::create(1.5f, tf::Vec2(from.x - travel, from.y - travel)),
                                 tf::RemoveSelf::create(), nullptr));
    }
}

void FirstSongScene::onPlayCallback(tf::Ref*) {
    if (m_started) return;
    m_started = true;
    track("newuser_firstpage_start");
    GameData::getInstance()->setIsFirstSongGuided(true);
    if (m_record) SongRecordManager::getInstance()->startGamePlay(m_record->getID(), true);
}
