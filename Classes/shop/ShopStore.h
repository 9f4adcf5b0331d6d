// Tab 0 of the home scene, the shop: one scrolling column of bands (the day's goods with the song of the
// day, three skin offers, diamonds for a video, gold for diamonds), a countdown to local midnight that
// renews the day's offers, and the shared ways of paying and of showing a reward. The page keeps no state
// of its own: the day, its draws and what was taken are in the player data, so a rebuild the same day shows
// the same offers. The decisions live in shop/ShopRules.h; this class builds and wires the nodes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "shop/ShopRules.h"

namespace tf {
class Label;
class ScrollView;
class Armature;
enum class MovementEventType;
}  // namespace tf
class MySprite;
class SongRecordModel;

class ShopStore : public tf::Layer {
  public:
    // Bands from the top: distance from one anchor to the next, and where the header hangs below its anchor.
    static constexpr float kDailyBand = 585.0f;
    static constexpr float kSkinBand = 655.0f;
    static constexpr float kDiamondBand = 945.0f;
    static constexpr float kGoldBand = 670.0f;
    static constexpr float kBottomMargin = 120.0f;
    static constexpr float kDailyAnchorRise = 43.0f;
    static constexpr int kArabic = 12;
    static constexpr int kDialogZ = 101;
    static constexpr int kCollectZ = 99;

    ShopStore() = default;
    ~ShopStore() override;
    // The layer's own set-up, the background and its three particle effects; false when the layer fails.
    bool init() override;
    // Registers the scroll view's touch listener anew.
    void onEnter() override;
    // Drops the video flow's callbacks (a pending video good is then given up) and the one-shot timers.
    void onExit() override;
    // Builds the scrolling column once; the home scene calls it the first time tab 0 is shown.
    virtual void initView();
    // Restarts the one-second countdown (ticking at once) when it was running before the tab was left.
    virtual void initSchedule();
    // Stops the countdown when the tab is left; initSchedule starts it again.
    virtual void initUnschedule();
    // After a language change (or always, with force) remakes the song title and lays the countdown
    // strips out again (right to left in Arabic); stores the language shown.
    virtual void updateView(bool force);
    // Scrolls (0.25 s) to the section header of that name ("diamondTop", "goldTop"); no such name: nothing.
    virtual void setContentOffsetForTemplate(const std::string& name);
    void setTemplatePos() {}
    void onkeyBack() {}
    // Removes the skin band once: the column shrinks by its height and the bands above it close the gap.
    void setDeleteSkin(float dt = 0.0f);

    // ---- shared operations -------------------------------------------------------------------------------
    // Pays price in "gold" or "diamond" and posts "gold_up" / "diamond_up" with -price; true when paid. A
    // short balance opens the exchange dialog of that currency; a negative price or another kind is
    // refused (false, logged).
    bool userCrrency(const std::string& kind, int price);
    // Shows a collected "gold", "diamond" or "exp" reward with the collect dialog. Gold and diamonds are
    // credited here at once (the dialog only shows them), experience by the dialog's landing.
    void playCollectAni(const std::string& kind, int amount);
    // Credits "gold" / "diamond" at once and posts the change; "exp" adds the experience (each level it
    // reaches paid once), posts "level_up" and, when the level rose, opens the level-up dialog "level";
    // anything else does nothing.
    void addRewardNum(const std::string& kind, int amount);
    // The bought look of an offer button: hidden and disabled, "have_to_buy" in its place.
    void onHaveToBuy(MySprite* button);
    // An icon with a label to its right, centred together on parent; gives the icon.
    tf::Sprite* addIconStr(tf::Node* parent, const std::string& icon, const std::string& text,
                           const tf::Color3B& colour, bool shadow, float fontSize, float yOffset);
    void addIconProjection(tf::Sprite* icon);
    // The song title clipped to 180 wide at card's centre + (0, 93); wider titles scroll to and fro.
    void addClip(const std::string& title, const std::string& stencil, tf::Node* card);
    static tf::Color3B createColor3B_hexStr(const std::string& text);
    // The invisible touch mask "banLayer" while a video plays.
    void onShowReardedAdBg();
    void delShowReardedAdBg(float dt = 0.0f);
    // Day change test: true when a later local day has begun; sets the next refresh to the coming local
    // midnight and stores today.
    bool getRefresh();
    // The countdown tick: writes the time left, and at midnight renews the day's goods and skins (after a
    // video good still playing has been granted).
    void checkLoginReward(float dt);

    // ---- daily goods and song offers -------------------------------------------------------------------
    void addDailyPreferential(tf::Node* anchor);
    // Reads the stored taken flags into the page; a missing or unreadable part leaves its flag as it is.
    void getDailyRewardArray();
    // Stores the page's three taken flags.
    void setDailyRewardArray();
    // Tells the player data whether today's free good is still there (the shop tab's dot).
    void getFreeGoods();
    // The song draw: the record position of a locked gold or diamond song with a price, uniform over the
    // first shop::kMaxSongCandidates of them; -1 when there is none.
    int getCurSongNum();
    void onDailyReward(tf::Ref* sender);
    void onDelayRewardUpdate(float dt);
    void onPlaySong(tf::Ref* sender);
    // The unlock dialog's confirm: pays, unlocks or runs a video for the song, and starts it.
    void unlockSong(SongRecordModel* record);
    void startSongPlay(int songId);
    void onSongItemSelect(tf::Ref* sender, SongRecordModel* record);

