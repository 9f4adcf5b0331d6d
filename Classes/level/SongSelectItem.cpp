// The ordinary song cell.
#include "level/SongSelectItem.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "engine/core/NotificationCenter.h"
#include "frame/CStrinCfg.h"
#include "frame/LabelFit.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"

namespace {

const tf::Color3B kTitleColour(72, 123, 185);
const tf::Color3B kLockedColour(131, 132, 155);
const tf::Color3B kBestColour(152, 216, 232);
// The special-price song whose badge shows while it is locked.
constexpr int kBadgeSongId = 323;
constexpr int kDiscountPercent = 50;

// The localised text of key with its first "%d" replaced by value (the text is data, never a format).
std::string localWithNumber(const std::string& key, int value) {
    std::string text = getLocalString(key);
    const size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    return text.replace(at, 2, std::to_string(value));
}

std::string font() { return MultiLanguageManager::getInstance()->getLanguageFont(); }

tf::Label* makeLabel(tf::Node* parent, const std::string& text, float size, const tf::Vec2& anchor,
                     const tf::Vec2& at, const tf::Color3B& colour = tf::Color3B::WHITE) {
    tf::Label* label = tf::Label::createWithTTF(text, font(), size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 1);
    return label;
}

tf::Sprite* makeIcon(tf::Node* parent, const std::string& frame, const tf::Vec2& at) {
    tf::Sprite* icon = qor_CreateSprite(frame);
    icon->setPosition(at);
    parent->addChild(icon, 1);
    return icon;
}

}  // namespace

SongSelectItem* SongSelectItem::create(SongRecordModel* record, const tf::Size& size, int itemType) {
    auto* item = new (std::nothrow) SongSelectItem();
    if (!item) return nullptr;
    item->m_record = record;
    item->m_itemSize = size;
    item->m_itemType = itemType;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

SongSelectItem::~SongSelectItem() { tf::NotificationCenter::getInstance()->removeAllObservers(this); }

bool SongSelectItem::init() {
    if (!tf::Sprite::init()) return false;
    setContentSize(m_itemSize);
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &SongSelectItem::onLanguageChanged, "notify_language");
    centre->addObserver(this, &SongSelectItem::onListenChanged, "listen");
    if (m_record) initView();
    return true;
}

void SongSelectItem::onEnter() { BaseSongSelectItem::onEnter(); }

void SongSelectItem::onExit() { BaseSongSelectItem::onExit(); }

MySprite* SongSelectItem::makeButton(void (SongSelectItem::*handler)(tf::Ref*)) {
    MySprite* button = MySprite::createWithSpriteFrameName(
        "song/btn_play.png", [this, handler](tf::Ref* sender) { (this->*handler)(sender); },
        CLICK_EFFECT_SCALE);
    if (!button) button = MySprite::createEmpty(tf::Size(kButtonWidth, kButtonHeight), nullptr);
    button->setCallback([this, handler](tf::Ref* sender) { (this->*handler)(sender); });
    button->setContentSize(tf::Size(kButtonWidth, kButtonHeight));
    button->setTouchAreaSize(tf::Size(kButtonWidth, kButtonHeight));
    // Cells sit in a scrolling list: a button must let the list take a drag that starts on it.
    button->setIsSwallowTouch(false);
    addChild(button, 1);
    return button;
}

