/*
 * Holds a batch as a list in first-written order plus a map from each key to its index there. Put
 * and Erase change both together, since Find trusts the index.
 */
#include "platform/prefs/PrefsBatch.h"

namespace platform {

void PrefsBatch::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PrefsBatch::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PrefsBatch::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

void PrefsBatch::Merge(const PrefsBatch& later) {
    for (const auto& [key, value] : later.entries) Put(key, value);
}

void PrefsBatch::Erase(const std::string& key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return;
    const size_t at = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Later entries have moved down one: erasing a from a, b, c leaves b at 0 and c at 1. The scan
    // covers every remaining key.
    for (auto& [other, position] : positions)
        if (position > at) --position;
}

const PrefsBatch::Value* PrefsBatch::Find(const std::string& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
}

void PrefsBatch::Put(const std::string& key, Value value) {
    // The current size is the index a new entry will get; a known key keeps its place.
    const auto [found, added] = positions.try_emplace(key, entries.size());
    if (added)
        entries.emplace_back(key, std::move(value));
    else
        entries[found->second].second = std::move(value);
}

}  // namespace platform
