/*
 * Reduces a scene's lights to what one camera, and then one draw, needs. Gather rebuilds the main
 * light and the list of local lights; Choose and SpotsFirst then work with indices into that list.
 * Those indices hold only until the next Gather, which must therefore run before a view's draws.
 */
#include "platform/gl/LightPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/gl/Frustum.h"
#include "platform/render/Light.h"

namespace platform {

namespace {

Vector3 Radiance(const Light& light) {
    return Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
}

// Clamping the point into the box gives the box's nearest point, so a light inside is at distance
// 0; with x from 0 to 10, a light level with the box at x = 13 gives 9.
float SquaredDistance(const Bounds& box, const Vector3& point) {
    const Vector3 nearest = glm::clamp(point, box.min, box.max);
    const Vector3 d = point - nearest;
    return glm::dot(d, d);
}

}  // namespace

void LightPicker::Gather(const std::vector<Light*>& lights, const Frustum& view) {
    main_ = Directional{};
    locals_.clear();
    // Starts below zero so that even a black directional light, of strength 0, gives its
    // direction; on a tie the earlier light stays.
    float brightest = -1.0f;
    for (const Light* light : lights) {
        const Vector3 radiance = Radiance(*light);
        const Transform& t = *light->transform();
        if (light->type == Light::Type::Directional) {
            const float strength = std::max({radiance.r, radiance.g, radiance.b});
            if (strength > brightest) {
                brightest = strength;
                main_ = {t.forward(), radiance};
            }
            continue;
        }
        if (light->range <= 0.0f || light->intensity <= 0.0f) continue;
        Local local;
        local.position = t.position();
        local.range = light->range;
        if (!view.IntersectsSphere(local.position, local.range)) continue;
        local.color = radiance;
        if (light->type == Light::Type::Spot) {
            local.spot = true;
            local.direction = t.forward();
            // spotAngle is the whole cone, so 60 degrees stores cos 30, about 0.87.
            local.cos_half_angle =
                std::cos(0.5f * std::clamp(light->spotAngle, 1.0f, 179.0f) * Math::Deg2Rad);
        }
        locals_.push_back(local);
    }
}

int LightPicker::Choose(const Bounds& world, Choice& out) const {
    std::array<float, kMaxPerDraw> distance{};
    int count = 0;
    for (int i = 0; i < static_cast<int>(locals_.size()); ++i) {
        const Local& light = locals_[i];
        const float d = SquaredDistance(world, light.position);
        if (d > light.range * light.range) continue;
        if (count == kMaxPerDraw && d >= distance[kMaxPerDraw - 1]) continue;
        // Insertion into the short sorted list, dropping the furthest when it is full.
        int at = count < kMaxPerDraw ? count++ : kMaxPerDraw - 1;
        // With distances 1, 4, 9 held and d = 3, the 9 and 4 move up one and the new light lands
        // at index 1.
        while (at > 0 && distance[at - 1] > d) {
            distance[at] = distance[at - 1];
            out[at] = out[at - 1];
            --at;
        }
        distance[at] = d;
        out[at] = i;
    }
    return count;
}

int LightPicker::SpotsFirst(Choice& choice, int count) const {
    Choice points{};
    int spots = 0, others = 0;
    // Spots are packed in place, which works because the write index never passes i: with 2 and 7
    // as spots, 4 2 7 1 becomes 2 7 4 1.
    for (int i = 0; i < count; ++i) {
        if (locals_[choice[i]].spot)
            choice[spots++] = choice[i];
        else
            points[others++] = choice[i];
    }
    std::copy(points.begin(), points.begin() + others, choice.begin() + spots);
    return spots;
}

}  // namespace platform
