#include "platform/prefs/Prefs.h"

#include "platform/prefs/MemoryPrefs.h"

namespace platform {
namespace {
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
}  // namespace

void Prefs::SetStore(std::unique_ptr<PrefsStore> store) {
    Current() = std::move(store);
}

PrefsStore& Prefs::Store() {
    std::unique_ptr<PrefsStore>& store = Current();
    if (!store) store = std::make_unique<MemoryPrefs>();
    return *store;
}

std::vector<PrefsStore::Entry> Prefs::Entries() {
    return Store().Entries();
}

bool Prefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
int Prefs::GetInt(const std::string& key, int def) {
    return Store().GetInt(key, def);
}
float Prefs::GetFloat(const std::string& key, float def) {
    return Store().GetFloat(key, def);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}

void Prefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void Prefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
void Prefs::Save() {
    Store().Save();
}

}  // namespace platform
