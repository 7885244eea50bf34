/*
 * Serves the current world's settings from two places: a store, and a writer holding the batch
 * that store has not yet accepted. Setters wrap their value in a one-entry batch and go through
 * Write; getters look in the waiting batch first and ask the store only when the key is not there.
 * Deletes have to clear both places, or a waiting value would still be read. Store and writer sit
 * in one record per world, so replacing the store also starts a new writer.
 */
#include "platform/prefs/Prefs.h"

#include <map>
#include <utility>

#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefs.h"

namespace platform {
namespace {
// The current world's store: each run keeps its settings and progress in its own.
struct Installed {
    explicit Installed(World&) {}
    std::unique_ptr<PrefsStore> store;
    PrefsWriter writer;
    std::string unsaved;
    std::string damaged;
};

Installed& Current() {
    return World::CurrentService<Installed>();
}

// A write the store refused is still the value the game wrote last: reads see it until it lands.
template <typename T, typename FromStore>
T Read(const std::string& key, const T& def, FromStore from_store) {
    if (const PrefsBatch::Value* waiting = Prefs::Writer().Pending().Find(key)) {
        // A waiting value of another kind gives def without asking the store: with int 3 stored
        // under a key and float 1.5 waiting, GetInt(key, 0) returns 0, as it will once the float
        // lands.
        const T* value = std::get_if<T>(waiting);
        return value ? *value : def;
    }
    return from_store(Prefs::Store());
}
}  // namespace

void Prefs::SetStore(std::unique_ptr<PrefsStore> store, std::string unsaved, std::string damaged) {
    Installed& current = Current();
    current.store = std::move(store);
    // Writes still waiting for the old store are dropped here, so they can't land in the new one.
    current.writer = PrefsWriter();
    current.unsaved = std::move(unsaved);
    current.damaged = std::move(damaged);
}

const std::string& Prefs::DamageReport() {
    return Current().damaged;
}

std::unique_ptr<PrefsStore> Prefs::TakeStore() {
    Installed& current = Current();
    // Creates the in-memory store if none is installed yet, so the caller never receives null.
    Store();
    current.writer = PrefsWriter();
    return std::move(current.store);
}

PrefsStore& Prefs::Store() {
    std::unique_ptr<PrefsStore>& store = Current().store;
    if (!store) store = std::make_unique<MemoryPrefs>();
    return *store;
}

std::vector<PrefsStore::Entry> Prefs::Entries() {
    if (!Writer().Waiting()) return Store().Entries();
    std::map<std::string, PrefsStore::Value> all;
    for (PrefsStore::Entry& entry : Store().Entries())
        all.emplace(std::move(entry.key), std::move(entry.value));
    // Waiting values win over stored ones, and the map restores key order: a=1, c=3 stored with
    // c=4, b=2 waiting gives a=1, b=2, c=4.
    for (const auto& [key, value] : Writer().Pending().Entries()) all.insert_or_assign(key, value);
    std::vector<PrefsStore::Entry> sorted;
    sorted.reserve(all.size());
    for (auto& [key, value] : all) sorted.push_back({key, std::move(value)});
    return sorted;
}

PrefsWriter& Prefs::Writer() {
    return Current().writer;
}

const std::string& Prefs::SaveProblem() {
    const Installed& current = Current();
    // A store can accept every write and still keep nothing past the process, leaving the writer
    // without a problem to report, so the reason given to SetStore comes first.
    return current.unsaved.empty() ? current.writer.Problem() : current.unsaved;
}

bool Prefs::HasKey(const std::string& key) {
    return Writer().Pending().Find(key) || Store().HasKey(key);
}
int Prefs::GetInt(const std::string& key, int def) {
    return Read<int>(key, def, [&](const PrefsStore& store) { return store.GetInt(key, def); });
}
float Prefs::GetFloat(const std::string& key, float def) {
    return Read<float>(key, def, [&](const PrefsStore& store) { return store.GetFloat(key, def); });
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Read<std::string>(key, def, [&](const PrefsStore& store) { return store.GetString(key, def); });
}

// Single writes take the same way as a progress save, so a store that refuses them keeps them too.
void Prefs::SetInt(const std::string& key, int value) {
    PrefsBatch batch;
    batch.SetInt(key, value);
    Write(batch);
}
void Prefs::SetFloat(const std::string& key, float value) {
    PrefsBatch batch;
    batch.SetFloat(key, value);
    Write(batch);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    PrefsBatch batch;
    batch.SetString(key, value);
    Write(batch);
}
void Prefs::DeleteKey(const std::string& key) {
    Writer().Forget(key);
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Writer().ForgetAll();
    Store().DeleteAll();
}
bool Prefs::Write(const PrefsBatch& batch) {
    return Writer().Write(Store(), batch);
}
bool Prefs::RetryWaiting() {
    return Writer().Retry(Store());
}
bool Prefs::Save() {
    // Flush ignores the retry delay. The store's own Save runs even if the flush was refused, and
    // its outcome doesn't affect the result.
    const bool landed = Writer().Flush(Store());
    Store().Save();
    return landed;
}

}  // namespace platform
