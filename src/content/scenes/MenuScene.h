#pragma once

namespace platform {
class World;
}  // namespace platform

// Builds the "Menu" scene: the live backdrop, the menu's controller and its pages, the advertising
// manager when no scene has made it yet. A run left by its upgrade button opens on the upgrade
// screen; any other visit opens on the start panel.
class MenuScene {
public:
    static constexpr const char* kName = "Menu";

    MenuScene() = delete;

    static void Build(platform::World& world);
};
