#pragma once

class MainController;
struct SegmentStyle;

// The audio sources of a run with their clips: the station and door sounds that SoundController
// times, and the running and brake noise whose volume and pitch the controller sets from the speed.
// All play flat (not placed in the scene): they are what the driver hears in the cab. The tunnel and
// the platform jingles are those of the line's station style.
class RunSounds {
public:
    RunSounds() = delete;

    static void Build(MainController& controller, const SegmentStyle& style);
};
