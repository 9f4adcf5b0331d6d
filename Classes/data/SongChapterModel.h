// One chapter of a loaded song: its base beat and its periods.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "frame/Property.h"

class SongModel;
class SongPeriodModel;

class SongChapterModel : public tf::Ref {
  public:
    SongChapterModel() = default;
    // Releases the periods it owns.
    ~SongChapterModel() override;

    // Takes over the caller's reference of the period.
    void addPeriod(SongPeriodModel* period);
    SongPeriodModel* getPeriod(int index) const;
    const std::vector<SongPeriodModel*>& getPeriods() const { return m_periods; }

    TF_PROPERTY(int, ID, 0)
    TF_PROPERTY(int, BPM, 0)
    TF_PROPERTY(float, BaseBeats, 0.0f)
    TF_PROPERTY(int, PeriodLength, 0)
    TF_PROPERTY(int, CurPeriodIndex, 0)
    TF_PROPERTY(SongModel*, Song, nullptr)

  private:
    std::vector<SongPeriodModel*> m_periods;
};