    // ---- skins, diamonds, gold ---------------------------------------------------------------------------
    void addSkinTop(tf::Node* anchor);
    void onSkin(tf::Ref* sender);
    // The purchase animation's movement events: at a completion (a loop completion stops it first) the
    // armature goes, and the dim mask fades out 0.25 s later and goes with the touch mask.
    void armatureCallbackSkin(tf::Armature* armature, tf::MovementEventType event,
                              const std::string& movement);
    void addDiamondTop(tf::Node* anchor);
    void onDiamond(tf::Ref* sender);
    void addGoldTop(tf::Node* anchor);
    void onGold(tf::Ref* sender);

    // ---- what tests and the home scene read ------------------------------------------------------------
    bool getIsViewBuilt() const { return m_viewBuilt; }
    bool isSkinRemoved() const { return m_skinRemoved; }
    bool isCountdownRunning() const { return m_countdownRunning; }
    float getContentHeight() const { return m_contentHeight; }
    std::int64_t getNextRefresh() const { return m_nextRefresh; }
    const shop::TakenFlags& getTakenFlags() const { return m_taken; }
    const std::array<int, shop::kSkinSlots>& getSkinSlots() const { return m_skinSlots; }
    tf::Node* getDailyHeader() const { return m_dailyHeader; }
    tf::Node* getSkinHeader() const { return m_skinHeader; }
    tf::Node* getContainer() const { return m_container; }
    tf::ScrollView* getScrollView() const { return m_scrollView; }
    tf::Label* getDailyCountdown() const { return m_dailyCountdown; }
    tf::Label* getSkinCountdown() const { return m_skinCountdown; }
    bool isVideoGoodPending() const { return m_videoGoodPending; }

  protected:
    // Header of a band, hanging `below` under its anchor, in the container with the next tag.
    tf::Sprite* addHeader(tf::Node* anchor, float below, const std::string& name, const std::string& key);
    tf::Sprite* addAnchor(float y);
    // The three daily cards and the countdown strip; draws the day when a new one began.
    void addAddDailyPreferentialChild();
    void addDailyCard(int index, const std::string& frame, tf::Node* header);
    void addSongCard(tf::Node* card, SongRecordModel* record, int unlockType, int price, bool taken);
    void addGoodButton(tf::Node* card, int index, const std::string& kind, int amount, bool taken);
    // The countdown strip of a band; gives the countdown label.
    tf::Label* addCountdownStrip(tf::Node* header, float y, float iconX, tf::Label** goodsTime);
    void layoutCountdown(tf::Label* countdown);
    void setThemeCount();
    void addSkinTopChild();
    void showSkinArmature(const std::string& movement);
    void removeSkinMasks(float dt = 0.0f);
    // The rewarded-video pattern of the shop's item offers.
    void runItemVideo(const std::string& item, const std::string& scene, void (ShopStore::*viewed)(),
                      void (ShopStore::*cancelled)() = nullptr);
    // The offer button of a card (not the song card's disc).
    MySprite* cardButton(tf::Node* card) const;
    void onDailyVideoViewed();
    void onDailyVideoCancelled();
    void onDiamondVideoViewed();
    void runSongVideo(SongRecordModel* record, const std::string& scene);
    void onSongVideoViewed(int unlockType);
    void startCountdown();
    void stopCountdown();

    bool m_viewBuilt = false;
    tf::ScrollView* m_scrollView = nullptr;
    tf::Node* m_container = nullptr;
    float m_contentHeight = 0.0f;
    float m_viewHeight = 0.0f;
    int m_tagCounter = 0;
    bool m_skinRemoved = false;
    tf::Sprite* m_dailyHeader = nullptr;
    tf::Sprite* m_skinHeader = nullptr;
    MySprite* m_disc = nullptr;  // child of the song card; cleared with the cards
    shop::TakenFlags m_taken;
    // The daily video good waiting for its video: granted for the day it was offered.
    bool m_videoGoodPending = false;
    int m_pendingAmount = 0;
    std::string m_pendingKind;
    tf::RefPtr<MySprite> m_pendingButton;
    int m_pendingDiamonds = 0;
    int m_pendingSongId = 0;
    tf::Label* m_dailyCountdown = nullptr;
    tf::Label* m_skinCountdown = nullptr;
    bool m_countdownRunning = false;
    bool m_countdownScheduled = false;
    std::int64_t m_nextRefresh = 0;
    bool m_dayChanged = false;
    std::array<int, shop::kSkinSlots> m_skinSlots{{-1, -1, -1}};
    std::string m_songTitle;
};
