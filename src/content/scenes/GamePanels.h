#pragma once

class MainController;

namespace platform {
class Transform;
}

// The panels that stop the run, centred over a dimmed scene, wired into the controller: the mission
// briefing (its button starts the run), the passenger-ride offer, the pause panel with its button in
// the cab controls, the win and lose panels, and the loading screen shown while the next scene loads.
// All start hidden.
class GamePanels {
public:
    GamePanels() = delete;

    static void Build(platform::Transform* canvas, platform::Transform* driving_ui,
                      MainController& controller);
};
