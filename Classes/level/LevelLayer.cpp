// The song-list page of the home scene.
#include "level/LevelLayer.h"

#include <string>

#include "battle/ChallengeLayer.h"
#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelSongGroupModel.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "data/ToturialManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/TableView.h"
#include "frame/AdsViewManager.h"
#include "frame/AdsViewModel.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/qorUITableView.h"
#include "home/PurchaseDialog.h"
#include "level/BaseToturialDialog.h"
#include "level/LevelSongGroupItem.h"
#include "level/RewardSongSelectItem.h"
#include "level/SongAdsViewItem.h"
#include "level/SongListRules.h"
#include "level/SongSelectItem.h"
#include "level/SpecialSongItemFade.h"
#include "level/SpecialSongItemLittleStar.h"
#include "level/TabRankChartControl.h"
#include "level/UnlockSongDialog.h"
#include "myad/AHAEventsManager.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

const tf::Size kSongCellSize(666, 164);
constexpr float kGroupWidth = 714.0f;
constexpr float kRowHeight = 180.0f;
constexpr int kDialogZ = 101;
constexpr const char* kContent = "content";
constexpr const char* kRewardNames = "reward_scenario;reward_song";

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

void alertKey(const std::string& key) {
    if (FunctionLibrary* library = FunctionLibrary::getInstance()) library->doAlert(getLocalString(key));
}

void trackSong(const char* event, int songId) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, kRewardNames,
                                                                     "unlocksong;" + std::to_string(songId));
}

void placeContent(tf::Node* cell, tf::Node* content, int tag) {
    content->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    content->setPosition(cell->getContentSize().width / 2, 0);
    content->setName(kContent);
    content->setTag(tag);
    cell->addChild(content);
}

// The spotlight of one tutorial step.
struct TutorialStep {
    int step;
    tf::Vec2 offset;  // from the tab control's position
    const char* stencil;
    const char* highlight;
    bool forced;
    float arrowDrop;
    const char* key;
    float fontSize;
};

const TutorialStep kTutorialSteps[] = {
    {3, tf::Vec2(0, 4), "game_guide/stencil_feature.png", "game_guide/highlight_feature.png", false, 50,
     "tutorial_feature_view", 27},
    {4, tf::Vec2(0, 4), "game_guide/stencil_buy_song.png", "game_guide/highlight_buy_song.png", true, 45,
     "tutorial_feature_purchase", 32},
    {5, tf::Vec2(-191, 4), "game_guide/stencil_level.png", "game_guide/highlight_level.png", false, 45,
     "tutorial_level_view", 32},
};

}  // namespace

LevelLayer::~LevelLayer() {
    unscheduleAllCallbacks();
    tf::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LevelLayer::init() {
    if (!tf::Layer::init()) return false;
    initView();
    return true;
}

void LevelLayer::initView() {
    const tf::Size win = winSize();
    tf::Sprite* top = qor_CreateSprite("img/home/rank_top_bg.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    top->setPosition(win.width / 2, win.height + 80);
    addChild(top);

    // The page always opens on the songs tab.
    GameData::getInstance()->setLevelRankType(SONG_RANK_SONGS);
    m_tabControl = TabRankChartControl::create(SONG_RANK_SONGS);
    if (m_tabControl) {
        m_tabControl->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_tabControl->setPosition(win.width / 2, win.height - 120);
        m_tabControl->setTabRankSelectCallback([this](tf::Ref* sender, int oldType, int newType) {
            onRankTypeSelect(sender, oldType, newType);
        });
        addChild(m_tabControl, 1);
    }
    m_tableHeight = win.height - 120 - 35;

    m_table = qorUITableView::create(tf::Size(win.width, m_tableHeight), tf::Size(win.width, 200), true);
    if (!m_table) return;
    m_table->setAnchorPoint(tf::Vec2(0, 0));
    m_table->setPosition(0, 0);
    m_table->setCellProcessCallback(tf::CallFuncN::create([this](tf::Node* node) { _cellProcess(node); }));
    m_table->setTabelViewNonFixCellSizeCallback([this](tf::TableView* table, ssize_t index) {
        return onNonFixTableViewCellSizeRetrieved(table, index);
    });
    addChild(m_table);
    initLevelItems();
}

void LevelLayer::onEnter() {
    tf::Layer::onEnter();
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &LevelLayer::onLotteryCallback, "lottery_finish");
    centre->addObserver(this, &LevelLayer::onTutorialNotified, "toturial_show");
}

void LevelLayer::onExit() {
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->removeObserver(this, "lottery_finish");
    centre->removeObserver(this, "toturial_show");
    // No video outcome may reach a page that has left.
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    tf::Layer::onExit();
    rememberOffset(GameData::getInstance()->getLevelRankType());
}

void LevelLayer::updateView() {
    if (m_table && m_table->cellCount > 0) m_table->refreshTable();
    updateSongsTabDot();
}

void LevelLayer::updateSongsTabDot() {
    if (!m_tabControl || m_tabControl->getRankType() == SONG_RANK_SONGS) return;
    m_tabControl->showNotify(1, !SongRecordManager::getInstance()->hasAnySongUnlocked());
}

void LevelLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}

