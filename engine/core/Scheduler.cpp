// Scheduler: catch-up timers and prioritised per-frame updates, safe against changes made by callbacks.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tf {
namespace {
// Accumulated float frame times drift by a few ulps; a timer due within this margin fires now.
constexpr double kTimeEpsilon = 1e-6;
// A timer can never fire more often than this in one frame, so a tiny interval cannot hang the frame.
constexpr int kMaxCallsPerFrame = 10000;
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

std::shared_ptr<Scheduler::TargetRecord> Scheduler::recordFor(Ref* target, bool paused) {
    auto it = m_records.find(target);
    if (it != m_records.end()) return it->second;
    auto record = std::make_shared<TargetRecord>();
    record->target = target;
    record->paused = paused;
    m_records[target] = record;
    return record;
}

void Scheduler::dropRecordUse(const std::shared_ptr<TargetRecord>& record) {
    if (--record->users > 0 || record->paused) return;
    auto it = m_records.find(record->target);
    if (it != m_records.end() && it->second == record) m_records.erase(it);
}

void Scheduler::schedule(const SchedulerFunc& callback, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !callback) {
        TF_LOGW("Scheduler: schedule of \"%s\" without a target or callback ignored", key.c_str());
        return;
    }
    auto& byKey = m_timerIndex[target];
    auto found = byKey.find(key);
    if (found != byKey.end()) {
        // Rescheduling keeps the running timer and its accumulated time; only its settings change.
        Timer& t = *found->second;
        t.interval = interval > 0.0f ? interval : 0.0;
        t.repeat = repeat;
        t.delay = delay > 0.0f ? delay : 0.0;
        t.callback = callback;
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->record = recordFor(target, paused);
    timer->record->users++;
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval > 0.0f ? interval : 0.0;
    timer->delay = delay > 0.0f ? delay : 0.0;
    timer->delayDone = timer->delay <= 0.0;
    timer->repeat = repeat;
    timer->birthFrame = m_frame;
    byKey[key] = timer;
    m_timers.push_back(timer);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    auto it = m_timerIndex.find(target);
    if (it == m_timerIndex.end()) return;
    auto found = it->second.find(key);
    if (found == it->second.end()) return;
    std::shared_ptr<Timer> timer = found->second;
    it->second.erase(found);
    if (it->second.empty()) m_timerIndex.erase(it);
    timer->removed = true;
    timer->callback = nullptr;
    m_needsCompact = true;
    dropRecordUse(timer->record);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    auto it = m_timerIndex.find(target);
    return it != m_timerIndex.end() && it->second.count(key) > 0;
}

void Scheduler::scheduleUpdate(const SchedulerFunc& callback, Ref* target, int priority, bool paused) {
    if (!target || !callback) return;
    auto found = m_updateIndex.find(target);
    if (found != m_updateIndex.end()) {
        if (found->second->priority == priority) {
            found->second->callback = callback;
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry = std::make_shared<Update>();
    entry->record = recordFor(target, paused);
    entry->record->users++;
    entry->callback = callback;
    entry->priority = priority;
    entry->birthFrame = m_frame;
    entry->order = ++m_updateOrder;
    m_updateIndex[target] = entry;
    // Sorted insert after every entry of the same priority keeps scheduling order among equals.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                [](const std::shared_ptr<Update>& a, const std::shared_ptr<Update>& b) {
                                    return a->priority < b->priority;
                                });
    m_updates.insert(pos, entry);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto found = m_updateIndex.find(target);
    if (found == m_updateIndex.end()) return;
    std::shared_ptr<Update> entry = found->second;
    m_updateIndex.erase(found);
    entry->removed = true;
    entry->callback = nullptr;
    m_needsCompact = true;
    dropRecordUse(entry->record);
}

bool Scheduler::isUpdateScheduled(const Ref* target) const { return m_updateIndex.count(target) > 0; }

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = m_timerIndex.find(target);
    if (it != m_timerIndex.end()) {
        std::vector<std::string> keys;
        for (auto& kv : it->second) keys.push_back(kv.first);
        for (auto& k : keys) unschedule(k, target);
    }
    unscheduleUpdate(target);
    m_records.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) {
        t->removed = true;
        t->callback = nullptr;
    }
    for (auto& u : m_updates) {
        u->removed = true;
        u->callback = nullptr;
    }
    m_timerIndex.clear();
    m_updateIndex.clear();
    m_records.clear();
    m_needsCompact = true;
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (!target) return;
    recordFor(target, true)->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = m_records.find(target);
    if (it == m_records.end()) return;
    it->second->paused = false;
    if (it->second->users <= 0) m_records.erase(it);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = m_records.find(target);
    return it != m_records.end() && it->second->paused;
}

size_t Scheduler::getTimerCount() const {
    size_t n = 0;
    for (auto& kv : m_timerIndex) n += kv.second.size();
    return n;
}

void Scheduler::beginFrame() {
    ++m_frame;
    m_frameBegun = true;
}

void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, double dt) {
    Timer& t = *timer;
    if (t.removed || t.record->paused || t.birthFrame >= m_frame) return;
    t.elapsed += dt;
    Ref* target = t.record->target;
    auto fire = [&](double value) {
        t.timesCalled++;
        bool last = t.repeat != REPEAT_FOREVER && t.timesCalled > t.repeat;
        // The callable and the target stay alive for the whole call even if the callback unschedules
        // itself or destroys its own node.
        SchedulerFunc callback = t.callback;
        target->retain();
        if (last) unschedule(t.key, target);
        callback(static_cast<float>(value));
        target->release();
    };
    if (!t.delayDone) {
        if (t.elapsed + kTimeEpsilon < t.delay) return;
        t.elapsed -= t.delay;
        t.delayDone = true;
        fire(t.delay);
        if (t.removed || t.interval <= 0.0) {
            t.elapsed = 0.0;
            return;
        }
    } else if (t.interval <= 0.0) {
        t.elapsed = 0.0;
        fire(dt);
        return;
    }
    int calls = 0;
    while (!t.removed && !t.record->paused && t.elapsed + kTimeEpsilon >= t.interval) {
        t.elapsed -= t.interval;
        fire(t.interval);
        if (++calls >= kMaxCallsPerFrame) {
            t.elapsed = 0.0;
            break;
        }
    }
    if (t.elapsed < 0.0) t.elapsed = 0.0;
}

void Scheduler::update(float frameDt) {
    if (!m_frameBegun) ++m_frame;
    m_frameBegun = false;
    double dt = static_cast<double>(frameDt) * m_timeScale;
    if (dt < 0.0) dt = 0.0;
    bool outer = !m_updating;
    m_updating = true;

    // Updates first, by priority. Entries added meanwhile are born this frame and are skipped.
    std::vector<std::shared_ptr<Update>> updates = m_updates;
    for (auto& u : updates) {
        if (u->removed || u->record->paused || u->birthFrame >= m_frame) continue;
        SchedulerFunc callback = u->callback;
        Ref* target = u->record->target;
        target->retain();
        callback(static_cast<float>(dt));
        target->release();
    }

    size_t count = m_timers.size();
    for (size_t i = 0; i < count && i < m_timers.size(); ++i) {
        std::shared_ptr<Timer> timer = m_timers[i];
        runTimer(timer, dt);
    }

    if (outer) {
        m_updating = false;
        if (m_needsCompact) compact();
    }
}

void Scheduler::compact() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [](const std::shared_ptr<Timer>& t) { return t->removed; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](const std::shared_ptr<Update>& u) { return u->removed; }),
                    m_updates.end());
    m_needsCompact = false;
}

}  // namespace tf
