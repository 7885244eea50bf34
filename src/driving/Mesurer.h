#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
}

// A dial: the needle turns about its own z axis in proportion to the value, reaching max_angle at
// max_value. Values beyond the scale turn it further; negative ones turn it the other way.
class Mesurer : public platform::Component {
public:
    float max_value = 1.0f;
    platform::Ref<platform::RectTransform> arrow;
    float max_angle = 0.0f;

    float Value() const { return value; }
    void SetValue(float v);

private:
    float value = 0.0f;
};