float LevelLayer::currentOffset() const {
    return m_table ? m_table->getTableView()->getContentOffset().y : GameData::kNoScrollOffset;
}

void LevelLayer::rememberOffset(int tab) {
    if (!m_table || tab < 0 || tab > 2) return;
    GameData::getInstance()->m_songListOffsets[tab] = currentOffset();
}

void LevelLayer::scrollViewDidScroll(tf::ScrollView*) {
    rememberOffset(GameData::getInstance()->getLevelRankType());
}

void LevelLayer::onDelayUpdateListView(float) {
    const int tab = GameData::getInstance()->getLevelRankType();
    if (!m_table || tab < 0 || tab > 2) return;
    const float remembered = GameData::getInstance()->m_songListOffsets[tab];
    if (remembered < GameData::kNoScrollOffset)
        m_table->getTableView()->setContentOffset(tf::Vec2(0, remembered), false);
}

// ---- the rows ---------------------------------------------------------------------------------------------

void LevelLayer::initLevelItems() {
    if (!m_table) return;
    m_rows.clear();
    const int tab = GameData::getInstance()->getLevelRankType();
    SongRecordManager* records = SongRecordManager::getInstance();
    std::vector<SongListGroupSpan> spans;
    if (tab == SONG_RANK_LEVEL) {
        // Every level is walked, so a level without songs between two with songs loses nothing.
        for (LevelSongGroupModel* group : records->getLevelSongGroupList()) {
            if (!group) continue;
            m_rows.push_back(group);
            spans.push_back({group->getLevelIndex(), LevelSongGroupItem::getLevlGroupItemHeight(group)});
        }
    } else {
        if (tab == SONG_RANK_FAVORITE) m_rows.push_back(AdsViewManager::getInstance()->getNextBannerAds());
        SongRecordModel* const* all = records->getRecords();
        for (int i = 0; i < records->getRecordCount(); ++i) {
            SongRecordModel* record = all[i];
            if (!record) continue;
            const SONG_UNLOCK_TYPE type = record->getUnlockType();
            const bool buyable =
                type == SONG_UNLOCK_GOLD || type == SONG_UNLOCK_DIAMOND || type == SONG_UNLOCK_VIDEO;
            if (tab == SONG_RANK_FAVORITE ? record->getIsLiked() : buyable) m_rows.push_back(record);
        }
    }
    // The last row is a spacer, so the last cell can scroll clear of the tab bar.
    m_table->cellCount = static_cast<std::uint32_t>(m_rows.size() + 1);
    m_table->reloadData();

    tf::TableView* view = m_table->getTableView();
    const float offset = songListScrollOffset(
        tab >= 0 && tab <= 2 ? GameData::getInstance()->m_songListOffsets[tab] : GameData::kNoScrollOffset,
        m_tableHeight, view->getContentSize().height, tab, LevelInfoManager::getInstance()->getLevelNum(),
        spans);
    view->setContentOffset(tf::Vec2(0, offset), false);
}

