// The host's timeline of delayed tasks.
#include "desktop/host/HostTimeline.h"

#include <algorithm>

namespace tf {

namespace {
// Sixty steps of 1/60 s add up to a little less than 1 s in floating point; they still make a second.
constexpr double kSlack = 1e-6;
}  // namespace

int HostTimeline::after(double seconds, Task task) {
    int handle = m_nextHandle++;
    m_tasks.push_back({handle, m_now + std::max(seconds, 0.0), std::move(task)});
    return handle;
}

void HostTimeline::cancel(int handle) {
    m_tasks.erase(
        std::remove_if(m_tasks.begin(), m_tasks.end(), [&](const Pending& p) { return p.handle == handle; }),
        m_tasks.end());
}

bool HostTimeline::isPending(int handle) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(), [&](const Pending& p) { return p.handle == handle; });
}

void HostTimeline::advance(double dt) {
    m_now += std::max(dt, 0.0);
    std::vector<Pending> due;
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        if (it->due <= m_now + kSlack) {
            due.push_back(std::move(*it));
            it = m_tasks.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due) p.task();
}

}  // namespace tf
