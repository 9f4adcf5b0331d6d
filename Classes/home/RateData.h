// Whether the player has rated the game and how often each kind of rate prompt was dismissed, kept in
// "rate_done" and "rate_ignore_times_2"; it decides per occasion whether a prompt may still show.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"

// The occasion of a rate prompt.
enum RateUsDialogType : int32_t {
    RATE_TYPE_GAME_OVER = 0,
    RATE_TYPE_LEVEL_REWARD = 1,
    RATE_TYPE_SIGN_IN = 2,
};

using RateIgnoreTimes = std::array<int, 3>;
// "rate_ignore_times_2" read: up to three comma-separated parts, each its leading decimal integer; empty and
// missing parts are 0.
RateIgnoreTimes parseRateIgnoreTimes(const std::string& text);
// The three counts as "%d,%d,%d".
std::string formatRateIgnoreTimes(const RateIgnoreTimes& counts);
// Dismissals each occasion allows before its prompt stops: 2, 1, 1; 0 for any other value.
int rateIgnoreLimit(int type);

class RateData : public tf::Ref {
  public:
    // The process-wide record, read from the store on first use.
    static RateData* getInstance();
    // Drops it, so the next use reads the store again (tests and restarts).
    static void destroyInstance();
    ~RateData() override = default;

    virtual bool getIsRateDone() const { return m_isRateDone; }
    // Also stores "rate_done" at once.
    virtual void setIsRateDone(bool done);
    // One more dismissal of that occasion, stored at once; a value outside 0-2 is logged and ignored.
    void ignore(int type);
    // That occasion's dismissals; 0 for a value outside 0-2.
    int getIgnoreTimes(int type) const;
    // Some prompt was dismissed at least once.
    bool isIgnore() const;
    // Not rated, and that occasion's dismissals below its limit.
    bool shouldShow(int type) const;

  private:
    RateData();
    static RateData* s_instance;
    bool m_isRateDone = false;
    RateIgnoreTimes m_ignoreTimes{};
};
