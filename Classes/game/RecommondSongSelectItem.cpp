// The result list's song row.
#include "game/RecommondSongSelectItem.h"

#include <algorithm>
#include <new>

#include "data/SongRecordModel.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/CStrinCfg.h"
#include "frame/LabelFit.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "game/GameOverLinks.h"

namespace {

constexpr int kDialogZ = 101;
const tf::Color3B kTitleColor(72, 123, 185);
const tf::Color3B kLockedTitleColor(131, 132, 155);

std::string hardPicture(int hard) { return "song/hadtype/hard_" + std::to_string(hard) + ".png"; }
// The difficulty's name; the keys are "song_hard_type_0" to "song_hard_type_3".
std::string hardText(int hard) {
    const std::string key = "song_hard_type_" + std::to_string(hard);
    return getLocalString(key);
}

}  // namespace

RecommondSongSelectItem* RecommondSongSelectItem::create(SongRecordModel* record, const tf::Size& size) {
    auto* item = new (std::nothrow) RecommondSongSelectItem();
    if (!item) return nullptr;
    item->setRecord(record);
    item->setItemSize(size);
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

RecommondSongSelectItem::~RecommondSongSelectItem() = default;

bool RecommondSongSelectItem::init() {
    if (!tf::Sprite::init()) return false;
    setContentSize(m_itemSize);
    buildView();
    return true;
}

bool RecommondSongSelectItem::showsLockedLevel() const {
    return m_record && m_record->getUnlockType() == SONG_UNLOCK_LEVEL && !m_record->isAvailableForPlay();
}

void RecommondSongSelectItem::buildView() {
    if (!m_record) return;
    const float w = m_itemSize.width;
    const float h = m_itemSize.height;
    const std::string font = MultiLanguageManager::getInstance()->getLanguageFont();

    if (tf::Scale9Sprite* bg =
            tf::Scale9Sprite::createWithSpriteFrameName("song/bg.9.png", tf::Rect(21, 30, 2, 2))) {
        bg->setContentSize(tf::Size(w + 12, h + 11));
        bg->setPosition(w / 2, h / 2 - 5.5f);
        addChild(bg, -1);
    }
    m_songIcon =
        qor_CreateSprite(showsLockedLevel() ? m_record->getSongIconLocked() : m_record->getSongIcon());
    m_songIcon->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_songIcon->setPosition(0, h / 2);
    const float iconHeight = m_songIcon->getContentSize().height;
    if (iconHeight > 0) m_songIcon->setScale((h + 1) / iconHeight);
    addChild(m_songIcon);

    m_hardPicture = qor_CreateSprite(hardPicture(m_record->getHardType()));
    m_hardPicture->setAnchorPoint(tf::Vec2(1.0f, 0.0f));
    m_hardPicture->setPosition(m_songIcon->getContentSize().width * m_songIcon->getScaleX(), 0);
    addChild(m_hardPicture);

    m_hardText = tf::Label::createWithTTF(hardText(m_record->getHardType()), font, 18);
    m_hardText->setAnchorPoint(tf::Vec2(1.0f, 0.0f));
    m_hardText->setPosition(m_hardPicture->getPosition() + tf::Vec2(-8, 2));
    addChild(m_hardText);
    fitHardText();

    m_indexLabel = tf::LabelAtlas::create(std::to_string(m_record->getIndex()), "img/number/level_index.png",
                                          18, 28, '0');
    if (m_indexLabel) {
        m_indexLabel->setAnchorPoint(tf::Vec2(0.0f, 1.0f));
        m_indexLabel->setPosition(10, h - 10);
        m_indexLabel->setVisible(false);
        addChild(m_indexLabel);
    }

    m_title = tf::Label::createWithTTF(m_record->getTitle(), font, 32);
    m_title->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    m_title->setPosition(140, 100);
    m_title->setColor(showsLockedLevel() ? kLockedTitleColor : kTitleColor);
    addChild(m_title);

    m_playBtn = MySprite::createWithSpriteFrameName(
        "song/btn_video.png", [this](tf::Ref* sender) { onClickBtn(sender); }, CLICK_EFFECT_SCALE);
    if (!m_playBtn)
        m_playBtn = MySprite::createEmpty(tf::Size(190, 76), [this](tf::Ref* s) { onClickBtn(s); });
    const tf::Size button = m_playBtn->getContentSize();
    m_playBtn->setPosition(w - 15 - button.width / 2, h * 0.09f + button.height / 2);
    addChild(m_playBtn);
    m_playText = MultiLangLabelTTF::create("btn_play", 32, tf::Color3B::WHITE);
    if (m_playText) {
        m_playText->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_playText->setPosition(button.width / 2, button.height / 2);
        m_playBtn->addChild(m_playText);
    }
    m_videoIcon = qor_CreateSprite("song/video.png");
    m_videoIcon->setPosition(52, button.height / 2 - 1);
    m_playBtn->addChild(m_videoIcon);
    m_freeText = tf::Label::createWithTTF(getLocalString("btn_free"), font, 32);
    m_freeText->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_freeText->setPosition(120, button.height / 2);
    m_playBtn->addChild(m_freeText);
    // Centred where it stands, the word keeps 4 points from the video icon and 8 from the button's end.
    const float iconEnd = m_videoIcon->getPositionX() + m_videoIcon->getContentSize().width / 2.0f;
    fitLabelWidth(m_freeText, 2.0f * std::min(120.0f - iconEnd - 4.0f, button.width - 8.0f - 120.0f));

    m_listenBtn = MySprite::createWithSpriteFrameName(
        "song/listen_start.png", [this](tf::Ref* sender) { onListenClick(sender); }, CLICK_EFFECT_SCALE);
    if (m_listenBtn) {
        m_listenBtn->setTouchAreaSizeScale(1.2f);
        m_listenBtn->setPosition(w - 500, m_playBtn->getPositionY());
        m_listenBtn->setIsSwallowTouch(false);
        addChild(m_listenBtn);
    }
    initButtonView();
}

void RecommondSongSelectItem::initButtonView() {
    if (!m_playBtn) return;
    if (m_videoIcon) m_videoIcon->setVisible(false);
    if (m_freeText) m_freeText->setVisible(false);
    if (m_playText) m_playText->setVisible(false);
    if (m_record && m_record->getIsUnlcoked()) {
        m_playBtn->setSpriteFrame("song/btn_play.png");
        if (m_playText) m_playText->setVisible(true);
    } else {
        m_playBtn->setSpriteFrame("song/btn_video.png");
        if (m_videoIcon) m_videoIcon->setVisible(true);
        if (m_freeText) m_freeText->setVisible(true);
    }
}

void RecommondSongSelectItem::updateRecord(SongRecordModel* record) {
    setRecord(record);
    if (!m_record || !m_title) return;
    m_title->setString(m_record->getTitle());
    m_title->setColor(showsLockedLevel() ? kLockedTitleColor : kTitleColor);
    if (m_indexLabel) m_indexLabel->setString(std::to_string(m_record->getIndex()));
    if (tf::SpriteFrame* icon = qor_GetSpriteFrame(showsLockedLevel() ? m_record->getSongIconLocked()
                                                                      : m_record->getSongIcon())) {
        m_songIcon->setSpriteFrame(icon);
    }
    if (tf::SpriteFrame* hard = qor_GetSpriteFrame(hardPicture(m_record->getHardType())))
        m_hardPicture->setSpriteFrame(hard);
    m_hardText->setString(hardText(m_record->getHardType()));
    fitHardText();
    initButtonView();
}

void RecommondSongSelectItem::fitHardText() {
    // The plate's left 53 pixels hold its pips; the name keeps 8 points from the right end, 4 from the pips.
    const float plate = (m_hardPicture->getContentSize().width - kHardPipsWidth) * m_hardPicture->getScaleX();
    fitLabelWidth(m_hardText, plate - 12.0f);
}

void RecommondSongSelectItem::onClickBtn(tf::Ref*) {
    if (!m_selectCallback) return;
    tf::RefPtr<RecommondSongSelectItem> self(this);
    SelectCallback callback = m_selectCallback;
    callback(this, m_record);
}

void RecommondSongSelectItem::onListenClick(tf::Ref*) {
    GameOverLinks& links = GameOverLinks::get();
    if (!links.createUnlockSongDialog) {
        TF_LOGW("RecommondSongSelectItem: no preview dialog to open");
        return;
    }
    tf::RefPtr<RecommondSongSelectItem> self(this);
    tf::Node* dialog =
        links.createUnlockSongDialog(m_record, [self](tf::Ref*) { self->onClickBtn(self.get()); });
    tf::Scene* running = tf::Director::getInstance()->getRunningScene();
    if (dialog && running) running->addChild(dialog, kDialogZ);
}