tf::Size LevelLayer::onNonFixTableViewCellSizeRetrieved(tf::TableView*, ssize_t index) {
    const float width = winSize().width;
    if (GameData::getInstance()->getLevelRankType() == SONG_RANK_LEVEL && index >= 0 &&
        index < static_cast<ssize_t>(m_rows.size())) {
        BaseDataModel* model = m_rows[index];
        if (model && model->getModelType() == DATA_MODEL_LEVEL_SONG_GROUP)
            return tf::Size(
                width, LevelSongGroupItem::getLevlGroupItemHeight(static_cast<LevelSongGroupModel*>(model)));
    }
    return tf::Size(width, kRowHeight);
}

void LevelLayer::_cellProcess(tf::Node*) {
    tf::TableViewCell* cell = m_table->getCurrentCell();
    if (!cell) cell = m_table->addCell();
    if (!cell) return;
    const ssize_t index = m_table->getCurrentIndex();
    if (index < 0 || index >= static_cast<ssize_t>(m_rows.size())) {
        cell->removeChildByName(kContent);
        tf::Node* spacer = tf::Node::create();
        placeContent(cell, spacer, TAG_SPACER);
        return;
    }
    BaseDataModel* model = m_rows[index];
    if (!model) {
        // The missing house ad: an empty row, also when the cell held another row before.
        cell->removeChildByName(kContent);
        return;
    }
    const int tab = GameData::getInstance()->getLevelRankType();
    int itemType = SONG_ITEM_NORMAL;
    if (tab == SONG_RANK_LEVEL) itemType = SONG_ITEM_LEVEL;
    if (tab == SONG_RANK_FAVORITE && model->getModelType() == DATA_MODEL_SONG_RECORD &&
        static_cast<SongRecordModel*>(model)->getUnlockType() == SONG_UNLOCK_LEVEL)
        itemType = SONG_ITEM_LEVEL;
    addOrUpdateItem(cell, index, model, itemType);
}

