#pragma once
#include <string>
#include <vector>

#include "driving/Horn.h"
#include "platform/core/Object.h"
#include "sim/CabControls.h"

namespace platform {
class GameObject;
}  // namespace platform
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
    bool Finished() const { return next_ == steps_.size() && walk_until_ < 0.0 && !horn_; }
    // Steps that did nothing.
    int failed() const { return failed_; }

    // Presses the button at object path `path` if it is shown and pressable now, and a finger on
    // its centre would reach it (no other panel covers it there).
    static bool Click(const std::string& path);
    // On screen: active, and under no switched-off canvas.
    static bool Shown(const platform::GameObject& widget);
    // The top-most raycast target at the widget's centre is the widget or a part of it.
    static bool Reachable(const platform::GameObject& widget);

private:
    bool Perform(const Scenario::Step& step, double t);
    // The walking stick as a gamepad's left stick, and its release once the walk is over.
    bool Walk(platform::Vector2 stick, double until);
    void ReleaseStick(double t);
    // The horn pressed, and let go of once its time is up.
    bool SoundHorn(double until);
    void ReleaseHorn(double t);
    // A mouse drag over bare scene by this many degrees of the view that is looking round.
    static bool Look(platform::Vector2 degrees);

    std::vector<Scenario::Step> steps_;
    size_t next_ = 0;
    // When the step before next_ was done (or given up).
    double previous_done_ = 0.0;
    int failed_ = 0;
    // The stick is held until then.
    double walk_until_ = -1.0;
    platform::Ref<Horn> horn_;
    double horn_until_ = 0.0;
    CabControls controls_;
};
