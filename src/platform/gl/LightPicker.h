#pragma once
#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class Frustum;
class Light;

// Chooses the lights of each draw: the main directional light for everything, and the nearest few
// point and spot lights whose range reaches a renderer's bounds (tunnel lamps, platform lights, the
// train's headlights). Lights are gathered once per camera; choosing then needs no allocation.
class LightPicker {
public:
    static constexpr int kMaxPerDraw = 8;

    // A point or spot light as the shaders take it.
    struct Local {
        Vector3 position{0.0f};
        float range = 0.0f;
        Vector3 color{0.0f};  // colour times intensity
        bool spot = false;
        Vector3 direction{0.0f, 0.0f, 1.0f};
        float cos_half_angle = -1.0f;
    };
    struct Directional {
        Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
        Vector3 color{0.0f};                   // black when the scene has none
    };
    using Choice = std::array<int, kMaxPerDraw>;

    // The brightest enabled directional light is the main one; point and spot lights are kept when
    // their sphere of reach touches the view.
    void Gather(const std::vector<Light*>& lights, const Frustum& view);

    const Directional& main() const { return main_; }
    const std::vector<Local>& locals() const { return locals_; }
    // Indices into locals() of the lights reaching `world`, nearest first; returns how many.
    int Choose(const Bounds& world, Choice& out) const;
    // Reorders the first `count` of a choice so its spot lights come first, each group keeping its
    // order; returns how many spots there are.
    int SpotsFirst(Choice& choice, int count) const;

private:
    Directional main_;
    std::vector<Local> locals_;
};

}  // namespace platform
