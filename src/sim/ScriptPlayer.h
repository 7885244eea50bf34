#pragma once
#include <vector>

#include "sim/CabControls.h"
#include "sim/Scenario.h"

// Plays a scenario's script: each step, once its time has come, is a press or a lever move on the
// scene's widgets, exactly what a player's tap would do. A step whose widget is not on screen then
// presses nothing and says so in the log.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<Scenario::Step> steps) : steps_(std::move(steps)) {}

    // Performs every step due by simulated time `t`.
    void PlayUntil(double t);
    bool Finished() const { return next_ == steps_.size(); }

private:
    bool Perform(const Scenario::Step& step);

    std::vector<Scenario::Step> steps_;
    size_t next_ = 0;
    CabControls controls_;
};
