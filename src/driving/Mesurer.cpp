#include "driving/Mesurer.h"

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

void Mesurer::SetValue(float v) {
    value = v;
    // A dial without a scale would turn its needle to a non-number; it stays at rest instead.
    const float ratio = max_value != 0.0f ? value / max_value : 0.0f;
    platform::Transform* needle = arrow->transform();
    platform::Vector3 euler = needle->localEulerAngles();
    euler.z = ratio * max_angle;
    needle->SetLocalEulerAngles(euler);
}
