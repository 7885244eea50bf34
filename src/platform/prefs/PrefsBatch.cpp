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

void PrefsBatch::Put(const std::string& key, Value value) {
    const auto [found, added] = positions.try_emplace(key, entries.size());
    if (added)
        entries.emplace_back(key, std::move(value));
    else
        entries[found->second].second = std::move(value);
}

}  // namespace platform
