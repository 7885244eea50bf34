#include "content/scenes/DrivingTuning.h"

#include "driving/MainController.h"
#include "platform/anim/AnimationCurve.h"

namespace {

using platform::Keyframe;

// The speed model adds its changes once per physics step (50 a second), and the player reads
// kmh = speed x 1.5, so 90 km/h is 60 units/s, the base train's top speed.
//
// Full throttle: the strongest step is max_speed_delta = 0.05 units/s (2.5 units/s each second), held
// up to 60 % of the top speed and then falling in a straight line to 75 % of it at the top: a traction
// motor's pull fades once it runs out of voltage, but only gently, because a stop-to-stop gap of
// 1 400 m must hold a run up to 90 km/h and a stop. 0 -> 90 km/h takes
// 1 000 x 60 / 50 x (0.6 + 1.6 x ln 4/3) = 1 272 steps, about 25.5 s over some 800 m, and the pull
// never reaches 0, so the top speed is always reached.
//
// Coasting sheds 5 % of max_speed_delta per step at standstill rising to 10 % at the top: about
// 3.7 km/h per 10 s at 90 km/h, 2.5 km/h at 30 km/h.
//
// Full brake (no throttle) takes (1 + 1) x brake_forece_multipler = 0.07 units/s per step on top of
// the coasting loss: 90 -> 0 km/h in about 16.3 s over some 485 m, so a run up to 90 km/h and a full
// stop fit in about 1 280 m. The lightest brake takes half of that.
//
// Reverse gear asks for a third of the forward goal (30 km/h at most) and pulls a third as hard.
constexpr float kStrongestStep = 0.05f;
constexpr float kFullPullUpTo = 0.6f;
constexpr float kPullAtTop = 0.75f;
constexpr float kCoastAtRest = 0.05f;
constexpr float kCoastAtTop = 0.1f;
constexpr float kBrakeFactor = 0.035f;
constexpr float kTopSpeed = 60.0f;
constexpr float kFullBrake = 80.0f;
constexpr float kReversePullDivider = 3.0f;

platform::AnimationCurve Pull() {
    const float fade = (kPullAtTop - 1.0f) / (1.0f - kFullPullUpTo);
    return platform::AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, 0.0f),
                                     Keyframe(kFullPullUpTo, 1.0f, 0.0f, fade),
                                     Keyframe(1.0f, kPullAtTop, fade, 0.0f)});
}

}  // namespace

void DrivingTuning::Apply(MainController& controller) {
    controller.spd_plus_delta = Pull();
    controller.spd_minus_delta = platform::AnimationCurve::Linear(0.0f, kCoastAtRest, 1.0f, kCoastAtTop);
    controller.max_speed_delta = kStrongestStep;
    controller.brake_forece_multipler = kBrakeFactor;
    controller.max_speed = kTopSpeed;
    controller.max_brake_speed = kFullBrake;
    controller.revers_speed_devider = kReversePullDivider;
    // A train waiting at its first platform stands still.
    controller.move_speed = 0.0f;
}
