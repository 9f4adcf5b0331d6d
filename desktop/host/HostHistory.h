// The recent calls a host stand-in received, for tests to read back: only the last kLimit are kept, so a
// long session does not grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace tf {

template <typename T>
class HostHistory {
  public:
    // Far more than a test reads back (a whole song's notes, a session's events), a few megabytes at most.
    static constexpr std::size_t kLimit = 10000;

    // Appends one entry, dropping the oldest once the history is full.
    void push(T value) {
        if (m_items.size() >= kLimit) m_items.pop_front();
        m_items.push_back(std::move(value));
    }
    // The kept entries, oldest first.
    std::vector<T> items() const { return std::vector<T>(m_items.begin(), m_items.end()); }
    std::size_t size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

  private:
    std::deque<T> m_items;
};

}  // namespace tf
