// Timers and per-frame updates for reference-counted targets (nodes and plain objects alike).
#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace tf {

using SchedulerFunc = std::function<void(float)>;

// Builds the key a member-function callback is known by, so it can be rescheduled and unscheduled.
template <typename T>
std::string schedulerKeyFor(void (T::*selector)(float)) {
    char bytes[sizeof(selector)];
    std::memcpy(bytes, &selector, sizeof(selector));
    return std::string("#sel:") + std::string(bytes, sizeof(selector));
}

// Timing rules: a timer's first call comes one interval after it is scheduled (or after its delay when
// one is given); "repeat n" means n + 1 calls; time accumulates across frames and a timer fires once for
// each whole interval that has passed, each call receiving the interval as its dt; an interval of 0 means
// every frame with the frame's dt. Anything scheduled during a frame first receives time in the next one.
class Scheduler {
  public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    // Per-frame update priorities run in ascending order; timers run after all updates.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();

    // Schedules (or, when target already has key, updates interval, repeat and delay of) a timer.
    void schedule(const SchedulerFunc& callback, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, Ref* target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    template <typename T, typename U>
    void schedule(void (T::*selector)(float), U* target, float interval, unsigned int repeat, float delay,
                  bool paused) {
        T* obj = target;
        schedule([obj, selector](float dt) { (obj->*selector)(dt); }, target, interval, repeat, delay, paused,
                 schedulerKeyFor(selector));
    }
    template <typename T, typename U>
    void schedule(void (T::*selector)(float), U* target, float interval, bool paused) {
        schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
    }

    void unschedule(const std::string& key, Ref* target);
    template <typename T>
    void unschedule(void (T::*selector)(float), Ref* target) {
        unschedule(schedulerKeyFor(selector), target);
    }
    bool isScheduled(const std::string& key, const Ref* target) const;
    template <typename T>
    bool isScheduled(void (T::*selector)(float), const Ref* target) const {
        return isScheduled(schedulerKeyFor(selector), target);
    }

    // One per-frame update per target (called with the frame's dt); rescheduling changes its priority.
    void scheduleUpdate(const SchedulerFunc& callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // Drops every timer and the update of target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Slows or speeds time for everything this scheduler runs (1 = real time).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Marks the start of a frame, so that what is scheduled from now on waits for the next frame.
    void beginFrame();
    // Advances every update and timer by dt seconds.
    void update(float dt);

    size_t getTimerCount() const;

  private:
    struct TargetRecord {
        Ref* target = nullptr;
        bool paused = false;
        int users = 0;
    };
    struct Timer {
        std::shared_ptr<TargetRecord> record;
        std::string key;
        SchedulerFunc callback;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned int repeat = REPEAT_FOREVER;
        unsigned int timesCalled = 0;
        bool delayDone = false;
        bool removed = false;
        unsigned long long birthFrame = 0;
    };
    struct Update {
        std::shared_ptr<TargetRecord> record;
        SchedulerFunc callback;
        int priority = 0;
        bool removed = false;
        unsigned long long birthFrame = 0;
        unsigned long long order = 0;
    };

    std::shared_ptr<TargetRecord> recordFor(Ref* target, bool paused);
    void dropRecordUse(const std::shared_ptr<TargetRecord>& record);
    void runTimer(const std::shared_ptr<Timer>& timer, double dt);
    void compact();

    std::unordered_map<const Ref*, std::shared_ptr<TargetRecord>> m_records;
    std::vector<std::shared_ptr<Timer>> m_timers;
    // (target, key) -> live timer
    std::unordered_map<const Ref*, std::unordered_map<std::string, std::shared_ptr<Timer>>> m_timerIndex;
    std::vector<std::shared_ptr<Update>> m_updates;  // sorted by (priority, order)
    std::unordered_map<const Ref*, std::shared_ptr<Update>> m_updateIndex;
    unsigned long long m_frame = 0;
    unsigned long long m_updateOrder = 0;
    bool m_frameBegun = false;
    bool m_updating = false;
    bool m_needsCompact = false;
    float m_timeScale = 1.0f;
};

}  // namespace tf
