// The common base of the song cells: the record shown, the cell's size and kind, and the select and listen
// callbacks through which the cell hands taps to its owner (the cell itself never charges anything).
#pragma once

#include <functional>

#include "data/SongRecordModel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"

namespace tf {
class ClippingNode;
}
class LikeButton;
class MultiLangLabelTTF;
class MySprite;
class StarCrownView;

// The kind of a song cell, given by its owner.
enum SONG_ITEM_TYPE {
    SONG_ITEM_NORMAL = 0,
    SONG_ITEM_LEVEL = 1,
    // No like heart and no listen button.
    SONG_ITEM_PLAIN = 2,
    SONG_ITEM_LITTLE_STAR = 3,
    SONG_ITEM_FADE = 4,
};

// The two songs with themed cells of their own: song 2 (the night sky) and the fading-tile song.
constexpr int kLittleStarSongId = 2;
constexpr int kFadeSongId = 91;

class BaseSongSelectItem : public tf::Sprite {
  public:
    // (cell, record)
    using SongCallback = std::function<void(tf::Ref*, SongRecordModel*)>;

    // The level group's factory: the themed cells for songs 2 and 91, an ordinary level cell for the rest.
    static BaseSongSelectItem* createLevel(SongRecordModel* record, const tf::Size& size);

    void setSongSelectCallback(const SongCallback& callback) { m_selectCallback = callback; }
    void setSongListenCallback(const SongCallback& callback) { m_listenCallback = callback; }
    // Run the select or listen callback with (this cell, record) when set.
    virtual void onStartClick(tf::Ref* sender);
    virtual void onListenClick(tf::Ref* sender);
    // The like heart's report: stores the liked flag through the record manager.
    void onLikeUpdated(tf::Ref* sender, bool liked);
    // Shows another record (table cells are reused); the base only stores both.
    virtual void updateRecord(SongRecordModel* record, int itemType);

    SongRecordModel* getRecord() const { return m_record; }
    void setRecord(SongRecordModel* record) { m_record = record; }
    const tf::Size& getItemSize() const { return m_itemSize; }
    void setItemSize(const tf::Size& size) { m_itemSize = size; }
    virtual int getItemType() const { return m_itemType; }
    virtual void setItemType(int itemType) { m_itemType = itemType; }

  protected:
    BaseSongSelectItem() = default;
    // Runs a callback once with the cell kept alive and the callable copied out of its slot.
    void runSongCallback(const SongCallback& slot);

    // Parts the cells build alike, each added to the cell (or to parent) and given back; a picture that
    // cannot be had gives null where its maker does.
    // A label in the language's font.
    static tf::Label* addLabel(tf::Node* parent, const std::string& text, float size, const tf::Vec2& anchor,
                               const tf::Vec2& at, const tf::Color3B& colour = tf::Color3B::WHITE);
    // A string-table text, centred at at, that follows the language.
    static MultiLangLabelTTF* addKeyLabel(tf::Node* parent, const char* key, float size, const tf::Vec2& at);
    // The index in the level digits at the upper left.
    tf::LabelAtlas* addIndexLabel();
    // The like heart at the upper right; its taps store the like.
    LikeButton* addLikeButton();
    // The stars and crowns row anchored middle-left at (x, y).
    StarCrownView* addStarView(float x, float y);
    // The listen button at (W - 470, y): a larger touch area, a drag on it still scrolls the list.
    MySprite* addListenButton(const std::string& picture, float y);
    // A layer clipped to the cell's rectangle, at z.
    tf::ClippingNode* addClippedLayer(int z);
    // Where the cells' buttons sit.
    float buttonY() const { return 0.09f * m_itemSize.height + 25; }

    // Owned by the record manager.
    SongRecordModel* m_record = nullptr;
    tf::Size m_itemSize;
    int m_itemType = SONG_ITEM_NORMAL;
    SongCallback m_selectCallback;
    SongCallback m_listenCallback;
};
