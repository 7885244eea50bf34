#pragma once

namespace platform {
class GameObject;
}

// Whose eyes and ears the run uses: the driving camera or the walking figure's.
class OnFootView {
public:
    OnFootView() = delete;

    // The object of the walking figure's camera: its first child carries it.
    static platform::GameObject& FigureCamera(const platform::GameObject& figure);
    // Switches the audio listener on at `ears` and off at `deaf`, so one listener is on at a time.
    static void HearFrom(platform::GameObject& ears, platform::GameObject& deaf);
};
