#pragma once
#include <deque>
#include <string>

#include "platform/core/Component.h"

// Plays the game on and on for a soak run, through the widgets a player presses, while the driver bot
// drives: from the menu into missions of lines 1 to 3 in turn and free rides between them, chaining
// runs on the win panel (the next mission, the same one again, back to the menu), restarting from the
// pause panel and after a loss, and buying a speed upgrade whenever one is affordable.
//
// Put it on an object kept across scene loads, beside the DriverBot.
class SoakDriver : public platform::Component {
public:
    // Simulated seconds of each free ride before it goes back to the menu.
    double free_ride_seconds = 1200.0;
    // Seconds a wanted button may stay out of reach before the plan gives it up.
    double patience = 60.0;

    // Visits of the menu so far (each one starts a run of missions or a free ride).
    int visits() const { return visits_; }
    int restarts() const { return restarts_; }
    int next_missions() const { return next_missions_; }
    // Buttons the plan wanted and never saw.
    int missed() const { return missed_; }

    void Update() override;

private:
    // The clicks that take the menu into the next visit's run.
    void PlanVisit();
    // What the run on now asks for: a win or loss panel, a free ride's time up, a restart early on.
    void PlayRun();
    // Presses the first queued button once it can be pressed.
    void PressQueued();

    std::deque<std::string> queue_;
    double waited_ = 0.0;
    double session_clock_ = 0.0;
    double run_clock_ = 0.0;  // unscaled seconds since the run now on started
    const void* run_ = nullptr;
    int visits_ = 0;
    int wins_in_visit_ = 0;
    bool free_ride_ = false;
    bool restarted_in_visit_ = false;
    int restarts_ = 0;
    int next_missions_ = 0;
    int missed_ = 0;
};
