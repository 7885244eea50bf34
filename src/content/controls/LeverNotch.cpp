#include "content/controls/LeverNotch.h"

#include <cmath>

#include "platform/ui/Slider.h"

namespace {

// A drag that stopped a hair short of a tenth counts as on it.
constexpr float kOnTheTenth = 1e-3f;

}  // namespace

void LeverNotch::Step(platform::Slider& lever, int steps) {
    if (steps == 0) return;
    if (lever.wholeNumbers) {
        lever.SetValue(lever.value() + static_cast<float>(steps));
        return;
    }
    const float at = lever.normalizedValue() * static_cast<float>(kSmoothSteps);
    const float from = steps > 0 ? std::floor(at + kOnTheTenth) : std::ceil(at - kOnTheTenth);
    lever.SetNormalizedValue((from + static_cast<float>(steps)) / static_cast<float>(kSmoothSteps));
}
