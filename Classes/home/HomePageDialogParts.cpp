// The home page dialogs' shared pieces.
#include "home/HomePageDialogParts.h"

#include "data/SongHomePageManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "game/GameScene.h"
#include "home/HomePageRules.h"

namespace {

const tf::Color3B kCountdownBlue(122, 177, 252);

}  // namespace

std::string homePlusText(int amount) { return "+" + std::to_string(amount); }

tf::Label* addHomeRewardBox(tf::Node* parent, const tf::Vec2& position, bool diamonds, int amount) {
    tf::Sprite* box = qor_CreateSprite("homepage/rw_bg_2.png");
    box->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    box->setPosition(position);
    parent->addChild(box);
    const tf::Size s = box->getContentSize();
    tf::Sprite* glow = qor_CreateSprite("homepage/rw_pic_2.png");
    glow->setPosition(s.width / 2, s.height / 2 + 40);
    box->addChild(glow);
    tf::Sprite* icon = qor_CreateSprite(diamonds ? "homepage/rw_ic_1.png" : "homepage/rw_ic_2.png");
    icon->setPosition(s.width / 2, s.height / 2 + 40);
    box->addChild(icon);
    tf::Label* amountLabel = languageLabel(homePlusText(amount), 42);
    amountLabel->setPosition(s.width / 2, s.height / 2 - 60);
    box->addChild(amountLabel);
    MultiLangLabelTTF* caption = MultiLangLabelTTF::create(
        diamonds ? "signin_reward_diamond" : "signin_reward_gold", 36, tf::Color3B::WHITE);
    caption->setPosition(s.width / 2, s.height / 2 - 117);
    box->addChild(caption);
    return amountLabel;
}

void HomeCountdownNodes::setVisible(bool visible) const {
    if (bar) bar->setVisible(visible);
    if (clock) clock->setVisible(visible);
    if (label) label->setVisible(visible);
}

void HomeCountdownNodes::show(long long seconds) const {
    if (bar) bar->setPercentage(homeCountdownPercent(seconds));
    if (label) label->setString(homeCountdownText(seconds));
}

HomeCountdownNodes addHomeCountdown(tf::Node* parent, const tf::Vec2& barPosition) {
    HomeCountdownNodes nodes;
    nodes.bar = qorUIProgressBar::create("homepage/rw_pic_5.png", "homepage/rw_pic_4.png");
    if (nodes.bar) {
        nodes.bar->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        nodes.bar->setPosition(barPosition);
        nodes.bar->setPercentage(100);
        parent->addChild(nodes.bar);
    } else {
        TF_LOGW("addHomeCountdown: the bar pictures homepage/rw_pic_4.png and rw_pic_5.png are missing");
    }
    nodes.clock = qor_CreateSprite("homepage/rw_pic_1.png");
    nodes.clock->setPosition(barPosition.x - 215, barPosition.y);
    parent->addChild(nodes.clock);
    nodes.label = arialLabel(homeCountdownText(0), 33, kCountdownBlue);
    nodes.label->setPosition(barPosition.x + 155, barPosition.y + 35);
    parent->addChild(nodes.label);
    return nodes;
}

long long homeSecondsUntil(long long due) {
    return homeSecondsLeft(due, static_cast<long long>(tf::Clock::getInstance()->epochSeconds()));
}

bool startHomePageSong(int songId, bool taskSong) {
    SongHomePageManager::getInstance()->setCurrentSong(songId);
    SongManager* songs = SongManager::getInstance();
    songs->loadSong(songId);
    const SongModel* song = songs->getSongByID(songId);
    if (!song || song->getChapters().empty() || songs->getCurSongID() != songId) {
        TF_LOGE("startHomePageSong: song %d did not load; not started", songId);
        return false;
    }
    auto* scene = new (std::nothrow) GameScene();
    if (!scene || !scene->init()) {
        delete scene;
        TF_LOGE("startHomePageSong: the playing scene for song %d could not be built", songId);
        return false;
    }
    scene->autorelease();
    if (taskSong) scene->setIsTaskSong(true);
    tf::Director::getInstance()->replaceScene(scene);
    return true;
}