void SongSelectItem::initView() {
    const float W = m_itemSize.width, H = m_itemSize.height;

    m_bg = qor_CreateScale9Sprite("song/bg.9.png");
    if (m_bg) {
        m_bg->setCapInsets(tf::Rect(21, 21, 2, 2));
        m_bg->setPreferredSize(tf::Size(W + 12, H + 11));
        m_bg->setPosition(W / 2, H / 2 - 5.5f);
        addChild(m_bg, -1);
    }

    m_cover = tf::Sprite::create();
    m_cover->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_cover->setPosition(0, H / 2);
    addChild(m_cover);
    m_hardText = makeLabel(this, "", 25, tf::Vec2(1, 0), tf::Vec2());
    m_hardText->setLocalZOrder(2);

    m_index = tf::LabelAtlas::create("0", "img/number/level_index.png", 18, 28, '0');
    if (m_index) {
        m_index->setAnchorPoint(tf::Vec2(0, 1));
        m_index->setPosition(10, H - 10);
        addChild(m_index, 2);
    }
    m_newTag = qor_CreateSprite("img/list_tag_new.png");
    m_newTag->setAnchorPoint(tf::Vec2(0, 1));
    m_newTag->setPosition(-15, H + 15);
    addChild(m_newTag, 3);

    m_title = makeLabel(this, "", 32, tf::Vec2(0, 0.5f), tf::Vec2(175, 137), kTitleColour);

    m_likeBtn = LikeButton::create(m_record->getIsLiked(), "song/like_enable.png", "song/like_disable.png");
    if (m_likeBtn) {
        m_likeBtn->setPosition(W - 15 - m_likeBtn->getContentSize().width / 2, 0.777f * H);
        m_likeBtn->setIsLikeUpdateCallback(
            [this](tf::Ref* sender, bool liked) { onLikeUpdated(sender, liked); });
        addChild(m_likeBtn, 1);
    }
    m_bestScore = makeLabel(this, "", 25, tf::Vec2(0, 0.5f), tf::Vec2(175, 0.583f * H), kBestColour);

    const float buttonY = 0.09f * H + 25;
    m_firstBtn = makeButton(&SongSelectItem::onClickVideoBtn);
    m_firstBtn->setPosition(W - 15 - kButtonWidth / 2, buttonY);
    m_secondBtn = makeButton(&SongSelectItem::onClickNotVideoBtn);
    m_secondBtn->setPosition(m_firstBtn->getPositionX() - kButtonWidth - 10, buttonY);

    m_starView =
        StarCrownView::create(m_record->getCrownCount(), "song/star_enable.png", "song/star_disable.png",
                              "song/crown_enable.png", "song/crown_disable.png");
    if (m_starView) {
        m_starView->setAnchorPoint(tf::Vec2(0, 0.5f));
        m_starView->setPosition(250, buttonY);
        addChild(m_starView, 1);
    }

    m_listenBtn = qor_CreateMySprite("song/listen_start.png", [this](tf::Ref* s) { onListenClick(s); });
    if (m_listenBtn) {
        m_listenBtn->setTouchAreaSizeScale(1.2f);
        m_listenBtn->setIsSwallowTouch(false);
        m_listenBtn->setPosition(W - 470, buttonY);
        addChild(m_listenBtn, 1);
    }

    const tf::Vec2 mid(kButtonWidth / 2, kButtonHeight / 2);
    m_playText = MultiLangLabelTTF::create("btn_play", 28, tf::Color3B::WHITE);
    if (m_playText) {
        m_playText->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_playText->setPosition(mid);
        m_firstBtn->addChild(m_playText, 1);
    }
    m_diamondIcon = makeIcon(m_secondBtn, "song/diamond.png", tf::Vec2(52, 24));
    m_goldIcon = makeIcon(m_secondBtn, "song/gold.png", tf::Vec2(52, 24));
    m_price = makeLabel(m_secondBtn, "", 28, tf::Vec2(0, 0.5f), tf::Vec2(83, 25));
    m_videoIcon = makeIcon(m_firstBtn, "song/video.png", tf::Vec2(52, 24));
    m_freeText =
        makeLabel(m_firstBtn, getLocalString("btn_free"), 28, tf::Vec2(0.5f, 0.5f), tf::Vec2(120, 25));
    fitFreeText();
    m_noticeDot = makeIcon(m_firstBtn, "notify_dot.png", tf::Vec2(kButtonWidth, kButtonHeight));
    m_levelRequire = makeLabel(this, "", 28, tf::Vec2(1, 0.5f), tf::Vec2(W - 18, buttonY), kLockedColour);

    m_discountBadge = makeIcon(m_secondBtn, "song/discount.png", tf::Vec2(185, 54));
    m_discountBadge->setScale(0.6f);
    const tf::Size badge = m_discountBadge->getContentSize();
    tf::Label* off =
        tf::Label::createWithTTF("-" + std::to_string(kDiscountPercent) + "%", "fonts/arial.ttf", 25);
    off->setColor(tf::Color3B(252, 42, 113));
    off->setRotation(-25);
    off->setPosition(badge.width / 2 + 5, badge.height / 2 - 3);
    m_discountBadge->addChild(off);

    refreshTexts();
    refreshCover();
    initButtonView();
}

bool SongSelectItem::isPlayable() const { return m_record && m_record->isAvailableForPlay(); }

