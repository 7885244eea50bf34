#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace platform {

class World;

// Scene-wide look of one world: the sky, the ambient light and the fog. A world service, so a fresh
// world (each test, each simulator run) starts from the defaults; game code reaches the current
// world's settings through Current().
class RenderSettings {
public:
    explicit RenderSettings(World&) {}

    static RenderSettings& Current();

    // Drawn behind everything by cameras that clear to the sky, tinted by its "_Tint" colour. Without
    // one the camera's background colour shows.
    std::shared_ptr<Material> skybox;
    Color ambientLight = Color(0.2f, 0.2f, 0.2f);
    bool fog = false;
    Color fogColor = Color::gray();
    float fogDensity = 0.01f;  // exponential fog, per metre
};

}  // namespace platform
