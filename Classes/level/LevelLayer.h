// Tab 1 of the home scene, the song list: a three-way tab control over one table that shows the songs
// grouped by player level, the liked songs, or the songs bought with gold, diamonds or a video. Cells ask
// to play or unlock a song (the page pays, unlocks and starts it, or runs the video that unlocks it) and
// to preview one (the unlock dialog). The page remembers each tab's scroll offset for the run.
#pragma once

#include <vector>

#include "data/BaseDataModel.h"
#include "data/SongRecordModel.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/ScrollView.h"
#include "level/SongSelectItem.h"

class qorUITableView;
class TabRankChartControl;
namespace tf {
class TableView;
class TableViewCell;
}  // namespace tf

class LevelLayer : public tf::Layer, public tf::ScrollViewDelegate {
  public:
    // Tag of each row's content node.
    enum ContentTag {
        TAG_SONG = 1,
        TAG_LEVEL_GROUP = 4,
        TAG_HOUSE_AD = 5,
        TAG_SPACER = 7,
        TAG_LITTLE_STAR = 8,
        TAG_REWARD_SONG = 9,
    };

    LevelLayer() = default;
    ~LevelLayer() override;
    // The layer's own set-up, then the view; false only when the layer fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Refreshes the visible cells when the home scene comes back with this tab active, and the songs tab's
    // dot (lit until some gold, diamond or video song is unlocked).
    virtual void updateView();
    // The page and every node below it take the opacity, so the tab bar's fades cover the whole page.
    void setOpacity(uint8_t opacity) override;

    // The tab control's report: remembers the old tab's offset and shows the new tab's list.
    void onRankTypeSelect(tf::Ref* sender, int oldType, int newType);
    // Rebuilds the current tab's rows and scrolls to the tab's place.
    void initLevelItems();
    // Play or unlock request for a song: pay mode 1 from a video button or a plain select, 0 from a gold or
    // diamond button.
    void unlockSong(SongRecordModel* record, int payMode);
    // The rewarded video that unlocks a song and starts it (scene text "LEVEL_VIDEO_SONG" or
    // "LEVEL_REWARD_SONG").
    void onLockWithAd(SongRecordModel* record, const std::string& scene = "LEVEL_VIDEO_SONG");
    // The preview: the unlock dialog named "unlock" over the running scene.
    void showUnlockDialog(SongRecordModel* record);
    // "lottery_finish": a level gift was opened; the level tab is rebuilt where it stood.
    void onLotteryCallback(tf::Ref* payload);
    // "toturial_show" with a step: steps 3, 4 and 5 lay their spotlight over the scene.
    void onTutorialNotified(tf::Ref* payload);
    void scrollViewDidScroll(tf::ScrollView* view) override;
    // Moves the table to the current tab's remembered offset.
    void onDelayUpdateListView(float dt);
    // Starts a song from the list (the from-scene set as for a cell's request).
    void startSongPlay(int songId);

    qorUITableView* getTable() const { return m_table; }
    TabRankChartControl* getTabControl() const { return m_tabControl; }
    const std::vector<BaseDataModel*>& getRows() const { return m_rows; }
    int getVideoSongId() const { return m_videoSongId; }
    float getTableHeight() const { return m_tableHeight; }

  protected:
    virtual void initView();
    void _cellProcess(tf::Node* node);
    tf::Size onNonFixTableViewCellSizeRetrieved(tf::TableView* table, ssize_t index);
    void addOrUpdateItem(tf::TableViewCell* cell, ssize_t index, BaseDataModel* model, int itemType);
    void _songItemSelect(tf::Ref* sender, SongRecordModel* record);
    void _songItemSelectWithType(tf::Ref* sender, SongRecordModel* record, int payMode);
    void onSongListenSelect(tf::Ref* sender, SongRecordModel* record);
    bool isTableDragging() const;
    // Sets the from-scene by the catalogue's unlock type and starts the song.
    void startSong(int songId);
    void refreshAfterUnlock();
    void updateSongsTabDot();
    float currentOffset() const;
    void rememberOffset(int tab);
    void onVideoViewed(tf::Ref* sender);
    void showTutorial(int step);

    TabRankChartControl* m_tabControl = nullptr;
    qorUITableView* m_table = nullptr;
    // Row models of the current tab (owned by their managers; null for a missing house ad).
    std::vector<BaseDataModel*> m_rows;
    float m_tableHeight = 0.0f;
    int m_videoSongId = 0;
    // The first row's song cell under the step-4 spotlight; kept alive while the spotlight is up.
    tf::RefPtr<SongSelectItem> m_tutorialCell;
};
