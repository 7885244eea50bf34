#pragma once
#include <string>
#include <vector>

#include "sim/CabControls.h"
#include "sim/Scenario.h"

// Plays a scenario's script: each step, once its time has come, is a press or a lever move on the
// scene's widgets, exactly what a player's tap would do. A step whose widget is not on screen then
// (or, for a step that may wait, by the end of its wait) presses nothing and says so in one log line.
// The script goes on across scene loads: a click in the menu can start a run and one in the run can
// go back.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<Scenario::Step> steps) : steps_(std::move(steps)) {}

    // Performs every step due by simulated time `t`.
    void PlayUntil(double t);
    bool Finished() const { return next_ == steps_.size(); }
    // Steps that did nothing.
    int failed() const { return failed_; }

    // Presses the button at object path `path` if it is shown and pressable now.
    static bool Click(const std::string& path);

private:
    bool Perform(const Scenario::Step& step);

    std::vector<Scenario::Step> steps_;
    size_t next_ = 0;
    // When the step before next_ was done (or given up).
    double previous_done_ = 0.0;
    int failed_ = 0;
    CabControls controls_;
};
