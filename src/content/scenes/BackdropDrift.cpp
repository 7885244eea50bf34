#include "content/scenes/BackdropDrift.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void BackdropDrift::Start() {
    blend_ = showroom ? 1.0f : 0.0f;
    Update();
}

void BackdropDrift::Update() {
    const float step = platform::Time::unscaledDeltaTime() / glide_seconds;
    blend_ = std::clamp(blend_ + (showroom ? step : -step), 0.0f, 1.0f);
    // Eased at both ends, so the camera neither jerks away nor bumps into place.
    const float k = blend_ * blend_ * (3.0f - 2.0f * blend_);
    const platform::Vector3 rest = platform_view.rest + (showroom_view.rest - platform_view.rest) * k;
    const platform::Vector3 target = platform_view.target + (showroom_view.target - platform_view.target) * k;

    const float phase = 2.0f * platform::Math::PI * platform::Time::unscaledTime() / period;
    // Three different rates, so the path never visibly repeats; the showroom sways less.
    const platform::Vector3 offset{sway.x * std::sin(phase), sway.y * std::sin(phase * 0.73f + 1.0f),
                                   sway.z * std::sin(phase * 0.51f + 2.0f)};
    transform()->SetPosition(rest + offset * (1.0f - 0.8f * k));
    transform()->LookAt(target);
}
