#pragma once
#include <cstdint>

namespace Qor::Utils {

// When a RunOnState calls its RunMethod. Scene data stores the number, hence Periodically = 100.
enum class RunType : int32_t {
    None = 0,
    OnCreate = 1,       // on creation
    OnActivate = 2,     // each time the component becomes active
    OnFirstFrame = 3,   // once, before its first frame
    OnFrame = 4,        // each frame
    OnPhysicsStep = 5,  // each physics step
    Periodically = 100  // before the first frame, then every RunFrequency seconds of game time
};

}  // namespace Qor::Utils
