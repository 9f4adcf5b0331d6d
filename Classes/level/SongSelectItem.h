// The ordinary song cell: cover, index, title, difficulty, like heart, best score with stars and crowns, the
// listen button and one or two action buttons whose look tells how the song is played or unlocked. Taps go
// to the owner: the first button as pay mode 1 (video, or play), the second as pay mode 0 (gold or diamonds).
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scale9Sprite.h"
#include "level/BaseSongSelectItem.h"

class LikeButton;
class MultiLangLabelTTF;
class MySprite;
class StarCrownView;

class SongSelectItem : public BaseSongSelectItem {
  public:
    // (cell, record, 1 from the video / play button, 0 from the gold / diamond button)
    using TypedCallback = std::function<void(tf::Ref*, SongRecordModel*, int)>;
    static constexpr float kButtonWidth = 178.0f;
    static constexpr float kButtonHeight = 50.0f;

    // A cell of size for the record; without a record nothing is built. Null when init fails.
    static SongSelectItem* create(SongRecordModel* record, const tf::Size& size, int itemType);
    ~SongSelectItem() override;
    using tf::Sprite::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setSongListenCallbackWithType(const TypedCallback& callback) { m_typedCallback = callback; }
    // The first and second buttons: the typed callback with 1 / 0 when set, else the select callback.
    void onClickVideoBtn(tf::Ref* sender);
    void onClickNotVideoBtn(tf::Ref* sender);
    // The second button's own report (the plain select callback).
    void onUnlockClick(tf::Ref* sender) { onStartClick(sender); }
    // As if the first button had been tapped (the song-list tutorial).
    void startPlay() { onClickVideoBtn(this); }
    // The first button's position in the cell and its size (the tutorial's spotlight).
    tf::Vec2 getPlayBtnPos() const;
    tf::Size getPlayBtnSize() const;
    void updateRecord(SongRecordModel* record, int itemType) override;
    // The difficulty picture at the cover's lower right with its text (anchored lower right) on it; the old
    // picture, when given, is removed. Gives the new picture.
    static tf::Sprite* placeHardBadge(tf::Node* cell, const SongRecordModel* record, const tf::Sprite* cover,
                                      tf::Sprite* old, tf::Label* text);

    // The parts, for the owner's tutorial and for tests.
    MySprite* getFirstButton() const { return m_firstBtn; }
    MySprite* getSecondButton() const { return m_secondBtn; }
    MySprite* getListenButton() const { return m_listenBtn; }
    LikeButton* getLikeButton() const { return m_likeBtn; }
    StarCrownView* getStarView() const { return m_starView; }
    tf::Sprite* getCover() const { return m_cover; }
    tf::Label* getTitleLabel() const { return m_title; }
    tf::Label* getBestScoreLabel() const { return m_bestScore; }
    tf::Label* getPriceLabel() const { return m_price; }
    tf::Label* getLevelRequireLabel() const { return m_levelRequire; }
    tf::Label* getPlayText() const;
    tf::Label* getFreeText() const { return m_freeText; }
    tf::Label* getHardText() const { return m_hardText; }
    tf::Sprite* getHardPicture() const { return m_hardPicture; }
    tf::Sprite* getVideoIcon() const { return m_videoIcon; }
    tf::Sprite* getGoldIcon() const { return m_goldIcon; }
    tf::Sprite* getDiamondIcon() const { return m_diamondIcon; }
    tf::Sprite* getNoticeDot() const { return m_noticeDot; }
    tf::Sprite* getDiscountBadge() const { return m_discountBadge; }
    tf::Sprite* getNewTag() const { return m_newTag; }
    tf::LabelAtlas* getIndexLabel() const { return m_index; }

  protected:
    SongSelectItem() = default;
    void initView();
    // The buttons, icons and texts for the record's unlock state.
    void initButtonView();
    void refreshTexts();
    void refreshCover();
    bool isPlayable() const;
    void onLanguageChanged(tf::Ref*);
    // Scales the video button's word into the room the video icon leaves it.
    void fitFreeText();
    void onListenChanged(tf::Ref*);
    MySprite* makeButton(void (SongSelectItem::*handler)(tf::Ref*));
    void showButtonFrame(MySprite* button, const char* frame);

    TypedCallback m_typedCallback;
    tf::Scale9Sprite* m_bg = nullptr;
    tf::Sprite* m_cover = nullptr;
    tf::Sprite* m_hardPicture = nullptr;
    tf::Label* m_hardText = nullptr;
    tf::LabelAtlas* m_index = nullptr;
    tf::Sprite* m_newTag = nullptr;
    tf::Label* m_title = nullptr;
    LikeButton* m_likeBtn = nullptr;
    tf::Label* m_bestScore = nullptr;
    MySprite* m_firstBtn = nullptr;
    MySprite* m_secondBtn = nullptr;
    StarCrownView* m_starView = nullptr;
    MySprite* m_listenBtn = nullptr;
    MultiLangLabelTTF* m_playText = nullptr;
    tf::Sprite* m_diamondIcon = nullptr;
    tf::Sprite* m_goldIcon = nullptr;
    tf::Label* m_price = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    tf::Label* m_freeText = nullptr;
    tf::Sprite* m_noticeDot = nullptr;
    tf::Label* m_levelRequire = nullptr;
    tf::Sprite* m_discountBadge = nullptr;
};