void LevelLayer::addOrUpdateItem(tf::TableViewCell* cell, ssize_t, BaseDataModel* model, int itemType) {
    tf::Node* old = cell->getChildByName(kContent);
    switch (model->getModelType()) {
        case DATA_MODEL_SONG_RECORD: {
            auto* record = static_cast<SongRecordModel*>(model);
            const int id = record->getID();
            if (id == kLittleStarSongId || id == kFadeSongId ||
                record->getUnlockType() == SONG_UNLOCK_LEVEL_REWARD) {
                if (old) old->removeFromParent();
                BaseSongSelectItem* item = nullptr;
                int tag = TAG_REWARD_SONG;
                if (id == kLittleStarSongId) {
                    item = SpecialSongItemLittleStar::create(record, kSongCellSize);
                    tag = TAG_LITTLE_STAR;
                } else if (id == kFadeSongId) {
                    item = SpecialSongItemFade::create(record, kSongCellSize);
                } else {
                    item = RewardSongSelectItem::create(record, kSongCellSize);
                }
                if (!item) return;
                item->setSongSelectCallback(
                    [this](tf::Ref* s, SongRecordModel* r) { _songItemSelect(s, r); });
                item->setSongListenCallback(
                    [this](tf::Ref* s, SongRecordModel* r) { onSongListenSelect(s, r); });
                placeContent(cell, item, tag);
                return;
            }
            if (auto* song = dynamic_cast<SongSelectItem*>(old); song && old->getTag() == TAG_SONG) {
                song->updateRecord(record, itemType);
                return;
            }
            if (old) old->removeFromParent();
            SongSelectItem* item = SongSelectItem::create(record, kSongCellSize, itemType);
            if (!item) return;
            item->setSongListenCallbackWithType(
                [this](tf::Ref* s, SongRecordModel* r, int mode) { _songItemSelectWithType(s, r, mode); });
            item->setSongListenCallback([this](tf::Ref* s, SongRecordModel* r) { onSongListenSelect(s, r); });
            placeContent(cell, item, TAG_SONG);
            return;
        }
        case DATA_MODEL_LEVEL_SONG_GROUP: {
            auto* group = static_cast<LevelSongGroupModel*>(model);
            const tf::Size size(kGroupWidth, LevelSongGroupItem::getLevlGroupItemHeight(group));
            if (auto* row = dynamic_cast<LevelSongGroupItem*>(old); row && old->getTag() == TAG_LEVEL_GROUP) {
                row->updateView(group, size);
                return;
            }
            if (old) old->removeFromParent();
            LevelSongGroupItem* row = LevelSongGroupItem::create(group, size, kSongCellSize);
            if (!row) return;
            row->setSongSelectCallback([this](tf::Ref* s, SongRecordModel* r) { _songItemSelect(s, r); });
            row->setSongListenCallback([this](tf::Ref* s, SongRecordModel* r) { onSongListenSelect(s, r); });
            placeContent(cell, row, TAG_LEVEL_GROUP);
            return;
        }
        case DATA_MODEL_HOUSE_AD: {
            auto* ad = static_cast<AdsViewModel*>(model);
            if (auto* row = dynamic_cast<SongAdsViewItem*>(old); row && old->getTag() == TAG_HOUSE_AD) {
                row->updateRecord(ad);
                return;
            }
            if (old) old->removeFromParent();
            if (SongAdsViewItem* row = SongAdsViewItem::create(kSongCellSize, ad))
                placeContent(cell, row, TAG_HOUSE_AD);
            return;
        }
        default:
            return;
    }
}

// ---- requests from the cells -----------------------------------------------------------------------------

bool LevelLayer::isTableDragging() const { return m_table && m_table->getTableView()->isTouchMoved(); }

void LevelLayer::_songItemSelect(tf::Ref*, SongRecordModel* record) {
    if (isTableDragging()) return;
    unlockSong(record, 1);
}

void LevelLayer::_songItemSelectWithType(tf::Ref*, SongRecordModel* record, int payMode) {
    if (isTableDragging()) return;
    unlockSong(record, payMode);
}

void LevelLayer::onSongListenSelect(tf::Ref*, SongRecordModel* record) { showUnlockDialog(record); }

void LevelLayer::unlockSong(SongRecordModel* record, int payMode) {
    if (!record) return;
    tf::RefPtr<LevelLayer> keep(this);
    GameData* data = GameData::getInstance();
    SongUnlockRequest request;
    request.songId = record->getID();
    request.unlockType = record->getUnlockType();
    request.unlockVal = record->getUnlockVal();
    request.playable = record->isAvailableForPlay();
    request.unlocked = record->getIsUnlcoked();
    request.payMode = payMode;
    request.gold = data->getGoldNum();
    request.diamonds = data->getDiamondNum();
    request.discountSongId = data->getDiscountSongId();
    request.discountSongValue = data->getDiscountSongValue();
    const SongUnlockDecision decision = decideSongUnlock(request);
    SongRecordManager* records = SongRecordManager::getInstance();
    const int id = record->getID();

    switch (decision.action) {
        case SongUnlockAction::Play:
            SongManager::getInstance()->playEffect("audio/bonus_gold.mp3");
            records->setFromType(decision.fromType);
            startSong(id);
            return;
        case SongUnlockAction::Video:
            onLockWithAd(record, decision.videoScene);
            return;
        case SongUnlockAction::ShortOfGold:
        case SongUnlockAction::ShortOfDiamonds: {
            const bool gold = decision.action == SongUnlockAction::ShortOfGold;
            if (PurchaseDialog* dialog = PurchaseDialog::create(gold ? PURCHASE_GOLD : PURCHASE_DIAMOND)) {
                dialog->setName(gold ? "purchase_gold" : "purchase_diamond");
                if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene())
                    scene->addChild(dialog, kDialogZ);
            }
            alertKey(decision.alertKey);
            return;
        }
        case SongUnlockAction::PayGold:
        case SongUnlockAction::PayDiamonds: {
            const std::string name = record->getSongName();
            if (decision.action == SongUnlockAction::PayGold)
                data->setGoldNum(data->getGoldNum() - decision.price, "SPEND_SONG", name);
            else
                data->setDiamondNum(data->getDiamondNum() - decision.price, "SPEND_SONG", name);
            records->saveUnlock(id, true);
            records->setFromType(decision.fromType);
            startSong(id);
            refreshAfterUnlock();
            SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
            return;
        }
        case SongUnlockAction::Nothing:
            return;
    }
}

