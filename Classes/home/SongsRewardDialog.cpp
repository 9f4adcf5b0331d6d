// The songs reward dialog.
#include "home/SongsRewardDialog.h"

#include <new>

#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "level/SongSelectItem.h"

namespace {

void addConfetti(tf::Node* parent, const char* file, const tf::Vec2& at, float scale) {
    tf::ParticleSystem* burst = tf::ParticleSystem::create(file);
    if (!burst) return;
    burst->setPosition(at);
    burst->setScale(scale);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, 101);
}

}  // namespace

SongsRewardDialog* SongsRewardDialog::create(const std::vector<SongRecordModel*>& songs) {
    auto* dialog = new (std::nothrow) SongsRewardDialog();
    if (!dialog) return nullptr;
    dialog->m_songs = songs;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SongsRewardDialog::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const int n = static_cast<int>(m_songs.size());
    SongManager::getInstance()->playEffect("audio/leveup.mp3");
    addConfetti(this, "particle/juese_3.plist", tf::Vec2(0, win.height * 0.7f), 1.0f);
    addConfetti(this, "particle/juese_4.plist", tf::Vec2(win.width, win.height * 0.7f), 2.0f);

    const float height = static_cast<float>(n) * kRowHeight + 240.0f;
    m_panel = tf::Scale9Sprite::create("img/dialog_unlock_songs.png", tf::Rect(100, 218, 488, 4));
    if (!m_panel) return;
    m_panel->setContentSize(tf::Size(kPanelWidth, height));
    m_panel->setPosition(win.width / 2, win.height * 0.54f);
    addChild(m_panel);
    m_panel->runAction(createDialogPopIn());

    tf::Sprite* title = qor_CreateSprite("song_reward/title.png");
    title->setPosition(kPanelWidth / 2, height - 110);
    m_panel->addChild(title, 1);
    m_receiveButton = MySprite::createWithSpriteFrameName(
        "song_reward/btn.png", [this](tf::Ref* sender) { onReceivedCallback(sender); }, CLICK_EFFECT_SCALE);
    if (!m_receiveButton)
        m_receiveButton = MySprite::createEmpty(tf::Size(320, 100),
                                                [this](tf::Ref* sender) { onReceivedCallback(sender); });
    m_receiveButton->setIsOnlyOnceClick(true);
    m_receiveButton->setPosition(kPanelWidth / 2, -60);
    m_panel->addChild(m_receiveButton, 1);
    MultiLangLabelTTF* text = MultiLangLabelTTF::create("btn_recieve", 40, tf::Color3B::WHITE);
    text->setPosition(m_receiveButton->getContentSize().width / 2,
                      m_receiveButton->getContentSize().height / 2);
    m_receiveButton->addChild(text);

    for (int k = 0; k < n; ++k) {
        SongSelectItem* cell = SongSelectItem::create(m_songs[static_cast<size_t>(k)], tf::Size(651, 180), 2);
        if (!cell) continue;
        cell->setTag(1);
        cell->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        cell->setPosition(kPanelWidth / 2, height - 230 - kRowHeight * static_cast<float>(k));
        cell->setSongSelectCallback(
            [this](tf::Ref* sender, SongRecordModel* song) { _songItemSelect(sender, song); });
        m_panel->addChild(cell, 1);
    }
}

void SongsRewardDialog::onReceivedCallback(tf::Ref*) {
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    onCancelClick(this);
}

void SongsRewardDialog::_songItemSelect(tf::Ref*, SongRecordModel* song) {
    if (song) SongRecordManager::getInstance()->startGamePlay(song->getID(), false);
}
