#pragma once

class MainController;

namespace platform {
class Transform;
}

// The cab's controls and instruments on the driving scene's canvas, wired into the controller:
//   - the two control layouts, each with its throttle on the right, its brake on the left and its
//     own door button: smooth levers (arcade, with the countdown of metres to the stop sign over the
//     dials) or notched ones (hardcore);
//   - shared by both: the reverser, camera and lights buttons in one row with the doors along the
//     bottom, the speed and acceleration dials between them, the next-station strip on the right
//     edge, and the passenger-ride and get-out buttons.
// Widgets are named as GameSceneNames lists them.
class GameHud {
public:
    GameHud() = delete;

    // Returns the shared controls' object, where further driving widgets go.
    static platform::Transform* Build(platform::Transform* canvas, MainController& controller);
};
