// KeyValueStore: the interface's out-of-line destructor and the in-memory store.
#include "engine/io/KeyValueStore.h"

namespace tf {

KeyValueStore::~KeyValueStore() = default;

bool MemoryKeyValueStore::get(const std::string& key, std::string& value) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    value = it->second;
    return true;
}

bool MemoryKeyValueStore::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = value;
    return true;
}

bool MemoryKeyValueStore::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.erase(key);
    return true;
}

}  // namespace tf
