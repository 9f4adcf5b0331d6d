// The home page's song path, its current song and song task, and the lucky wheel's cool-downs.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

class SongHomePageManager : public tf::Ref {
  public:
    static constexpr int kMaxSongs = 300;

    static SongHomePageManager* getInstance();
    static void destroyInstance();
    ~SongHomePageManager() override = default;

    const std::vector<int>& getHomePageList() const { return m_homePageList; }
    int getCurrentSong() const { return m_currentSong; }
    void setCurrentSong(int id);
    int getUnlockLv() const { return m_unlockLv; }
    void setUnlockLv(int level);
    bool getUnlockSong() const { return m_unlockSong; }
    void setUnlockSong(bool flag);
    bool getTaskComplete() const { return m_taskComplete; }
    void setTaskComplete(bool flag);
    int getTaskGold() const { return m_taskGold; }
    void setTaskGold(int gold);
    int getTaskDiamond() const { return m_taskDiamond; }
    void setTaskDiamond(int diamonds);
    int getTaskSongId() const { return m_taskSongId; }
    // Draws a new task song among the songs of the levels reached.
    void setTaskSongId();
    void setNewTask();

    long long getTurnTableFreeTime() const;
    void updateTurnTabelFreeTime();
    bool canTurnTableFree() const;
    long long getTurnTableTaskTime() const;
    void updateTurnTabelTaskTime();
    bool canTurnTableTask() const;

  private:
    SongHomePageManager() = default;
    void load();

    std::vector<int> m_homePageList;
    bool m_unlockSong = true;
    int m_unlockLv = 1;
    std::vector<int> m_taskCandidates;
    int m_taskSongId = 0;
    int m_taskGold = 100;
    int m_taskDiamond = 1;
    int m_currentSong = 2;
    bool m_taskComplete = false;
};
