#include "content/scenes/BackdropDrift.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void BackdropDrift::Update() {
    const float phase = 2.0f * platform::Math::PI * platform::Time::unscaledTime() / period;
    // Three different rates, so the path never visibly repeats.
    const platform::Vector3 offset{sway.x * std::sin(phase), sway.y * std::sin(phase * 0.73f + 1.0f),
                                   sway.z * std::sin(phase * 0.51f + 2.0f)};
    transform()->SetPosition(rest + offset);
    transform()->LookAt(target);
}
