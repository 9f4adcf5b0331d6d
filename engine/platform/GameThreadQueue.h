// GameThreadQueue: work that other threads hand to the game thread; the director drains it at the start
// of every frame, so callbacks from the host never run game code on the calling thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace tf {

class GameThreadQueue {
  public:
    using Task = std::function<void()>;

    static GameThreadQueue* getInstance();

    // Queues a task from any thread; it runs on the game thread at the next drain. Empty tasks are
    // ignored.
    void post(Task task);
    // Runs, in the order they were posted, every task queued before this call (the game thread, once
    // per frame). Tasks posted while it runs wait for the next drain, so a task that posts again cannot
    // hold the frame. Gives the number of tasks run.
    std::size_t drain();
    std::size_t pendingCount() const;
    // Drops queued tasks without running them (shutdown, tests).
    void clear();

  private:
    mutable std::mutex m_mutex;
    std::vector<Task> m_pending;
};

}  // namespace tf
