// Tab 3 of the home scene, the profile and settings: a fixed panel with the gold and diamond counters and
// four play statistics, and under it a scrolling list of settings rows (info and version, privacy options
// where the ads bridge offers them, privacy policy, feedback mail, language, rating, the sound switch, a
// house ad when there is one, and the medals). The home scene builds it once and calls updatePersonInfo
// whenever the tab is shown.
#pragma once

#include <array>

#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"
#include "home/PersonLayout.h"

namespace tf {
class Label;
class ScrollView;
class Sprite;
}  // namespace tf
class AdsViewModel;
class SettingItem;
class Switcher;

class PersonLayer : public tf::Layer {
  public:
    // Reads whether privacy options are offered and starts observing "medal" and "notify_language".
    PersonLayer();
    ~PersonLayer() override;
    // The layer's own set-up, then the view; false only when the layer fails.
    bool init() override;
    // Re-registers the list's touch handling.
    void onEnter() override;
    // Drops the callbacks of a rewarded video still on its way.
    void onExit() override;

    // Rewrites the counters and statistics (the scheduler's delay is ignored), then the video row; the home
    // scene calls it whenever the tab is shown.
    virtual void updatePersonInfo(float delay);
    // The rewarded-video row: disabled and waiting while no ad is loaded, else offering its diamonds. A
    // hidden row stays disabled.
    void updateVideoAds();
    // Places the present rows (the scheduler's delay is ignored) and opens the list at its top.
    void updateScrollView(float delay);
    // The red dot on the medals row's icon while a medal waits to be collected.
    void onMedalNotified(tf::Ref* object);
    void onLanguageNotified(tf::Ref* object);
    // The page and every node below it take the opacity.
    void setOpacity(uint8_t opacity) override;

    void onAvatar(tf::Ref* sender);
    void onGDPRClick(tf::Ref* sender);
    void onPrivacyClick(tf::Ref* sender);
    void onFeedbackClick(tf::Ref* sender);
    void onLanguageSetClick(tf::Ref* sender);
    void onRatingClick(tf::Ref* sender);
    void onVoiceChanged(bool on);
    void onVideoClick(tf::Ref* sender);
    void onBannerClick(tf::Ref* sender);
    void onMedalClick(tf::Ref* sender);
    // The reward effect after a rewarded video (the delay is ignored).
    void doAniAfterVideo(float delay);

    // The row of a PersonRow, or null when it was not built.
    SettingItem* getRow(PersonRow row) const { return m_rows[static_cast<size_t>(row)]; }
    SettingItem* getVideoRow() const { return m_videoRow; }
    Switcher* getSoundSwitch() const { return m_soundSwitch; }
    tf::ScrollView* getScrollView() const { return m_scrollView; }
    tf::Node* getListContainer() const { return m_container; }
    tf::Node* getPanel() const { return m_panel; }
    float getListHeight() const { return m_listHeight; }
    tf::Label* getGoldLabel() const { return m_goldLabel; }
    tf::Label* getDiamondLabel() const { return m_diamondLabel; }
    // The four statistic values: best rate, most tiles, songs played, total tiles.
    tf::Label* getStatLabel(int index) const { return m_statLabels[static_cast<size_t>(index)]; }
    bool getPrivacyOptionsOffered() const { return m_privacyOptionsOffered; }

    // The privacy-policy page, a remote setting with this default.
    static constexpr const char* kPrivacyPolicyUrl = "https://tunefrost.example/privacy";

  protected:
    void initView();
    void initPanel();
    void initRows();
    SettingItem* makeRow(const char* icon, const char* titleKey, void (PersonLayer::*action)(tf::Ref*),
                         bool arrow = false, const tf::Color3B& arrowColor = tf::Color3B::WHITE);
    void addHouseAdRow();
    void writeStatistics();

    tf::ScrollView* m_scrollView = nullptr;
    tf::Node* m_container = nullptr;
    float m_cursor = 0.0f;
    tf::Node* m_panel = nullptr;
    float m_listHeight = 0.0f;
    tf::Label* m_goldLabel = nullptr;
    tf::Label* m_diamondLabel = nullptr;
    std::array<tf::Label*, 4> m_statLabels{};
    AdsViewModel* m_houseAd = nullptr;
    std::array<SettingItem*, PERSON_ROW_COUNT> m_rows{};
    SettingItem* m_videoRow = nullptr;
    Switcher* m_soundSwitch = nullptr;
    tf::EventListenerTouchOneByOne* m_panelListener = nullptr;
    bool m_privacyOptionsOffered = false;
};
