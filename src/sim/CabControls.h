#pragma once
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

// The widgets of the running "Game" scene, found by their GameSceneNames paths and worked the way a
// player's finger would: only what is shown and enabled can be pressed or moved. Lookups are cached
// for the scene they were made in and made again once that scene is gone.
class CabControls {
public:
    // The object at `path`, shown or not; nullptr when the scene has none there.
    platform::GameObject* Widget(const char* path);

    // The levers of whichever control layout is shown; nullptr while neither is.
    platform::Slider* Throttle();
    platform::Slider* Brake();
    // Puts a lever at a fraction (0..1) of its travel; false when it cannot be moved now.
    static bool Move(platform::Slider* lever, float fraction);
    // Steps a lever by notches as the notch keys do; false when it cannot be moved now.
    static bool Notch(platform::Slider* lever, int notches);

    // The door button of the shown layout; nullptr while neither is shown.
    platform::GameObject* Doors();

    // Presses the first button of `paths` that can be pressed now; false when none could.
    bool Press(std::initializer_list<const char*> paths);
    // Presses the button at `path` again and again while it can be pressed, as a quick finger taps
    // through the pages of a panel (the driving lesson before a briefing); false when it could not be
    // pressed at all.
    bool TapThrough(const char* path);

private:
    platform::Slider* ShownLever(const char* arcade, const char* hardcore);

    platform::Ref<platform::GameObject> canvas_;
    // Paths the scene has no object at are remembered too, as empty entries.
    std::unordered_map<std::string, platform::Ref<platform::GameObject>> widgets_;
};