void LevelLayer::refreshAfterUnlock() {
    if (m_table && m_table->cellCount > 0) m_table->refreshTable();
    updateSongsTabDot();
}

void LevelLayer::startSong(int songId) {
    SongModel* song = SongManager::getInstance()->getSongByID(songId);
    SongRecordManager* records = SongRecordManager::getInstance();
    records->setFormScene(songStartScene(song ? song->getUnlockType() : SONG_UNLOCK_FREE));
    records->startGamePlay(songId, false);
}

void LevelLayer::startSongPlay(int songId) { startSong(songId); }

void LevelLayer::onLockWithAd(SongRecordModel* record, const std::string& scene) {
    if (!record) return;
    const int id = record->getID();
    trackSong("ad_reward_click", id);
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        alertKey("network_error");
        return;
    }
    m_videoSongId = id;
    VideoAdsHandler* handler = VideoAdsHandler::getInstance();
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        handler->setVideoShowStartCallback([](tf::Ref*) { SongManager::getInstance()->stopPlaySong(); });
        trackSong("ad_reward_show", id);
    } else {
        alertKey("video_not_available");
        MobileAdsLibrary::getInstance()->requestRewardedAds();
    }
    // The page is held by the outcome, and the outcome is dropped when the page leaves the scene.
    tf::RefPtr<LevelLayer> self(this);
    handler->showVideo([self](tf::Ref* sender) { self->onVideoViewed(sender); }, [](tf::Ref*) {}, "", scene);
}

void LevelLayer::onVideoViewed(tf::Ref*) {
    const int id = m_videoSongId;
    SongManager::getInstance()->playEffect("audio/unlock_song.mp3");
    trackSong("ad_reward_given", id);
    if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene()) scene->removeChildByName("unlock");
    SongRecordManager* records = SongRecordManager::getInstance();
    records->saveUnlock(id, true);
    records->setFromType("ad");
    startSong(id);
}

void LevelLayer::showUnlockDialog(SongRecordModel* record) {
    if (!record) return;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    UnlockSongDialog* dialog = scene ? UnlockSongDialog::create(record) : nullptr;
    if (!dialog) return;
    dialog->setName(UnlockSongDialog::kName);
    tf::RefPtr<LevelLayer> self(this);
    dialog->setConfirmCallback([self](tf::Ref* sender) {
        auto* shown = dynamic_cast<UnlockSongDialog*>(sender);
        SongRecordModel* song = shown ? shown->getRecord() : nullptr;
        if (song) self->unlockSong(song, song->getUnlockType() == SONG_UNLOCK_VIDEO ? 1 : 0);
    });
    scene->addChild(dialog, UnlockSongDialog::kZOrder);
}

// ---- tabs, gifts and tutorial ----------------------------------------------------------------------------

void LevelLayer::onRankTypeSelect(tf::Ref*, int oldType, int newType) {
    GameData* data = GameData::getInstance();
    data->setLevelRankType(newType);
    rememberOffset(oldType);
    if (newType == SONG_RANK_SONGS) AHAEventsManager::getInstance()->track(static_cast<AHA_EVENT_TYPE>(1));
    // The liked list always opens at its top.
    if (newType == SONG_RANK_FAVORITE)
        data->m_songListOffsets[SONG_RANK_FAVORITE] = GameData::kNoScrollOffset;
    initLevelItems();
}

