#pragma once
#include "platform/core/Component.h"

// Stands where the driver bot stood in the run a replay came from and, at the same points of each
// frame (its physics steps and its Update), does again what the bot did then.
class ReplayDriver : public platform::Component {
public:
    void FixedUpdate() override;
    void Update() override;
};
