// Delayed work of the host's stand-ins (an ad that loads after 2 s), advanced by the frame's dt so stepped
// test frames give exact timelines.
#pragma once

#include <functional>
#include <vector>

namespace tf {

class HostTimeline {
  public:
    using Task = std::function<void()>;
    // Runs the task once the timeline has advanced by the given seconds (0: at the next advance). Gives a
    // handle for cancel.
    int after(double seconds, Task task);
    void cancel(int handle);
    // Moves time on and runs every task that came due, earliest first; tasks added while running wait for
    // the next advance.
    void advance(double dt);
    bool isPending(int handle) const;
    void clear() { m_tasks.clear(); }

  private:
    struct Pending {
        int handle;
        double due;
        Task task;
    };
    double m_now = 0.0;
    int m_nextHandle = 1;
    std::vector<Pending> m_tasks;
};

}  // namespace tf
