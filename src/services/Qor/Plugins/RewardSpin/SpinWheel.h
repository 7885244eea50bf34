#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/WorldField.h"

namespace platform {
class AudioSource;
}

namespace Qor::Plugins::RewardSpin {

// The wheel itself, on the wheel's image. A spin picks the prize first, then turns the wheel by whole
// turns plus the prize segment's angle, eased by a curve, so it comes to rest on that segment under
// the pointer; the looping wheel sound follows the motion through its pitch curve.
class SpinWheel : public platform::Component {
public:
    platform::Ref<platform::AudioSource> soundWheel;
    // Pick the motion curve at random from animationCurves instead of using animationCurve.
    bool useRandom = false;
    // Elapsed fraction of the spin (0..1) to turned fraction (0..1).
    platform::AnimationCurve animationCurve;
    std::vector<platform::AnimationCurve> animationCurves;
    // Elapsed fraction to the wheel sound's pitch.
    platform::AnimationCurve animationCurveSound;

    // The scene's wheel (hidden ones too).
    static SpinWheel& instance();

    bool isSpinning() const { return spinning; }
    float AnglePerItem() const { return anglePerItem; }

    void SetupWheel();
    // Ignored while a spin runs.
    void StartSpin();
    platform::Routine SpinTheWheel(float time, float maxAngle);
    void RewardPlayer();

    void Awake() override;

private:
    // The wheel's turn about the axis facing the viewer, 0..360 degrees.
    float Angle() const;
    void Turn(float degrees);

    static constexpr platform::WorldInstance<SpinWheel> instance_{};

    bool spinning = false;
    float anglePerItem = 0.0f;
    int randomTime = 0;
    int itemNumber = 0;
};

}  // namespace Qor::Plugins::RewardSpin
