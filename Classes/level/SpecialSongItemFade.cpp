// The fading-tile song's themed cell.
#include "level/SpecialSongItemFade.h"

#include <new>
#include <string>

#include "data/LevelInfoManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"
#include "level/RewardCellRules.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr float kButtonWidth = 178.0f;
constexpr float kButtonHeight = 50.0f;
constexpr const char* kLockedKey = "level_reward_song_desc_locked";

std::string font() { return MultiLanguageManager::getInstance()->getLanguageFont(); }

}  // namespace

SpecialSongItemFade* SpecialSongItemFade::create(SongRecordModel* record, const tf::Size& size) {
    auto* item = new (std::nothrow) SpecialSongItemFade();
    if (!item) return nullptr;
    item->m_record = record;
    item->m_itemSize = size;
    item->m_itemType = SONG_ITEM_FADE;
    if (!item->tf::Sprite::init() || !item->initView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

SpecialSongItemFade::~SpecialSongItemFade() {
    tf::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool SpecialSongItemFade::initView() {
    setContentSize(m_itemSize);
    tf::NotificationCenter::getInstance()->addObserver(this, &SpecialSongItemFade::onLanguageChanged,
                                                       "notify_language");
    if (!m_record) return true;
    const float W = m_itemSize.width, H = m_itemSize.height;
    tf::Sprite* bg = qor_CreateSprite("img/special_song/fade/list_fade_unlock.png");
    bg->setPosition(W / 2, H / 2);
    addChild(bg, -2);
    m_lock = qor_CreateSprite("img/special_song/fade/list_fade_lock.png");
    m_lock->setAnchorPoint(tf::Vec2(1, 0.5f));
    m_lock->setPosition(bg->getContentSize().width, bg->getContentSize().height / 2);
    bg->addChild(m_lock);

    // The sparks rise only inside the cell.
    m_sparks = addClippedLayer(-1);
    if (tf::ParticleSystem* sparks = tf::ParticleSystem::create("img/special_song/fade/fade_lz.plist")) {
        sparks->setPosition(W / 2, 10);
        m_sparks->addChild(sparks);
    }
    m_index = addIndexLabel();
    m_title = addLabel(this, "", 32, tf::Vec2(0, 0.5f), tf::Vec2(175, 137), tf::Color3B(240, 224, 255));
    m_bestScore =
        addLabel(this, "", 25, tf::Vec2(0, 0.5f), tf::Vec2(175, 0.583f * H), tf::Color3B(152, 216, 232));
    m_description =
        addLabel(this, "", 25, tf::Vec2(0, 0.5f), tf::Vec2(175, 0.583f * H), tf::Color3B(217, 139, 255));
    m_likeBtn = addLikeButton();
    const float buttonY = this->buttonY();
    m_starView = addStarView(250, buttonY);
    m_button = MySprite::createWithSpriteFrameName(
        "special_song/fade/fade_bt_1.png", [this](tf::Ref* s) { onStartClick(s); }, CLICK_EFFECT_SCALE);
    if (!m_button) m_button = MySprite::createEmpty(tf::Size(kButtonWidth, kButtonHeight), nullptr);
    m_button->setCallback([this](tf::Ref* s) { onStartClick(s); });
    m_button->setIsSwallowTouch(false);
    m_button->setPosition(W - 15 - kButtonWidth / 2, buttonY);
    addChild(m_button, 1);
    m_videoIcon = qor_CreateSprite("song/video.png");
    m_videoIcon->setPosition(52, 24);
    m_button->addChild(m_videoIcon, 1);
    m_unlockText = addKeyLabel(m_button, "btn_unlock", 28, tf::Vec2(125, 25));
    m_playText = addKeyLabel(m_button, "btn_play", 28, tf::Vec2(kButtonWidth / 2, kButtonHeight / 2));
    m_noticeDot = qor_CreateSprite("notify_dot.png");
    m_noticeDot->setPosition(kButtonWidth, kButtonHeight);
    m_button->addChild(m_noticeDot, 2);
    m_listenBtn = addListenButton("special_song/littlestar/xxx_gq_ic_1.png", buttonY);
    m_progress = RewardStarProgress::create(W);
    if (m_progress) addChild(m_progress, 1);
    refreshView();
    return true;
}

tf::Label* SpecialSongItemFade::getUnlockText() const { return m_unlockText; }

tf::Label* SpecialSongItemFade::getPlayText() const { return m_playText; }

void SpecialSongItemFade::refreshView() {
    if (!m_record || !m_button) return;
    m_title->setString(m_record->getTitle());
    m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
    if (m_index) m_index->setString(std::to_string(m_record->getIndex()));
    for (tf::Node* n : std::initializer_list<tf::Node*>{m_lock, m_description, m_bestScore, m_starView,
                                                        m_likeBtn, m_listenBtn, m_button, m_videoIcon,
                                                        m_unlockText, m_playText, m_noticeDot, m_progress})
        if (n) n->setVisible(false);
    m_descriptionShown = false;
    const int songLevel = rewardSongLevel(m_record);
    const int stars = LevelInfoManager::getInstance()->getCollectedStarsNum(songLevel);
    switch (rewardCellStage(LevelInfoManager::getInstance()->getLevelNum(), songLevel, stars,
                            m_record->getIsUnlcoked())) {
        case RewardCellStage::BelowLevel:
        case RewardCellStage::Collecting: {
            const bool below = LevelInfoManager::getInstance()->getLevelNum() < songLevel;
            m_lock->setVisible(true);
            m_descriptionShown = true;
            m_description->setString(getLocalString(kLockedKey));
            m_description->setVisible(true);
            if (m_progress) m_progress->show(below ? 0 : stars, kRewardSongStars, !below);
            return;
        }
        case RewardCellStage::VideoUnlock:
            m_lock->setVisible(true);
            m_description->setString("");
            m_description->setVisible(true);
            m_button->setSpriteFrame("special_song/fade/fade_bt_2.png");
            m_videoIcon->setVisible(true);
            if (m_unlockText) m_unlockText->setVisible(true);
            m_noticeDot->setVisible(true);
            break;
        case RewardCellStage::Unlocked: {
            m_button->setSpriteFrame("special_song/littlestar/xxx_gq_bt_1.png");
            if (m_playText) m_playText->setVisible(true);
            if (m_likeBtn) m_likeBtn->setVisible(true);
            const bool played = m_record->getBestScore() > 0;
            m_bestScore->setVisible(played);
            if (m_starView) {
                m_starView->updateView(m_record->getCrownCount());
                m_starView->setVisible(played);
            }
            break;
        }
    }
    m_button->setVisible(true);
    if (m_listenBtn) m_listenBtn->setVisible(true);
}

void SpecialSongItemFade::updateRecord(SongRecordModel* record, int itemType) {
    BaseSongSelectItem::updateRecord(record, itemType);
    if (m_likeBtn && m_record) m_likeBtn->updateIsLike(m_record->getIsLiked());
    refreshView();
}

void SpecialSongItemFade::onLanguageChanged(tf::Ref*) {
    if (!m_description) return;
    for (tf::Label* l : {m_title, m_bestScore, m_description}) l->setFontFile(font());
    if (m_descriptionShown) m_description->setString(getLocalString(kLockedKey));
    if (m_record)
        m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
}

void SpecialSongItemFade::onStartClick(tf::Ref*) {
    tapRewardCell(this, kRewardSongStars, "SPECIAL_SONG_FADE");
}

void SpecialSongItemFade::onEnter() { BaseSongSelectItem::onEnter(); }

void SpecialSongItemFade::onExit() {
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    BaseSongSelectItem::onExit();
}