void LevelLayer::onLotteryCallback(tf::Ref*) {
    rememberOffset(SONG_RANK_LEVEL);
    initLevelItems();
}

void LevelLayer::onTutorialNotified(tf::Ref* payload) {
    auto* boxed = dynamic_cast<tf::Integer*>(payload);
    if (!boxed) return;
    showTutorial(boxed->getValue());
}

void LevelLayer::showTutorial(int step) {
    const TutorialStep* spec = nullptr;
    for (const TutorialStep& s : kTutorialSteps)
        if (s.step == step) spec = &s;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!spec || !scene || !m_tabControl) return;
    const tf::Size win = winSize();
    const tf::Vec2 tabAt = m_tabControl->getParent()
                               ? m_tabControl->getParent()->convertToWorldSpace(m_tabControl->getPosition())
                               : m_tabControl->getPosition();
    tf::Vec2 centre = tabAt + spec->offset;
    if (step == 4) {
        m_tutorialCell = nullptr;
        if (m_table) {
            for (tf::TableViewCell* cell : m_table->getTableView()->getVisibleCells()) {
                if (cell->getIdx() != 0) continue;
                auto* item = dynamic_cast<SongSelectItem*>(cell->getChildByName(kContent));
                if (item && item->getTag() == TAG_SONG) m_tutorialCell = item;
            }
        }
        if (m_tutorialCell) centre = m_tutorialCell->convertToWorldSpace(m_tutorialCell->getPlayBtnPos());
    }
    ToturialManager* tutorial = ToturialManager::getInstance();
    BaseToturialDialog* dialog = BaseToturialDialog::create(step);
    if (!dialog) return;
    tf::Sprite* stencil = qor_CreateSprite(spec->stencil);
    stencil->setPosition(centre);
    dialog->setStencilSprite(stencil);
    dialog->setIsForcelyGuide(spec->forced);
    tf::RefPtr<LevelLayer> self(this);
    dialog->setOnToturialFinishCallback([self, step, tutorial](tf::Ref*) {
        tutorial->setToturial(step, true);
        if (step == 3 && self->m_tabControl) self->m_tabControl->changeRankType(SONG_RANK_SONGS);
        if (step == 4 && self->m_tutorialCell) {
            tf::RefPtr<SongSelectItem> cell = self->m_tutorialCell;
            self->m_tutorialCell = nullptr;
            cell->startPlay();
        }
    });
    tf::Sprite* highlight = qor_CreateSprite(spec->highlight);
    highlight->setPosition(centre);
    dialog->addChild(highlight);
    tf::Sprite* arrow = qor_CreateSprite("game_guide/arrow.png");
    arrow->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    const tf::Vec2 arrowAt = centre + tf::Vec2(0, -spec->arrowDrop);
    arrow->setPosition(arrowAt);
    dialog->addChild(arrow, 1);
    tf::Sprite* panel = qor_CreateSprite("game_guide/info_bg.png");
    const tf::Size panelSize = panel->getContentSize();
    float panelX = arrowAt.x;
    if (step == 4) panelX = win.width / 2 + 333 - panelSize.width / 2;
    if (step == 5) panelX = win.width / 2 - 333 + panelSize.width / 2;
    panel->setPosition(panelX, arrowAt.y - arrow->getContentSize().height - panelSize.height / 2 + 23);
    dialog->addChild(panel);
    tf::Label* text = tf::Label::createWithTTF(
        getLocalString(spec->key), MultiLanguageManager::getInstance()->getLanguageFont(), spec->fontSize,
        tf::Size(420, 95), tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
    text->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    text->setColor(tf::Color3B(53, 136, 254));
    text->setPosition(panel->getPosition());
    dialog->addChild(text, 1);
    scene->addChild(dialog, kDialogZ);
}
