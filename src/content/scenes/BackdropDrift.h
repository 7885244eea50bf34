#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// Sways the menu's camera slowly about a resting pose, always looking at one point, so the backdrop
// lives without pulling the eye from the panels. Real time: nothing in the menu pauses it.
class BackdropDrift : public platform::Component {
public:
    platform::Vector3 rest{0.0f};
    platform::Vector3 target{0.0f};
    // Half the sway along each world axis, in metres, and the seconds of one full sway.
    platform::Vector3 sway{6.0f, 0.8f, 3.0f};
    float period = 40.0f;

    void Start() override { Update(); }
    void Update() override;
};
