#pragma once
#include "platform/gl/Frustum.h"
#include "platform/gl/LightPicker.h"
#include "platform/math/Math.h"

namespace platform {

// What every pass of one camera's drawing shares: where the eye is, what it sees, the scene's
// lights, ambient light and fog, and the clocks.
struct ViewState {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Matrix4x4 view_projection{1.0f};
    Vector3 camera_position{0.0f};
    Frustum frustum{Matrix4x4(1.0f)};
    LightPicker lights;
    Vector3 ambient{0.0f};
    Vector3 fog_color{0.0f};
    float fog_density = 0.0f;  // 0 when the scene has no fog
    float time = 0.0f;         // seconds of game time, for animated effects
    uint64_t frame = 0;
};

}  // namespace platform
