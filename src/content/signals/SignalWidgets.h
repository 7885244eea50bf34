#pragma once
#include "platform/core/Transform.h"

class Semaphore;

// The on-screen part of the signal: a plate in the top right corner with the signal's lamp and its
// distance, shown by the signal while the train is near.
class SignalWidgets {
public:
    SignalWidgets() = delete;

    // Builds the plate under `canvas` (a Canvas's object or any object below one), hidden, and wires
    // it into the signal's Indicator, Light and label.
    static void Build(Semaphore& semaphore, platform::Transform* canvas);
};
