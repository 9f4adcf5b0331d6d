// The overlay shown while a battle opponent is found: the player's avatar and name, the searching rings
// and orbit where the opponent will appear, then the opponent. The multiplayer service never reports an
// opponent, so once the countdown has run out the overlay takes a computer opponent, shows it for 3 s,
// picks a song and opens the battle.
#pragma once

#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class MySprite;

// One tick of the matching countdown: true when the countdown was already at or below 0 as the tick came
// (the tick that takes the opponent); otherwise the countdown goes down by dt and the tick waits.
bool matchingTickActs(float& countdown, float dt);

class BattleLoadingLayer : public tf::Layer {
  public:
    static constexpr float kCountdownSeconds = 8.0f;
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kOpponentShownSeconds = 3.0f;
    static constexpr int kSongPlaces = 100;

    TF_CREATE_FUNC(BattleLoadingLayer)
    ~BattleLoadingLayer() override;
    bool init() override;
    // Swallows every touch, clears the service's callbacks, builds the view and starts the countdown.
    void onEnter() override;
    // Stops the countdown and a pending battle start, and clears the service's callbacks.
    void onExit() override;

    // The countdown tick, every 0.5 s.
    void startBattleWithAI(float dt);
    // Picks the song place, loads it and leaves for the battle.
    void onAIBattleStarted(float dt);
    // Starts one searching ring unless the opponent is found.
    void onRingAniStartCallback(tf::Node* sender);
    // Ignored once the opponent is found; otherwise stops everything and removes the overlay.
    void onCancelClicked(tf::Ref* sender);

    bool isOpponentChosen() const { return m_chosen; }
    bool isOpponentFound() const { return m_found; }
    float getCountdown() const { return m_countdown; }
    tf::Label* getStatusLabel() const { return m_status; }
    tf::Sprite* getFindingBg() const { return m_findingBg; }
    MySprite* getCancelButton() const { return m_cancel; }

  protected:
    BattleLoadingLayer() = default;

  private:
    void buildView();
    void stopTimers();
    void showOpponent();

    float m_countdown = kCountdownSeconds;
    bool m_chosen = false;
    bool m_found = false;
    tf::Label* m_playerName = nullptr;
    tf::Label* m_status = nullptr;
    tf::Sprite* m_findingBg = nullptr;
    tf::Sprite* m_opponentFrame = nullptr;
    MySprite* m_cancel = nullptr;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};
