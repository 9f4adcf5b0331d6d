// The computer opponents of a battle: the list read once from "data/player_list.json", and the pick that
// gives the chosen opponent fresh battle statistics and the score at which it stops playing.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"

class AIPlayer : public tf::Ref {
  public:
    static AIPlayer* create(const std::string& nickName, const std::string& avatar);
    ~AIPlayer() override = default;

    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    // A picture name (sprite frame or file) shown as the opponent's round avatar.
    virtual const std::string& getAvatar() const { return m_avatar; }
    virtual void setAvatar(const std::string& avatar) { m_avatar = avatar; }
    virtual int getBattleTotalTimes() const { return m_battleTotalTimes; }
    virtual void setBattleTotalTimes(int times) { m_battleTotalTimes = times; }
    virtual int getBattleWinTimes() const { return m_battleWinTimes; }
    virtual void setBattleWinTimes(int times) { m_battleWinTimes = times; }
    // The score at which the opponent stops playing.
    virtual int getDestScore() const { return m_destScore; }
    virtual void setDestScore(int score) { m_destScore = score; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }

  private:
    AIPlayer() = default;
    std::string m_nickName;
    std::string m_avatar;
    int m_battleTotalTimes = 0;
    int m_battleWinTimes = 0;
    int m_destScore = 0;
    int m_level = 0;
};

class AIManager {
  public:
    static constexpr int kMaxPlayers = 500;
    static constexpr const char* kPlayerList = "data/player_list.json";
    // The destination-score bands: band k runs from kScoreBands[k] (included) to kScoreBands[k + 1].
    static constexpr unsigned kBandCount = 10;
    static constexpr std::array<int, kBandCount + 1> kScoreBands{31,  45,  61,  86,  92, 123,
                                                                 158, 181, 224, 387, 609};
    static constexpr int kBattleTotalTimes = 1000;
    static constexpr int kLowestWinTimes = 300;
    static constexpr unsigned kWinTimesSpread = 400;

    // The list, read on the first call and kept for the process.
    static AIManager* getInstance();
    // Drops the list (tests), so the next getInstance reads the file again.
    static void destroyInstance();

    // Reads the list from the assets; a missing or malformed file leaves it empty, an element without a
    // text "name" and "avatar" is skipped with a log line, and so is one named as the player is. At most
    // kMaxPlayers are kept.
    void loadPlayers(const std::string& path);

    // Picks an opponent from the engine's shared random source (slot, win times, band, score in that
    // order), sets its statistics and target score and makes it the current one. Null when the list is
    // empty.
    AIPlayer* nextAIPlayer();

    AIPlayer* getCurrentAIPlayer() const { return m_current; }
    void setCurrentAIPlayer(AIPlayer* player);
    int getPlayerCount() const { return m_playerCount; }
    // Limits the picks to the first `count` opponents, held within the filled slots (a count past them
    // would pick an empty slot); 0 or less leaves no opponent to pick.
    void setPlayerCount(int count);
    // The opponent in a slot, null outside the filled slots.
    AIPlayer* getPlayer(int slot) const;

  private:
    AIManager() = default;
    ~AIManager();
    void clear();

    static AIManager* s_instance;
    std::array<AIPlayer*, kMaxPlayers> m_players{};
    int m_playerCount = 0;
    AIPlayer* m_current = nullptr;
};
