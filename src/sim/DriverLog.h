#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/GamepadAxis.h"
#include "platform/math/Math.h"

class Horn;

namespace platform {
class Button;
class Slider;
class World;
}  // namespace platform

// What a run's driver (the bot, a script) did to the game, as the game took it: the buttons it
// pressed, where the levers ended up, how it moved the stick and the mouse, when it held the horn.
// Every driver works the game through these calls, so a run that records (metro-sim --record) keeps
// each one with the moment it happened, and a replay does the same things at the same moments with
// no driver at all. A world records only once Start is called on it.
class DriverLog {
public:
    // When, within a frame, a driver acted: the same deed at another point of the frame order would
    // be seen by other components at another time.
    enum class Phase : uint8_t { BetweenFrames, Update, FixedUpdate };
    enum class Kind : uint8_t { Click, Lever, Axis, Mouse, HornDown, HornUp };
    static constexpr int kKinds = 6;
    static constexpr int kPhases = 3;

    struct Action {
        uint64_t frame = 0;
        Phase phase = Phase::Update;
        Kind kind = Kind::Click;
        // The widget's object path (Click, Lever, HornDown, HornUp).
        std::string path;
        // Lever: its value; Axis: the axis number and its value; Mouse: position x, y, movement x, y.
        std::array<float, 4> values{};

        bool operator==(const Action&) const = default;
    };

    explicit DriverLog(platform::World&) {}

    // From now on the current world keeps what its drivers do.
    static void Start();
    // The current world's log, or null when it does not record.
    static DriverLog* Recording();

    // Between two frames (a script's steps) rather than inside one; the runner says which.
    void SetBetweenFrames(bool between) { between_frames_ = between; }
    const std::vector<Action>& actions() const { return actions_; }

    // --- what drivers call: each does the deed and, when the world records, keeps it ----------
    // Presses the button as a tap would; false when it took no press.
    static bool Press(platform::Button& button);
    // Puts a lever at a fraction (0..1) of its travel, and keeps where it ended when that moved it.
    static void MoveLever(platform::Slider& lever, float fraction);
    // Steps a lever by notches as the notch keys do.
    static void StepLever(platform::Slider& lever, int notches);
    static void SetStick(platform::GamepadAxis axis, float value);
    // A pointer moved to `position` by `delta` pixels (a look round the cabin).
    static void MoveMouse(platform::Vector2 position, platform::Vector2 delta);
    static void SetHorn(Horn& horn, bool down);

    // Does what `action` did again, in the current world; false when the world has nothing to do it
    // with (a replay that went out of step with the run it came from).
    static bool Perform(const Action& action);

private:
    void Keep(Action action);
    static void KeepLever(const platform::Slider& lever, float before);

    bool recording_ = false;
    bool between_frames_ = false;
    std::vector<Action> actions_;
};
