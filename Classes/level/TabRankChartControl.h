// The three-way switch at the top of the song list: level groups on the left, the buyable songs in the
// centre (music icon with a light sweep), liked songs on the right. Every completed tap is reported to the
// owner, also on the tab already shown; any tab can pulse a notification dot.
#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class MultiLangLabelTTF;

// The tab of the song list, also stored as the player's last tab.
enum SONG_RANK_TYPE {
    SONG_RANK_LEVEL = 0,
    SONG_RANK_FAVORITE = 1,
    SONG_RANK_SONGS = 2,
};

class TabRankChartControl : public tf::Node {
  public:
    // (sender, old tab, new tab)
    using SelectCallback = std::function<void(tf::Ref*, int, int)>;

    static TabRankChartControl* create(int rankType);
    ~TabRankChartControl() override;

    void setTabRankSelectCallback(const SelectCallback& callback) { m_callback = callback; }
    // Shows the tab as selected, without the callback.
    void updateRankType(int rankType);
    // Nothing when the tab is the one shown; else shows it and calls back (this, old, new).
    void changeRankType(int rankType);
    // Dots 0 left, 1 centre, 2 right; other indices are ignored. A shown dot pulses until hidden.
    void showNotify(int index, bool show);
    int getRankType() const { return m_rankType; }
    void setRankType(int rankType) { m_rankType = rankType; }

    void onEnter() override;
    void onExit() override;

    tf::Sprite* getHighlight(int i) const { return i >= 0 && i < 3 ? m_highlights[i] : nullptr; }
    tf::Sprite* getDot(int i) const { return i >= 0 && i < 4 ? m_dots[i] : nullptr; }
    tf::Sprite* getMusicIcon() const { return m_musicIcon; }
    tf::Sprite* getMusicIconSelected() const { return m_musicIconSel; }
    tf::Label* getLabel(int i) const;

  protected:
    TabRankChartControl() = default;
    bool initView();
    void layoutCentreGroup();
    void onLanguageChanged(tf::Ref*);
    bool onTouchBegan(tf::Touch* touch, tf::Event* event);
    void onTouchMoved(tf::Touch* touch, tf::Event* event);
    void onTouchEnded(tf::Touch* touch, tf::Event* event);
    // The third of the control a point (in its space) lies in, or -1 outside.
    int zoneOf(const tf::Vec2& p) const;

    int m_rankType = SONG_RANK_SONGS;
    SelectCallback m_callback;
    tf::Sprite* m_bg = nullptr;
    tf::Sprite* m_highlights[3] = {};  // left, centre, right
    tf::Sprite* m_musicIcon = nullptr;
    tf::Sprite* m_musicIconSel = nullptr;
    MultiLangLabelTTF* m_leftLabel = nullptr;
    MultiLangLabelTTF* m_rightLabel = nullptr;
    tf::Label* m_centreLabel = nullptr;
    tf::Sprite* m_dots[4] = {};  // left, centre, right, level-up
    // Held, so it stays valid for its removal even after the dispatcher has dropped it.
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    int m_pressedZone = -1;
    bool m_cancelled = false;
};

// The older two-way switch (default / liked halves); no screen makes it.
class TabRankControl : public tf::Sprite {
  public:
    using SelectCallback = std::function<void(tf::Ref*, int, int)>;

    static TabRankControl* create(int rankType, bool challenge);
    ~TabRankControl() override;
    void setTabRankSelectCallback(const SelectCallback& callback) { m_callback = callback; }
    void updateRankType(int rankType);
    int getRankType() const { return m_rankType; }
    bool getIsChallenge() const { return m_isChallenge; }
    void setIsChallenge(bool challenge) { m_isChallenge = challenge; }
    tf::Sprite* getHalf(int i) const { return i == 0 ? m_left : i == 1 ? m_right : nullptr; }
    void onEnter() override;
    void onExit() override;

  protected:
    TabRankControl() = default;
    bool initView();
    int zoneOf(const tf::Vec2& p) const;

    int m_rankType = 0;
    bool m_isChallenge = false;
    SelectCallback m_callback;
    tf::Sprite* m_left = nullptr;
    tf::Sprite* m_right = nullptr;
    // Held, so it stays valid for its removal even after the dispatcher has dropped it.
    tf::RefPtr<tf::EventListenerTouchOneByOne> m_listener;
    int m_pressedZone = -1;
    bool m_cancelled = false;
};
