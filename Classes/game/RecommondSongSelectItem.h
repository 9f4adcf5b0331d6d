// One row of the result screen's song list: the song's cover, title and difficulty, a play button that
// reads "play" for an unlocked song and "free" with a video icon for a locked one, and a listen button
// that opens the song's preview dialog. The row only hands the song to the screen through its select
// callback; the list reuses rows through updateRecord.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"

class SongRecordModel;

class RecommondSongSelectItem : public tf::Sprite {
  public:
    using SelectCallback = std::function<void(tf::Ref* sender, SongRecordModel* song)>;

    // A row of that size for the song; null when it cannot be built.
    static RecommondSongSelectItem* create(SongRecordModel* record, const tf::Size& size);
    ~RecommondSongSelectItem() override;
    // Sizes the row and builds its view (nothing for a null song); true.
    bool init() override;

    virtual SongRecordModel* getRecord() const { return m_record; }
    virtual void setRecord(SongRecordModel* record) { m_record = record; }
    virtual tf::Size getItemSize() const { return m_itemSize; }
    virtual void setItemSize(tf::Size size) { m_itemSize = size; }

    void setSongSelectCallback(const SelectCallback& callback) { m_selectCallback = callback; }
    // Shows another song in the same row.
    void updateRecord(SongRecordModel* record);
    // The play button's look from the song's unlocked state.
    void initButtonView();
    void onClickBtn(tf::Ref* sender);
    // Opens the preview dialog; its play runs the select callback.
    void onListenClick(tf::Ref* sender);

    MySprite* getPlayBtn() const { return m_playBtn; }
    MySprite* getListenBtn() const { return m_listenBtn; }
    tf::Sprite* getVideoIcon() const { return m_videoIcon; }
    tf::Label* getFreeText() const { return m_freeText; }
    MultiLangLabelTTF* getPlayText() const { return m_playText; }
    tf::Label* getTitle() const { return m_title; }
    tf::Sprite* getSongIcon() const { return m_songIcon; }
    tf::LabelAtlas* getIndexLabel() const { return m_indexLabel; }
    tf::Label* getHardText() const { return m_hardText; }
    tf::Sprite* getHardPicture() const { return m_hardPicture; }
    // The difficulty plate's pips fill its left 53 pixels; its name goes on the rest.
    static constexpr float kHardPipsWidth = 53.0f;

  protected:
    RecommondSongSelectItem() = default;
    void buildView();
    // A level song the player cannot play yet shows its locked cover and a grey title.
    bool showsLockedLevel() const;
    void applyLook();
    // Scales the difficulty's name into the plate's room beside its pips.
    void fitHardText();

    SongRecordModel* m_record = nullptr;
    tf::Size m_itemSize;
    tf::Sprite* m_hardPicture = nullptr;
    tf::Label* m_hardText = nullptr;
    MySprite* m_playBtn = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    tf::Label* m_freeText = nullptr;
    tf::Sprite* m_songIcon = nullptr;
    tf::LabelAtlas* m_indexLabel = nullptr;
    tf::Label* m_title = nullptr;
    MultiLangLabelTTF* m_playText = nullptr;
    MySprite* m_listenBtn = nullptr;
    SelectCallback m_selectCallback;
};
