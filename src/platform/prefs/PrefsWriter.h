#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

// Lands batches in a store. A store that refuses one (locked by another program, disk full) does not
// lose it: the writes wait here, merged with every later batch, and go in whole at a later attempt.
// Attempts come at most once a second, at a later write or when the frame loop asks (Retry), so
// progress held back by a lock lands within a second of the lock going, not at the next save. The
// first refusal of a spell is logged once, and the reason stays readable (Problem) for the screen
// until a write lands again.
class PrefsWriter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kRetryDelay{1000};

    explicit PrefsWriter(Clock clock = &std::chrono::steady_clock::now);

    // True when everything handed in so far is in the store.
    bool Write(PrefsStore& store, const PrefsBatch& batch);
    // Tries what is waiting once its wait is over; true when nothing is left waiting.
    bool Retry(PrefsStore& store);
    // Tries what is waiting now, however recent the last refusal (a clean exit's last chance).
    bool Flush(PrefsStore& store);
    // A key deleted from the store must not come back with a write still waiting.
    void Forget(const std::string& key);
    void ForgetAll();

    bool Waiting() const { return !pending.Empty(); }
    // What is waiting, newer than the store's own entries.
    const PrefsBatch& Pending() const { return pending; }
    // Why the last attempt failed, for the player; empty while writes land.
    const std::string& Problem() const { return problem; }

private:
    bool Attempt(PrefsStore& store);

    Clock clock;
    PrefsBatch pending;
    std::chrono::steady_clock::time_point next_attempt{};
    std::string problem;
};

}  // namespace platform
