#pragma once
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

namespace platform {

// Falling rain inside a box around its object; content hangs it under the camera so the rain goes
// wherever the view goes. The window draws a number of drops proportional to the intensity.
class RainEffect : public RenderComponent<RainEffect> {
public:
    float intensity = 0.0f;  // 0 is dry, 1 is full rain; the window clamps other values to that range
    Bounds area{{-20.0f, -2.0f, -20.0f}, {20.0f, 15.0f, 20.0f}};  // in the object's local frame
};

}  // namespace platform
