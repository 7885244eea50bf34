/*
 * Forwards static calls to one process-wide store, created in memory on first use if none was
 * installed. Single setters go straight to that store, while batches pass through the writer,
 * which can hold them back when the store refuses. Store, writer and the unsaved reason are
 * replaced together by SetStore.
 */
#include "platform/prefs/Prefs.h"

#include <utility>

#include "platform/prefs/MemoryPrefs.h"

namespace platform {
namespace {
struct Installed {
    std::unique_ptr<PrefsStore> store;
    PrefsWriter writer;
    std::string unsaved;
};

Installed& Current() {
    static Installed installed;
    return installed;
}
}  // namespace

void Prefs::SetStore(std::unique_ptr<PrefsStore> store, std::string unsaved) {
    Installed& current = Current();
    current.store = std::move(store);
    // A fresh writer means batches still waiting for the old store aren't carried over; call Save
    // first to keep them. References from Store() to the old store dangle from here on.
    current.writer = PrefsWriter();
    current.unsaved = std::move(unsaved);
}

PrefsStore& Prefs::Store() {
    std::unique_ptr<PrefsStore>& store = Current().store;
    if (!store) store = std::make_unique<MemoryPrefs>();
    return *store;
}

std::vector<PrefsStore::Entry> Prefs::Entries() {
    return Store().Entries();
}

PrefsWriter& Prefs::Writer() {
    return Current().writer;
}

const std::string& Prefs::SaveProblem() {
    const Installed& current = Current();
    // The reason given at installation wins, since a fallback store may accept every write and
    // leave the writer nothing to report.
    return current.unsaved.empty() ? current.writer.Problem() : current.unsaved;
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
bool Prefs::Write(const PrefsBatch& batch) {
    return Writer().Write(Store(), batch);
}
bool Prefs::Save() {
    // Flush first, so that waiting batches are in the store before it tidies up. The result covers
    // only the flush.
    const bool landed = Writer().Flush(Store());
    Store().Save();
    return landed;
}

}  // namespace platform
