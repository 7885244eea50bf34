#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/DriverLog.h"

namespace platform {
class World;
}

// A replay's driver deeds, waiting in the world that plays it for their moment: each is done again at
// the frame and the point of the frame it was first done at. A deed whose moment passed unseen, or
// that the world had nothing to do with, means the replay went out of step with its run.
class ReplayQueue {
public:
    explicit ReplayQueue(platform::World&) {}

    void Load(std::vector<DriverLog::Action> actions);
    // Does every deed of `frame` at `phase` not yet done.
    void PerformDue(uint64_t frame, DriverLog::Phase phase);

    // Empty while in step; else what went wrong, first time only.
    const std::string& outOfStep() const { return out_of_step_; }

private:
    void OutOfStep(const DriverLog::Action& action, const char* what);

    std::vector<DriverLog::Action> actions_;
    size_t next_ = 0;
    std::string out_of_step_;
};
