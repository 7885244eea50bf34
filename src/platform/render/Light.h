#pragma once
#include "platform/math/Color.h"
#include "platform/render/RenderComponent.h"

namespace platform {

// A light source at its object's transform; directional and spot lights shine along +Z.
class Light : public RenderComponent<Light> {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // metres; point and spot lights only
    float spotAngle = 30.0f;  // full cone angle in degrees; spot lights only
};

}  // namespace platform