void SongSelectItem::refreshCover() {
    const bool lockedLevel = m_record->getUnlockType() == SONG_UNLOCK_LEVEL && !isPlayable();
    const std::string cover = lockedLevel ? m_record->getSongIconLocked() : m_record->getSongIcon();
    m_cover->setSpriteFrame(cover);
    const float coverHeight = m_cover->getContentSize().height;
    m_cover->setScale(coverHeight > 0 ? (m_itemSize.height + 1) / coverHeight : 1.0f);

    m_hardPicture = placeHardBadge(this, m_record, m_cover, m_hardPicture, m_hardText);
}

tf::Sprite* SongSelectItem::placeHardBadge(tf::Node* cell, const SongRecordModel* record,
                                           const tf::Sprite* cover, tf::Sprite* old, tf::Label* text) {
    const std::string hardFile = "img/over/list_" + std::to_string(record->getHardType()) + ".png";
    // Loaded into the texture cache when missing, then shown whole.
    if (old) old->removeFromParent();
    tf::Sprite* picture = qor_CreateSprite(hardFile);
    picture->setAnchorPoint(tf::Vec2(1, 0));
    cell->addChild(picture, 1);
    picture->setPosition(cover->getContentSize().width * cover->getScaleX(), 0);
    const std::string hardKey = "song_hard_type_" + std::to_string(record->getHardType());
    text->setString(getLocalString(hardKey));
    text->setPosition(picture->getPosition() + tf::Vec2(-8, 6));
    // The name keeps 8 points of the ribbon clear at either end.
    fitLabelWidth(text, picture->getContentSize().width * picture->getScaleX() - 16.0f);
    return picture;
}

void SongSelectItem::refreshTexts() {
    m_title->setString(m_record->getTitle());
    m_title->setColor(m_record->getUnlockType() == SONG_UNLOCK_LEVEL && !isPlayable() ? kLockedColour
                                                                                      : kTitleColour);
    m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
    m_price->setString("x " + std::to_string(m_record->getUnlockVal()));
    m_levelRequire->setString(localWithNumber("level_unlock_require", m_record->getUnlockVal()));
    if (m_index) m_index->setString(std::to_string(m_record->getIndex()));
    m_newTag->setVisible(m_record->getNewSong());
    if (m_likeBtn) m_likeBtn->setIsLike(m_record->getIsLiked());
    const bool showResult = m_record->getBestScore() > 0 && isPlayable();
    m_bestScore->setVisible(showResult);
    if (m_starView) {
        m_starView->updateView(m_record->getCrownCount());
        m_starView->setVisible(showResult);
    }
}

void SongSelectItem::showButtonFrame(MySprite* button, const char* frame) {
    button->setSpriteFrame(frame);
    button->setContentSize(tf::Size(kButtonWidth, kButtonHeight));
}

void SongSelectItem::initButtonView() {
    for (tf::Node* n : std::initializer_list<tf::Node*>{m_videoIcon, m_freeText, m_diamondIcon, m_goldIcon,
                                                        m_levelRequire, m_noticeDot})
        n->setVisible(false);
    m_secondBtn->setVisible(false);
    if (m_likeBtn) m_likeBtn->setVisible(false);
    m_firstBtn->setVisible(true);
    if (m_listenBtn) m_listenBtn->setVisible(m_itemType < SONG_ITEM_PLAIN);

    GameData* data = GameData::getInstance();
    const int id = m_record->getID();
    const bool playable = isPlayable();
    m_discountBadge->setVisible(id == kBadgeSongId && !playable);
    if (id == data->getDiscountSongId() && !m_record->getIsUnlcoked()) {
        m_discountBadge->setVisible(true);
        m_price->setString("x " + std::to_string(data->getDiscountSongValue()));
    }

    const SONG_UNLOCK_TYPE type = m_record->getUnlockType();
    if (playable) {
        if (type == SONG_UNLOCK_VIDEO && !m_record->getIsUnlcoked()) {
            showButtonFrame(m_firstBtn, "song/btn_video.png");
            showButtonFrame(m_secondBtn, "song/btn_gold.png");
            m_secondBtn->setVisible(true);
            m_goldIcon->setVisible(true);
            m_videoIcon->setVisible(true);
            m_freeText->setVisible(true);
            if (m_playText) m_playText->setVisible(false);
            if (m_likeBtn) m_likeBtn->setVisible(true);
            return;
        }
        showButtonFrame(m_firstBtn, "song/btn_play.png");
        if (m_playText) m_playText->setVisible(true);
        if (m_likeBtn) m_likeBtn->setVisible(m_itemType != SONG_ITEM_PLAIN);
        const bool neverPlayed = !m_record->getIsTrial() && m_record->getPlayStartTimes() <= 0 &&
                                 m_record->getBestScore() <= 0 && m_record->getBestTiles() <= 0;
        m_noticeDot->setVisible(neverPlayed);
        return;
    }

    if (m_playText) m_playText->setVisible(false);
    m_secondBtn->setVisible(true);
    switch (type) {
        case SONG_UNLOCK_DIAMOND:
            showButtonFrame(m_firstBtn, "song/btn_video.png");
            showButtonFrame(m_secondBtn, "song/btn_diamond.png");
            m_videoIcon->setVisible(true);
            m_freeText->setVisible(true);
            m_diamondIcon->setVisible(true);
            break;
        case SONG_UNLOCK_GOLD:
        case SONG_UNLOCK_VIDEO:
            showButtonFrame(m_firstBtn, "song/btn_video.png");
            showButtonFrame(m_secondBtn, "song/btn_gold.png");
            m_videoIcon->setVisible(true);
            m_freeText->setVisible(true);
            m_goldIcon->setVisible(true);
            break;
        case SONG_UNLOCK_LEVEL:
            m_firstBtn->setVisible(false);
            m_secondBtn->setVisible(false);
            m_levelRequire->setVisible(true);
            break;
        default:
            break;
    }
    if (m_likeBtn) m_likeBtn->setVisible(data->getLevelRankType() == 1);
}

