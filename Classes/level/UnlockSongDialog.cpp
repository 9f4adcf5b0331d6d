// The unlock dialog.
#include "level/UnlockSongDialog.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"
#include "home/PurchaseDialog.h"
#include "myad/MobileAdsLibrary.h"

namespace {

const tf::Color3B kButtonText(251, 135, 40);

bool isLocked(const SongRecordModel& record) { return !record.getIsUnlcoked(); }

// The string table's "%d" takes the number (never handed to printf: the text comes from a file).
std::string formatNumber(const std::string& format, int value) {
    const size_t at = format.find("%d");
    if (at == std::string::npos) return format + " " + std::to_string(value);
    return format.substr(0, at) + std::to_string(value) + format.substr(at + 2);
}

std::string titleOf(const SongRecordModel& record) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d. ", record.getIndex());
    return text + record.getTitle();
}

}  // namespace

int unlockSongPrice(const SongRecordModel& record, int discountSongId, int discountValue) {
    return record.getID() == discountSongId ? discountValue : record.getUnlockVal();
}

UnlockButtonView unlockButtonView(const SongRecordModel& record, bool needHide) {
    const SONG_UNLOCK_TYPE type = record.getUnlockType();
    if (needHide && isLocked(record) && (type == SONG_UNLOCK_GOLD || type == SONG_UNLOCK_DIAMOND))
        return UnlockButtonView::VIDEO;
    if (record.isAvailableForPlay())
        return type == SONG_UNLOCK_VIDEO && isLocked(record) ? UnlockButtonView::VIDEO
                                                             : UnlockButtonView::PLAY;
    switch (type) {
        case SONG_UNLOCK_GOLD:
            return UnlockButtonView::GOLD_PRICE;
        case SONG_UNLOCK_DIAMOND:
            return UnlockButtonView::DIAMOND_PRICE;
        case SONG_UNLOCK_LEVEL:
            return UnlockButtonView::LEVEL_REQUIREMENT;
        default:
            return UnlockButtonView::VIDEO;
    }
}

UnlockConfirm unlockConfirmOutcome(const SongRecordModel& record, bool needHide, int price, int level,
                                   int gold, int diamonds, bool hasCallback) {
    if (needHide) return UnlockConfirm::CALLBACK_AND_CLOSE;
    const SONG_UNLOCK_TYPE type = record.getUnlockType();
    if ((type == SONG_UNLOCK_VIDEO || type == SONG_UNLOCK_LEVEL_REWARD) && isLocked(record))
        return UnlockConfirm::CALLBACK_AND_STAY;
    // A song its button offers to play is played, whatever its price or level says.
    if (record.isAvailableForPlay()) return UnlockConfirm::CALLBACK_AND_CLOSE;
    if (type == SONG_UNLOCK_LEVEL && level < price) return UnlockConfirm::NOTHING;
    if (isLocked(record) && hasCallback) {
        if (type == SONG_UNLOCK_DIAMOND && diamonds < price) return UnlockConfirm::PURCHASE_DIAMOND;
        if (type == SONG_UNLOCK_GOLD && gold < price) return UnlockConfirm::PURCHASE_GOLD;
    }
    return UnlockConfirm::CALLBACK_AND_CLOSE;
}

