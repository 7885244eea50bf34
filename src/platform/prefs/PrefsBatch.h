#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Writes that belong together (a save of the player's progress): a store applies them whole or not at
// all. A later write of a key replaces an earlier one, as it would in the store.
class PrefsBatch {
public:
    using Value = std::variant<int, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A value of any kind, as read from a store.
    void Set(const std::string& key, Value value) { Put(key, std::move(value)); }
    // The other batch's writes, as if made after this one's.
    void Merge(const PrefsBatch& later);
    void Erase(const std::string& key);
    // The value written for the key, or nullptr.
    const Value* Find(const std::string& key) const;

    bool Empty() const { return entries.empty(); }
    // In the order the keys were first written.
    const std::vector<Entry>& Entries() const { return entries; }

private:
    void Put(const std::string& key, Value value);

    std::vector<Entry> entries;
    // Where each key sits in entries: a batch of a scenario's settings can hold 100 000 of them.
    std::unordered_map<std::string, size_t> positions;
};

}  // namespace platform
