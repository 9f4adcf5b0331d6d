// The song preview with its play or unlock button: the song plays in listen mode, two arrows step through
// the neighbouring songs, and the button shows what playing takes (nothing, a price, a video or a level).
// The dialog checks what it can and opens the purchase dialog when currency is short; the unlock, payment or
// video itself is the owner's confirm callback.
#pragma once

#include "data/SongRecordModel.h"
#include "engine/nodes/Label.h"
#include "frame/BaseDialog.h"

// What the confirm button shows.
enum class UnlockButtonView { PLAY, VIDEO, GOLD_PRICE, DIAMOND_PRICE, LEVEL_REQUIREMENT };
// What a tap on it does.
enum class UnlockConfirm { CALLBACK_AND_CLOSE, CALLBACK_AND_STAY, NOTHING, PURCHASE_GOLD, PURCHASE_DIAMOND };

// The price: the unlock value, or the day's discount price for the day's discount song.
int unlockSongPrice(const SongRecordModel& record, int discountSongId, int discountValue);
// The button for a song, in the result screen's mode or not.
UnlockButtonView unlockButtonView(const SongRecordModel& record, bool needHide);
// The tap's outcome for a song at that price with the player's level and balances.
UnlockConfirm unlockConfirmOutcome(const SongRecordModel& record, bool needHide, int price, int level,
                                   int gold, int diamonds, bool hasCallback);

class UnlockSongDialog : public BaseDialog {
  public:
    static constexpr const char* kName = "unlock";
    static constexpr int kZOrder = 101;

    // Null when init fails, else the autoreleased dialog showing that song (none: only the panel).
    static UnlockSongDialog* create(SongRecordModel* record);
    ~UnlockSongDialog() override;

    bool init() override;
    // The base's view, this view, the preview and the banner ad.
    void onEnter() override;
    // Banner off, preview stopped, timers removed.
    void onExit() override;
    void onConfirmClick(tf::Ref* sender) override;

    virtual SongRecordModel* getRecord() const { return m_record.get(); }
    virtual void setRecord(SongRecordModel* record);

    // The result screen's mode; call before the dialog enters the scene.
    void setNeedHide() { m_needHide = true; }
    bool getNeedHide() const { return m_needHide; }
    void hideCtrBtns();
    void onLastCallback(tf::Ref* sender);
    void onNextCallback(tf::Ref* sender);

    UnlockButtonView getButtonView() const { return m_view; }
    MySprite* getConfirmButton() const { return m_button; }
    MySprite* getLastArrow() const { return m_last; }
    MySprite* getNextArrow() const { return m_next; }
    int getPrice() const;

  protected:
    UnlockSongDialog();
    void buildView();
    void updateButtonView();
    void layoutPair(tf::Node* icon, tf::Node* text, float gap, float shift);
    void reset();
    void step(bool forward);
    void openPurchase(int type);

    tf::RefPtr<SongRecordModel> m_record;
    bool m_needHide = false;
    UnlockButtonView m_view = UnlockButtonView::PLAY;
    tf::Label* m_title = nullptr;
    tf::Label* m_price = nullptr;
    tf::Label* m_playText = nullptr;
    tf::Label* m_levelText = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    tf::Sprite* m_diamondIcon = nullptr;
    tf::Sprite* m_goldIcon = nullptr;
    MySprite* m_button = nullptr;
    MySprite* m_last = nullptr;
    MySprite* m_next = nullptr;
};
