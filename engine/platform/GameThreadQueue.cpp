// GameThreadQueue: a mutex-guarded list swapped out whole at each drain.
#include "engine/platform/GameThreadQueue.h"

namespace tf {

GameThreadQueue* GameThreadQueue::getInstance() {
    static GameThreadQueue s_queue;
    return &s_queue;
}

void GameThreadQueue::post(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(std::move(task));
}

std::size_t GameThreadQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_pending);
    }
    for (auto& task : batch) task();
    return batch.size();
}

std::size_t GameThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void GameThreadQueue::clear() {
    std::vector<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_pending);
    }
    // The tasks are destroyed outside the lock: their captures may post or clear in their destructors.
}

}  // namespace tf
