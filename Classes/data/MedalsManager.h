// The medals: their table, earned and collected state, and the order the medal screens show.
#pragma once

#include "data/MedalModel.h"

class MedalsManager : public tf::Ref {
  public:
    static constexpr int kMaxMedals = 9;

    static MedalsManager* getInstance();
    static void destroyInstance();
    ~MedalsManager() override;

    virtual int getMedalsCount() const { return m_medalsCount; }
    virtual void setMedalsCount(int count) { m_medalsCount = count; }

    MedalModel* const* getMedals() const { return m_medals; }
    MedalModel* getMedal(int id) const;
    bool setEnable(int id, bool flag);
    bool setRecieved(int id, bool flag);
    void saveRecord(MedalModel* medal);
    // Earned medals first, each group keeping its order.
    void sortByEnable();
    // Moves the medal at from to the earlier place to.
    void moveAndSort(int from, int to);
    bool hasMedalToRecieve() const;

  private:
    MedalsManager() = default;
    void init();
    static MedalsManager* _instance;
    int m_medalsCount = 0;
    MedalModel* m_medals[kMaxMedals] = {};
};
