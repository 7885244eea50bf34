#pragma once

class MainController;

// The base train's feel: the speed model's curves and factors as the driving scene sets them. The
// selected train's upgrades scale these when the run starts.
class DrivingTuning {
public:
    DrivingTuning() = delete;

    static void Apply(MainController& controller);
};
