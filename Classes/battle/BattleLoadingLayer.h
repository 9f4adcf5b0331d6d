// The overlay shown while a battle opponent is found: the player's avatar and name, the searching rings
// and orbit where the opponent will appear, then the opponent. The multiplayer service never reports an
// opponent, so once the countdown has run out the overlay takes a computer opponent, shows it for 3 s,
// picks a song and opens the battle.
#pragma once

#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class MySprite;
class MultiplayerMessage;
class RoundImageView;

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

    // What a live multiplayer service would report; nothing registers them while the service is inert.
    // Connected: the service is asked to start a battle 0.5 s later (onBattleDelayStart), the tick stops,
    // the countdown goes back to 8 and the battle leaderboard is synced. Not connected: the tick stops
    // and one tick with the countdown at 0 runs 0.5 s later, so the computer opponent comes.
    void onGameServiceConnected(bool connected);
    void onBattleDelayStart(float dt);
    // Ignored once an opponent is chosen. Success: the countdown goes back to 8 and the cancel button
    // shows 0.5 s later; failure: the "battle_start_fail" alert, and the overlay leaves 0.5 s later.
    void onRoomCreationFinished(bool success);
    void onDelayRoomCreationSuccess(float dt);
    void onDelayRoomCreationFailed(float dt);
    // Ignored once an opponent is chosen or found. Marks found, restarts the countdown and disables
    // cancel; 0.5 s later the service's opponent (name and avatar address) is shown.
    void onOpponentJoined(const std::string& name, const std::string& avatar);
    void onDelayOpponentJoined(float dt);
    // Only while found and not chosen: back to searching, cancel enabled; the view follows 0.5 s later.
    void onOpponentLeft();
    void onDelayOpponentLeft(float dt);
    // Ignored once chosen. Marks chosen and keeps the song number, wrapped into the catalogue, as the
    // battle song; 0.5 s later that song is loaded and the battle (not against the computer) opens.
    void onBattleStart(int songNumber);
    void onDelayBattleStart(float dt);
    // Messages before the battle are not read.
    void onGameMessageReceived(MultiplayerMessage* message);
    // Stops the countdown and a pending battle start as leaving does; the overlay stays where it is.
    void exit();
    // Turns the loading spinner by -45 degrees a call; nothing while there is none (none is made).
    void onStartLoadingAni(float dt);

    bool isOpponentChosen() const { return m_chosen; }
    bool isOpponentFound() const { return m_found; }
    float getCountdown() const { return m_countdown; }
    tf::Label* getStatusLabel() const { return m_status; }
    tf::Sprite* getFindingBg() const { return m_findingBg; }
    MySprite* getCancelButton() const { return m_cancel; }
    // The opponent's round picture, null while none is shown.
    RoundImageView* getOpponentAvatar() const { return m_opponentAvatar; }

  protected:
    BattleLoadingLayer() = default;

  private:
    void buildView();
    void stopTimers();
    void showOpponent();
    // The opponent on the card: its name in the status text, its round avatar (picture, else downloaded from
    // address) in place of the searching picture, the cancel button in its disabled look.
    void showOpponentCard(const std::string& name, const std::string& picture, const std::string& address);
    // Loads the song at place, leaves (pops the result screen or removes the overlay) and pushes the
    // battle scene, against the computer or not.
    void openBattle(int place, bool withAI);

    float m_countdown = kCountdownSeconds;
    bool m_chosen = false;
    bool m_found = false;
    tf::Label* m_playerName = nullptr;
    tf::Label* m_status = nullptr;
    tf::Sprite* m_findingBg = nullptr;
    tf::Sprite* m_opponentFrame = nullptr;
    MySprite* m_cancel = nullptr;
    RoundImageView* m_opponentAvatar = nullptr;
    tf::Node* m_loadingSpinner = nullptr;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};
