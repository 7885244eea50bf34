#pragma once

class MainController;

namespace platform {
class Transform;
}

// The driver on foot: the walking figure with its camera and footsteps, parked (inactive) until the
// driver leaves the cab; its buttons over the scene; and the on-screen stick, which the free cabin
// view uses too. The passenger-ride offer is one of the figure's buttons: a ride is bought from
// inside a carriage.
class OnFootPlayer {
public:
    // Builds the figure and hands it to the controller as fpsController; the stick's touch area goes
    // under every other widget of `canvas`, the buttons over the driving ones.
    static void Build(platform::Transform* canvas, MainController& controller);
};
