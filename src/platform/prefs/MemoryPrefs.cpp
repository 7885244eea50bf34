/*
 * Keeps settings in an ordered map of variants, so Entries comes out in key order without sorting.
 * The typed getters share Read, while the setters and Write replace value and kind together. Save
 * is empty because nothing here outlives the object.
 */
#include "platform/prefs/MemoryPrefs.h"

namespace platform {

// T selects the variant alternative: a key stored as int 3 and read through GetFloat yields def,
// not 3.0, just as a missing key does.
template <typename T>
T MemoryPrefs::Read(const std::string& key, const T& def) const {
    auto found = entries.find(key);
    if (found == entries.end()) return def;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : def;
}

std::vector<PrefsStore::Entry> MemoryPrefs::Entries() const {
    std::vector<Entry> all;
    for (const auto& [key, value] : entries) all.push_back({key, value});
    return all;
}

bool MemoryPrefs::HasKey(const std::string& key) const {
    return entries.contains(key);
}
int MemoryPrefs::GetInt(const std::string& key, int def) const {
    return Read(key, def);
}
float MemoryPrefs::GetFloat(const std::string& key, float def) const {
    return Read(key, def);
}
std::string MemoryPrefs::GetString(const std::string& key, const std::string& def) const {
    return Read(key, def);
}

void MemoryPrefs::SetInt(const std::string& key, int value) {
    entries.insert_or_assign(key, value);
}
void MemoryPrefs::SetFloat(const std::string& key, float value) {
    entries.insert_or_assign(key, value);
}
void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    entries.insert_or_assign(key, value);
}
void MemoryPrefs::DeleteKey(const std::string& key) {
    entries.erase(key);
}
void MemoryPrefs::DeleteAll() {
    entries.clear();
}
// There is no refusal path, so the problem argument stays untouched.
bool MemoryPrefs::Write(const PrefsBatch& batch, std::string&) {
    for (const auto& [key, value] : batch.Entries()) entries.insert_or_assign(key, value);
    return true;
}
void MemoryPrefs::Save() {}

}  // namespace platform
