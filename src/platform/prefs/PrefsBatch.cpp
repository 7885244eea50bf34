/*
 * Collects writes in a vector with one entry per key; the setters and Merge all go through Put.
 */
#include "platform/prefs/PrefsBatch.h"

#include <algorithm>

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
    // Merging {b=3, c=4} into {a=1, b=2} gives a=1, b=3, c=4.
    for (const auto& [key, value] : later.entries) Put(key, value);
}

void PrefsBatch::Put(const std::string& key, Value value) {
    // A save holds a dozen entries; a linear look-up beats a map here.
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    // A repeated key keeps its first position but takes the new value and kind.
    if (found == entries.end())
        entries.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

}  // namespace platform