UnlockSongDialog* UnlockSongDialog::create(SongRecordModel* record) {
    auto* dialog = new UnlockSongDialog();
    dialog->setBgPNG("img/dialog_unlock_top.png");
    dialog->m_record = record;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

UnlockSongDialog::UnlockSongDialog() = default;

UnlockSongDialog::~UnlockSongDialog() = default;

bool UnlockSongDialog::init() { return tf::Layer::init(); }

void UnlockSongDialog::setRecord(SongRecordModel* record) { m_record = record; }

int UnlockSongDialog::getPrice() const {
    if (!m_record) return 0;
    GameData* data = GameData::getInstance();
    return unlockSongPrice(*m_record, data->getDiscountSongId(), data->getDiscountSongValue());
}

void UnlockSongDialog::onEnter() {
    BaseDialog::onEnter();
    buildView();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void UnlockSongDialog::onExit() {
    GameData::getInstance()->setBannterAdsVisible(false);
    SongManager::getInstance()->stopPlaySong();
    unscheduleAllCallbacks();
    BaseDialog::onExit();
}

void UnlockSongDialog::buildView() {
    if (!m_bg) return;
    const float w = getLayoutSize().width;
    const float h = getLayoutSize().height;
    // This dialog's own cancel picture takes the place of the base's.
    if (m_cancelBtn) m_cancelBtn->setVisible(false);
    MySprite* cancel = dialogButton(
        "unlock/cancel.png",
        [this](tf::Ref* sender) {
            tf::RefPtr<UnlockSongDialog> keep(this);
            onCancelClick(sender);
        },
        CLICK_EFFECT_SCALE);
    cancel->setName("cancel");
    cancel->setPosition(660, 360);
    cancel->setTouchAreaSizeScale(2.0f);
    m_bg->addChild(cancel, 1);

    if (m_record) {
        m_title = languageLabel(titleOf(*m_record), 35, tf::Color3B(48, 150, 255));
        m_title->setPosition(w / 2, 174);
        m_bg->addChild(m_title);

        tf::Sprite* disc = qor_CreateSprite("img/unlock/disc_bg.png");
        disc->setName("disc");
        disc->setPosition(w / 2, 330);
        m_bg->addChild(disc);
        disc->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::RotateBy::create(3.0f, 180.0f), tf::RotateBy::create(3.0f, 180.0f))));
        const tf::Vec2 discCentre(disc->getContentSize().width / 2, disc->getContentSize().height / 2);
        add_particle("particle/listen_1.plist", disc, discCentre, 1.0f);
        add_particle("particle/listen_note.plist", disc, discCentre, 1.0f);

        m_last = dialogButton(
            "unlock/listen_last.png",
            [this](tf::Ref* sender) {
                tf::RefPtr<UnlockSongDialog> keep(this);
                onLastCallback(sender);
            },
            CLICK_EFFECT_SCALE);
        m_last->setAnchorPoint(tf::Vec2(1, 0.5f));
        m_last->setPosition(disc->getPositionX() - 105, disc->getPositionY());
        m_bg->addChild(m_last, 1);
        m_next = dialogButton(
            "unlock/listen_next.png",
            [this](tf::Ref* sender) {
                tf::RefPtr<UnlockSongDialog> keep(this);
                onNextCallback(sender);
            },
            CLICK_EFFECT_SCALE);
        m_next->setAnchorPoint(tf::Vec2(0, 0.5f));
        m_next->setPosition(disc->getPositionX() + 105, disc->getPositionY());
        m_bg->addChild(m_next, 1);

        m_button = dialogButton(
            "unlock/btn.png",
            [this](tf::Ref* sender) {
                tf::RefPtr<UnlockSongDialog> keep(this);
                onConfirmClick(sender);
            },
            CLICK_EFFECT_SCALE);
        m_button->setName("confirm");
        m_button->setPosition(w / 2, 80);
        m_bg->addChild(m_button, 1);
        const tf::Size b = m_button->getContentSize();
        m_videoIcon = qor_CreateSprite("unlock/unlock_btn_video.png");
        m_videoIcon->setAnchorPoint(tf::Vec2(1, 0.5f));
        m_videoIcon->setPosition(b.width / 2 - 10, b.height / 2);
        m_diamondIcon = qor_CreateSprite("unlock/unlock_btn_diamond.png");
        m_diamondIcon->setPosition(b.width * 0.42f, b.height / 2);
        m_goldIcon = qor_CreateSprite("unlock/unlock_btn_gold.png");
        m_goldIcon->setPosition(b.width * 0.42f, b.height / 2);
        m_playText = languageLabel(getLocalString("btn_play"), 41, kButtonText);
        m_playText->setPosition(b.width / 2, b.height / 2);
        m_price = arialLabel(std::to_string(getPrice()), 38, kButtonText);
        m_price->setAnchorPoint(tf::Vec2(0, 0.5f));
        m_price->setPosition(b.width * 0.52f, b.height / 2);
        m_levelText =
            languageLabel(formatNumber(getLocalString("level_unlock_require"), getPrice()), 38, kButtonText);
        m_levelText->setPosition(b.width / 2, b.height / 2);
        for (tf::Node* node : {static_cast<tf::Node*>(m_videoIcon), static_cast<tf::Node*>(m_diamondIcon),
                               static_cast<tf::Node*>(m_goldIcon), static_cast<tf::Node*>(m_playText),
                               static_cast<tf::Node*>(m_price), static_cast<tf::Node*>(m_levelText)})
            m_button->addChild(node);
        updateButtonView();
        SongManager::getInstance()->playSong(m_record->getID());
    }

    const float bannerHeight = MobileAdsLibrary::getInstance()->getBannerHeight();
    const float bottom = m_bg->getPositionY() - h / 2;
    if (bannerHeight > bottom) m_bg->setPositionY(m_bg->getPositionY() + bannerHeight - bottom + 10);

    if (m_needHide) hideCtrBtns();
    setBgClickExit();
}

void UnlockSongDialog::layoutPair(tf::Node* icon, tf::Node* text, float gap, float shift) {
    const tf::Size b = m_button->getContentSize();
    const float iconWidth = icon->getContentSize().width * icon->getScaleX();
    const float textWidth = text->getContentSize().width * text->getScaleX();
    const float right = (b.width + iconWidth - textWidth) / 2 - shift;
    icon->setAnchorPoint(tf::Vec2(1, 0.5f));
    icon->setPosition(right, b.height / 2);
    icon->setVisible(true);
    text->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    text->setPosition(right + gap + textWidth / 2, b.height / 2);
    text->setVisible(true);
}

