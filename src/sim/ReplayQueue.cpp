/*
 * Goes once through a recorded list of actions, doing each when its frame and phase come up. Load
 * sets the list and starts over; PerformDue moves next_ forward, and OutOfStep notes the first
 * deed that came late or was not taken. Both the list and the calls have to run forward in time.
 */
#include "sim/ReplayQueue.h"

#include <tuple>
#include <utility>

namespace {

// The order of a frame's moments: its physics steps, its Update, then the gap before the next frame.
int Rank(DriverLog::Phase phase) {
    switch (phase) {
        case DriverLog::Phase::FixedUpdate:
            return 0;
        case DriverLog::Phase::Update:
            return 1;
        case DriverLog::Phase::BetweenFrames:
            break;
    }
    return 2;
}

}  // namespace

void ReplayQueue::Load(std::vector<DriverLog::Action> actions) {
    actions_ = std::move(actions);
    next_ = 0;
    out_of_step_.clear();
}

void ReplayQueue::PerformDue(uint64_t frame, DriverLog::Phase phase) {
    // Compared by frame, then by rank: (5, Update) comes after (5, FixedUpdate) and before (6,
    // FixedUpdate).
    const auto now = std::make_tuple(frame, Rank(phase));
    while (next_ < actions_.size()) {
        const DriverLog::Action& action = actions_[next_];
        const auto when = std::make_tuple(action.frame, Rank(action.phase));
        if (when > now) return;
        // Counted off first, so a late or refused deed is not tried again.
        ++next_;
        if (when < now)
            OutOfStep(action, "its moment passed unseen");
        else if (!DriverLog::Perform(action))
            OutOfStep(action, "nothing took it");
    }
}

void ReplayQueue::OutOfStep(const DriverLog::Action& action, const char* what) {
    // Later deeds may fail only because of the first, so its message is kept.
    if (!out_of_step_.empty()) return;
    out_of_step_ = "the replay went out of step with its run at frame " + std::to_string(action.frame) +
                   (action.path.empty() ? std::string() : " (" + action.path.substr(0, 128) + ")") + ": " + what;
}
