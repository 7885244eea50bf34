#pragma once
#include "sim/Replay.h"

// The content a run is played on, as the hashes a replay carries: what the assets folder in use
// holds (the lines and rails, the reward wheel and advertisement settings) and what the game has
// built in (every line's missions, the train catalogue). Leaves StaticData as a new process has it.
class ContentIdentity {
public:
    ContentIdentity() = delete;

    static Replay::Content Current();
};
