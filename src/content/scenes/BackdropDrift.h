#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// Sways the menu's camera slowly about a resting pose, always looking at one point, so the backdrop
// lives without pulling the eye from the panels. It has two poses, the platform and the showroom of
// the train screens, and glides from one to the other. Real time: nothing in the menu pauses it.
class BackdropDrift : public platform::Component {
public:
    struct Pose {
        platform::Vector3 rest{0.0f};
        platform::Vector3 target{0.0f};
    };
    Pose platform_view;
    Pose showroom_view;
    // Where it is going; the glide takes `glide_seconds`.
    bool showroom = false;
    float glide_seconds = 1.2f;
    // Half the sway along each world axis, in metres, and the seconds of one full sway.
    platform::Vector3 sway{6.0f, 0.8f, 3.0f};
    float period = 40.0f;

    void Start() override;
    void Update() override;

private:
    // 0 at the platform, 1 in the showroom.
    float blend_ = 0.0f;
};
