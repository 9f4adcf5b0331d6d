// The dialog of the songs a new level unlocks.
#include "home/HomePageUpSongDialog.h"

#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInterval.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "frame/SlashOnNode.h"
#include "myad/AHAEventsManager.h"

namespace {

constexpr float kRowPitch = 180;
const tf::Size kRowSize(570, 166);

void trackAtLevelTwo(int event) {
    if (LevelInfoManager::getInstance()->getLevelNum() == 2) AHAEventsManager::getInstance()->track(event);
}

}  // namespace

HomePageUpSongDialog::HomePageUpSongDialog() {
    m_songs =
        SongRecordManager::getInstance()->getRecordsByLevel(LevelInfoManager::getInstance()->getLevelNum());
    setBgSize(tf::Size(613, kRowPitch * static_cast<float>(m_songs.size()) + 150));
}

HomePageUpSongDialog::~HomePageUpSongDialog() {
    m_songSelectCallback = nullptr;
    m_nextCallback = nullptr;
}

void HomePageUpSongDialog::onEnter() {
    SongManager::getInstance()->playEffect("audio/leveup.mp3");
    NinePNGBaseDialog::onEnter();
}

void HomePageUpSongDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    const tf::Size b = bg->getContentSize();
    tf::Sprite* header = qor_CreateSprite("homepage/rw_bg_3.png");
    header->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    header->setPosition(b.width / 2, b.height);
    bg->addChild(header);
    initUnlockSongList();
}

void HomePageUpSongDialog::initUnlockSongList() {
    tf::Node* bg = getBg();
    const tf::Size b = bg->getContentSize();
    m_playButtons.clear();
    for (size_t i = 0; i < m_songs.size(); ++i) {
        SongRecordModel* song = m_songs[i];
        if (!song) continue;
        tf::Node* row = tf::Node::create();
        row->setContentSize(kRowSize);
        row->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        row->setPosition(b.width / 2, b.height - 120 - kRowPitch * static_cast<float>(i));
        bg->addChild(row);
        if (tf::Scale9Sprite* back = qor_CreateScale9Sprite("bg_grey.9.png")) {
            back->setCapInsets(tf::Rect(10, 10, 30, 30));
            back->setContentSize(kRowSize);
            back->setAnchorPoint(tf::Vec2(0, 0));
            back->setColor(tf::Color3B(219, 246, 255));
            back->setOpacity(128);
            row->addChild(back);
        }
        tf::Sprite* icon = qor_CreateSprite(song->getSongIcon());
        icon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        icon->setPosition(0, kRowSize.height / 2);
        if (icon->getContentSize().height > 0)
            icon->setScale((kRowSize.height + 1) / icon->getContentSize().height);
        row->addChild(icon);
        tf::Label* title = languageLabel(song->getTitle(), 29, tf::Color3B(83, 115, 173));
        title->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        title->setPosition(200, 133);
        row->addChild(title);

        MySprite* play = dialogButton(
            "level_info/btn_play.png", [this](tf::Ref* sender) { onSongPlayed(sender); }, CLICK_EFFECT_SCALE);
        play->setTag(static_cast<int>(i));
        play->setUserObject(song);
        play->setPosition(470, 44);
        row->addChild(play);
        const tf::Size pb = play->getContentSize();
        MultiLangLabelTTF* text = MultiLangLabelTTF::create("btn_play", 32, tf::Color3B::WHITE);
        text->setPosition(pb.width / 2, pb.height / 2);
        play->addChild(text, 2);
        tf::Sprite* glow = qor_CreateSprite("level_info/btn_play_light.png");
        glow->setPosition(pb.width / 2, pb.height / 2);
        play->addChild(glow, 1);
        glow->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::FadeOut::create(1.3f), tf::FadeIn::create(1.3f))));
        createSlashOnNode(play, "level_info/btn_play.png", "level_info/btn_play_slash.png", 0.6f, 0.01f, true,
                          2.0f, 0.01f);
        m_playButtons.push_back(play);
    }
}

MySprite* HomePageUpSongDialog::getPlayButton(int row) const {
    return row >= 0 && row < static_cast<int>(m_playButtons.size()) ? m_playButtons[static_cast<size_t>(row)]
                                                                    : nullptr;
}

void HomePageUpSongDialog::onSongPlayed(tf::Ref* sender) {
    auto* button = dynamic_cast<tf::Node*>(sender);
    auto* song = button ? dynamic_cast<SongRecordModel*>(button->getUserObject()) : nullptr;
    tf::RefPtr<HomePageUpSongDialog> hold(this);
    if (song) {
        if (SongSelectCallback select = m_songSelectCallback) select(this, song);
    }
    trackAtLevelTwo(7);
}

void HomePageUpSongDialog::onCancelClick(tf::Ref*) {
    if (m_closed) return;
    m_closed = true;
    tf::RefPtr<HomePageUpSongDialog> hold(this);
    if (Callback dismiss = m_dismissCallback) dismiss(this);
    if (NextCallback next = m_nextCallback) next();
    removeFromParent();
    trackAtLevelTwo(8);
}
