#pragma once

class GameEvents;

namespace platform {
class Transform;
}

// The small displays of a run along the top of the canvas, wired into the mission rules: the coin
// counter (free ride) beside the pause button, the mission's goal strip under it, the countdown (timed
// missions) in the middle with the penalty banner below it, the stop grade banner over the middle of
// the view and the achievement pop-up in the centre. All start hidden; the rules show
// the ones the run needs.
class RunDisplays {
public:
    RunDisplays() = delete;

    static void Build(platform::Transform* canvas, GameEvents& events);
};
