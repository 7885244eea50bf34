#pragma once

namespace platform {
class World;
}

// The driving scene, as the headless runs play it and the window draws it: the run's controller and
// mission rules, the line root that the controller fills with the chosen line, the player's train
// with its camera mounts, the lighting, weather, sounds and free-ride hazards, the background train,
// the tunnel zones, and the cab's interface with its panels. The advertising manager is made with the
// first scene that needs it and kept from then on.
class GameScene {
public:
    static constexpr const char* kName = "Game";

    GameScene() = delete;

    static void Build(platform::World& world);
};
