/*
 * Gathers batches into one pending batch and offers it whole to the store, dropping it only once
 * accepted or forgotten. Write and Retry respect the delay after a refusal; Flush skips it.
 */
#include "platform/prefs/PrefsWriter.h"

#include <utility>

#include "platform/core/Log.h"

namespace platform {

PrefsWriter::PrefsWriter(Clock clock) : clock(std::move(clock)) {}

bool PrefsWriter::Write(PrefsStore& store, const PrefsBatch& batch) {
    pending.Merge(batch);
    return Retry(store);
}

bool PrefsWriter::Retry(PrefsStore& store) {
    if (pending.Empty()) return true;
    // After a refusal at 5.0 s, calls before 6.0 s return false without touching the store.
    if (clock() < next_attempt) return false;
    return Attempt(store);
}

bool PrefsWriter::Flush(PrefsStore& store) {
    return pending.Empty() || Attempt(store);
}

void PrefsWriter::Forget(const std::string& key) {
    pending.Erase(key);
}

void PrefsWriter::ForgetAll() {
    pending = PrefsBatch();
}

bool PrefsWriter::Attempt(PrefsStore& store) {
    std::string why;
    if (store.Write(pending, why)) {
        pending = PrefsBatch();
        next_attempt = {};
        if (!problem.empty()) Log::Info("Prefs: saving works again; the progress kept in memory is saved");
        problem.clear();
        return true;
    }
    if (problem.empty())
        Log::Error("Prefs: cannot save the progress (" + why +
                   "); keeping it in memory and trying again every second");
    // A non-empty problem also marks that the refusal is already logged, so a blank reason needs a
    // substitute.
    problem = why.empty() ? "the settings store refused the write" : why;
    next_attempt = clock() + kRetryDelay;
    return false;
}

}  // namespace platform