void UnlockSongDialog::updateButtonView() {
    if (!m_record || !m_button) return;
    for (tf::Node* node : {static_cast<tf::Node*>(m_videoIcon), static_cast<tf::Node*>(m_diamondIcon),
                           static_cast<tf::Node*>(m_goldIcon), static_cast<tf::Node*>(m_playText),
                           static_cast<tf::Node*>(m_price), static_cast<tf::Node*>(m_levelText)})
        node->setVisible(false);
    m_button->setEnabled(true);
    m_view = unlockButtonView(*m_record, m_needHide);
    const tf::Size b = m_button->getContentSize();
    switch (m_view) {
        case UnlockButtonView::PLAY:
            m_playText->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            m_playText->setPosition(b.width / 2, b.height / 2);
            m_playText->setVisible(true);
            break;
        case UnlockButtonView::VIDEO:
            layoutPair(m_videoIcon, m_playText, 10, 10);
            break;
        case UnlockButtonView::GOLD_PRICE:
            layoutPair(m_goldIcon, m_price, 10, 5);
            break;
        case UnlockButtonView::DIAMOND_PRICE:
            layoutPair(m_diamondIcon, m_price, 10, 5);
            break;
        case UnlockButtonView::LEVEL_REQUIREMENT:
            m_levelText->setVisible(true);
            m_button->setEnabled(false);
            break;
    }
}

void UnlockSongDialog::hideCtrBtns() {
    if (m_last) m_last->setVisible(false);
    if (m_next) m_next->setVisible(false);
}

void UnlockSongDialog::onConfirmClick(tf::Ref* sender) {
    if (!m_record) {
        BaseDialog::onConfirmClick(sender);
        return;
    }
    GameData* data = GameData::getInstance();
    const UnlockConfirm outcome = unlockConfirmOutcome(
        *m_record, m_needHide, getPrice(), LevelInfoManager::getInstance()->getLevelNum(), data->getGoldNum(),
        data->getDiamondNum(), static_cast<bool>(m_confirmCallback));
    switch (outcome) {
        case UnlockConfirm::CALLBACK_AND_CLOSE:
            BaseDialog::onConfirmClick(sender);
            break;
        case UnlockConfirm::CALLBACK_AND_STAY: {
            data->setBannterAdsVisible(false);
            // The callback stays set: the owner starts the video and may be asked again.
            Callback callback = m_confirmCallback;
            tf::RefPtr<UnlockSongDialog> keep(this);
            if (callback) callback(this);
            break;
        }
        case UnlockConfirm::PURCHASE_GOLD:
            openPurchase(PURCHASE_GOLD);
            break;
        case UnlockConfirm::PURCHASE_DIAMOND:
            openPurchase(PURCHASE_DIAMOND);
            break;
        case UnlockConfirm::NOTHING:
            break;
    }
}

void UnlockSongDialog::openPurchase(int type) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    PurchaseDialog* purchase = scene ? PurchaseDialog::create(static_cast<PURCHASE_TYPE>(type)) : nullptr;
    if (!purchase) return;
    GameData::getInstance()->setBannterAdsVisible(false);
    purchase->setName(type == PURCHASE_GOLD ? PurchaseDialog::kGoldName : PurchaseDialog::kDiamondName);
    // The purchase dialog hides the banner as it leaves, after this callback: show it again a frame later,
    // while this dialog is still open.
    tf::RefPtr<UnlockSongDialog> self(this);
    purchase->setDismissCallback([self](tf::Ref*) {
        self->scheduleOnce(
            [self](float) {
                if (self->isRunning()) GameData::getInstance()->setBannterAdsVisible(true);
            },
            0.0f, "banner_again");
    });
    scene->addChild(purchase, PurchaseDialog::kZOrder);
}

void UnlockSongDialog::onLastCallback(tf::Ref*) { step(false); }

void UnlockSongDialog::onNextCallback(tf::Ref*) { step(true); }

void UnlockSongDialog::step(bool forward) {
    if (!m_record) return;
    SongManager::getInstance()->playClickEffect();
    SongRecordModel* next = SongRecordManager::getInstance()->getNextSong(m_record->getID(), forward);
    if (!next) return;
    m_record = next;
    reset();
}

void UnlockSongDialog::reset() {
    if (m_title) m_title->setString(titleOf(*m_record));
    if (m_price) m_price->setString(std::to_string(getPrice()));
    if (m_levelText) m_levelText->setString(formatNumber(getLocalString("level_unlock_require"), getPrice()));
    updateButtonView();
    SongManager::getInstance()->playSong(m_record->getID());
}
