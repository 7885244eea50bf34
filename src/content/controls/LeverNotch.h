#pragma once

namespace platform {
class Slider;
}

// The step a key press moves a cab lever by: a tenth of a smooth lever's travel, one whole notch of
// a notched one. The keyboard, the gamepad and scripted runs all step levers through it, so "one
// press" means the same everywhere.
class LeverNotch {
public:
    // Steps of a smooth lever over its whole travel.
    static constexpr int kSmoothSteps = 10;

    LeverNotch() = delete;

    // Moves `lever` by `steps` notches (negative: down), clamped to its ends. A smooth lever left
    // between two tenths (by a drag) goes to the next tenth in the direction asked, so a press always
    // moves it and never by more than a notch.
    static void Step(platform::Slider& lever, int steps);
};
