#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

// The mission countdown. It counts in game time, so a paused run holds the clock too.
class Timer : public platform::Component {
public:
    platform::Ref<platform::Text> label;
    // Start value in whole seconds.
    int time = 0;
    // Called once, when the countdown reaches 0.
    std::function<void()> method;

    // Shows the timer and starts counting down from `time`; with nothing left to count, `method`
    // runs at once and the label is left as it was.
    void Init(int time, std::function<void()> method);

    // "m : ss", minutes unpadded.
    static std::string TimeToString(int time);

    // Holds the clock where it stands, for good: the run's outcome is decided.
    void Stop();

    // Whole seconds still on the clock, as the label shows them; 0 once the countdown has ended.
    int TimeLeft() const { return left_; }

private:
    platform::Routine Countdown();

    int left_ = 0;
    platform::RoutineHandle countdown_;
};
