// The battle card: title, turning cup with twinkling star lights, the player's leaderboard rank with its
// change arrow, the record strip (wins, points, win rate), the leaderboard button and the start button.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class MySprite;

class BattleItem : public tf::Layer {
  public:
    using StartCallback = std::function<void(tf::Ref* sender)>;
    // Shown over the running scene while the leaderboard is open; it goes after kRankDialogSeconds or when
    // the notification of the same name arrives (the game is back in front).
    static constexpr const char* kRankDialogName = "RankDialog";
    static constexpr int kRankDialogSeconds = 5;

    TF_CREATE_FUNC(BattleItem)
    ~BattleItem() override;
    // The layer, then the view; false only when the layer fails.
    bool init() override;
    // Rank, arrow, win rate, points and wins from the player's data and the leaderboard.
    void updateView();
    void setBattleStartCallback(StartCallback callback) { m_startCallback = std::move(callback); }
    // Runs the start callback with the card, if one is set.
    void onStartClicked(tf::Ref* sender);
    // Opens the battle leaderboard with the busy overlay over the running scene.
    void onRankClicked(tf::Ref* sender);
    // Removes the running scene's "RankDialog", if there is one.
    void onRankDialogRemoved(tf::Ref* payload);
    void onDelayStarAni(float dt);

    tf::LabelAtlas* getRankLabel() const { return m_rankLabel; }
    tf::Sprite* getRankArrow() const { return m_rankArrow; }
    tf::Label* getWinsLabel() const { return m_winsLabel; }
    tf::Label* getPointsLabel() const { return m_pointsLabel; }
    tf::Label* getWinRateLabel() const { return m_winRateLabel; }
    MySprite* getStartButton() const { return m_startButton; }
    MySprite* getRankButton() const { return m_rankButton; }

  protected:
    BattleItem();

  private:
    void buildView();
    void buildCup(float top);
    void buildRecordStrip();
    static void twinkle(tf::Sprite* light);

    StartCallback m_startCallback;
    tf::LabelAtlas* m_rankLabel = nullptr;
    tf::Label* m_rankCaption = nullptr;
    tf::Sprite* m_rankArrow = nullptr;
    tf::Label* m_winsLabel = nullptr;
    tf::Label* m_pointsLabel = nullptr;
    tf::Label* m_winRateLabel = nullptr;
    MySprite* m_startButton = nullptr;
    MySprite* m_rankButton = nullptr;
    tf::Sprite* m_secondLight = nullptr;
};
