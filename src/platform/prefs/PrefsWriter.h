#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

// Lands batches in a store. A store that refuses one (locked by another program, disk full) does not
// lose it: the writes wait here, merged with every later batch, and go in whole at a later write. The
// wait between attempts doubles from one second up to a minute, so a store that stays locked costs one
// short stall now and then, not one per save. The first refusal of a spell is logged once, and the
// reason stays readable (Problem) for the screen until a write lands again.
class PrefsWriter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kFirstDelay{1000};
    static constexpr std::chrono::milliseconds kLongestDelay{60000};

    explicit PrefsWriter(Clock clock = &std::chrono::steady_clock::now);

    // True when everything handed in so far is in the store.
    bool Write(PrefsStore& store, const PrefsBatch& batch);
    // Tries what is waiting now, however recent the last refusal (a clean exit's last chance).
    bool Flush(PrefsStore& store);

    bool Waiting() const { return !pending.Empty(); }
    // Why the last attempt failed, for the player; empty while writes land.
    const std::string& Problem() const { return problem; }

private:
    bool Attempt(PrefsStore& store);

    Clock clock;
    PrefsBatch pending;
    std::chrono::steady_clock::time_point next_attempt{};
    std::chrono::milliseconds delay{0};
    std::string problem;
};

}  // namespace platform
