/*
 * Write merges each batch into the waiting one before it looks at the clock, so a call that comes
 * too early still keeps its data. Both Write and Flush go through Attempt, which alone empties the
 * waiting batch and moves the retry time.
 */
#include "platform/prefs/PrefsWriter.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

PrefsWriter::PrefsWriter(Clock clock) : clock(std::move(clock)) {}

bool PrefsWriter::Write(PrefsStore& store, const PrefsBatch& batch) {
    pending.Merge(batch);
    if (clock() < next_attempt) return false;
    return Attempt(store);
}

bool PrefsWriter::Flush(PrefsStore& store) {
    return pending.Empty() || Attempt(store);
}

bool PrefsWriter::Attempt(PrefsStore& store) {
    std::string why;
    if (store.Write(pending, why)) {
        pending = PrefsBatch();
        delay = std::chrono::milliseconds(0);
        next_attempt = {};
        if (!problem.empty()) Log::Info("Prefs: saving works again; the progress kept in memory is saved");
        problem.clear();
        return true;
    }
    if (problem.empty())
        Log::Error("Prefs: cannot save the progress (" + why +
                   "); keeping it in memory and trying again at later saves");
    problem = why.empty() ? "the settings store refused the write" : why;
    // The first refusal doubles zero, which the clamp lifts to 1000 ms; 2000, 4000 and so on
    // follow, and after 32000 the next step of 64000 is cut to 60000.
    delay = std::clamp(delay * 2, kFirstDelay, kLongestDelay);
    next_attempt = clock() + delay;
    return false;
}

}  // namespace platform
