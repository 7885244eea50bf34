#pragma once
#include "platform/core/Transform.h"

class Semaphore;
class SpeedLimit;

// The scene objects of the two free-ride hazards. Each builds the hazard's component on an object of
// its own under `parent`, with its model, lamps and texts wired in, and leaves it hidden until the
// rules show it.
class SignalModels {
public:
    SignalModels() = delete;

    // The signal's object is its track point: the rules put it on a way-point and it turns to face
    // the train, so the post stands beside the track at the driver's right, with one lamp that shows
    // every colour of the cycle (its light and its glowing glass). The on-screen indicator comes from
    // SignalWidgets.
    static Semaphore* BuildSemaphore(platform::Transform* parent);

    // The limit sign: a red-ringed white plate with the limit on it, facing -Z. The rules never move
    // the zone, so the scene hangs it in the driver's view (under the driving camera's mount, a couple
    // of metres ahead and up to the right).
    static SpeedLimit* BuildSpeedLimit(platform::Transform* parent);
};