void SongSelectItem::updateRecord(SongRecordModel* record, int itemType) {
    const bool hadView = m_record != nullptr && m_firstBtn != nullptr;
    BaseSongSelectItem::updateRecord(record, itemType);
    if (!m_record) return;
    if (!hadView) {
        initView();
        return;
    }
    if (m_likeBtn) m_likeBtn->updateIsLike(m_record->getIsLiked());
    refreshTexts();
    refreshCover();
    initButtonView();
}

tf::Label* SongSelectItem::getPlayText() const { return m_playText; }

void SongSelectItem::onClickVideoBtn(tf::Ref*) {
    if (!m_typedCallback) {
        onStartClick(this);
        return;
    }
    tf::RefPtr<SongSelectItem> keep(this);
    TypedCallback callback = m_typedCallback;
    callback(this, m_record, 1);
}

void SongSelectItem::onClickNotVideoBtn(tf::Ref*) {
    if (!m_typedCallback) {
        onStartClick(this);
        return;
    }
    tf::RefPtr<SongSelectItem> keep(this);
    TypedCallback callback = m_typedCallback;
    callback(this, m_record, 0);
}

tf::Vec2 SongSelectItem::getPlayBtnPos() const { return m_firstBtn ? m_firstBtn->getPosition() : tf::Vec2(); }

tf::Size SongSelectItem::getPlayBtnSize() const { return tf::Size(kButtonWidth, kButtonHeight); }

void SongSelectItem::onLanguageChanged(tf::Ref*) {
    if (!m_record || !m_title) return;
    for (tf::Label* label : {m_title, m_bestScore, m_freeText}) label->setFontFile(font());
    m_title->setString(m_record->getTitle());
    m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
    m_freeText->setString(getLocalString("btn_free"));
    fitFreeText();
    for (tf::Label* label : {m_hardText, m_levelRequire}) label->setFontFile(font());
    m_levelRequire->setString(localWithNumber("level_unlock_require", m_record->getUnlockVal()));
    if (m_cover) m_hardPicture = placeHardBadge(this, m_record, m_cover, m_hardPicture, m_hardText);
}

void SongSelectItem::fitFreeText() {
    // Centred where it stands, the word keeps 4 points from the video icon and 8 from the button's end.
    const float centre = m_freeText->getPositionX();
    const float iconEnd = m_videoIcon->getPositionX() + m_videoIcon->getContentSize().width / 2.0f;
    fitLabelWidth(m_freeText, 2.0f * std::min(centre - iconEnd - 4.0f, kButtonWidth - 8.0f - centre));
}

void SongSelectItem::onListenChanged(tf::Ref*) {
    if (!m_record || !m_listenBtn || !isPlayable()) return;
    m_listenBtn->setVisible(true);
    SongManager* songs = SongManager::getInstance();
    const bool previewing = songs->getIsInListen() && songs->getCurSongID() == m_record->getID();
    m_listenBtn->setSpriteFrame(previewing ? "song/listen_pause.png" : "song/listen_start.png");
}
