/*
 * Runs a spin from the draw to the payout. StartSpin draws the duration and winning segment up
 * front and gives the SpinTheWheel coroutine a target angle; the coroutine turns the image frame
 * by frame and finally calls RewardPlayer. That stores the result in the manager before the panel
 * shows and pays it, since both steps read it from there. SetupWheel must have run earlier,
 * because the target angle is built from anglePerItem.
 */
#include "services/Qor/Plugins/RewardSpin/SpinWheel.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinScript.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinUIHandler.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"

namespace Qor::Plugins::RewardSpin {

namespace {

// A spin lasts this many duration units.
constexpr float kSecondsPerUnit = 5.0f;

const SpinWheelSetup& Setup() {
    return *RewardSpinScript::instance().spinWheelSetup;
}

}  // namespace

SpinWheel& SpinWheel::instance() {
    if (!instance_) instance_ = platform::FindObjectOfType<SpinWheel>(true);
    return *instance_;
}

// On waking rather than before the first frame: a reward that opens the wheel spins it in that
// same frame.
void SpinWheel::Awake() {
    SetupWheel();
}

// The integer division drops the remainder: with seven segments the last one starts at 306
// degrees, leaving a gap of 54 after it. An empty list gives 0 instead of a division by zero.
void SpinWheel::SetupWheel() {
    spinning = false;
    const int segments = static_cast<int>(Setup().rewardsList.size());
    // Whole degrees, as the wheel's art is laid out: seven segments are 51 degrees apart.
    anglePerItem = segments > 0 ? static_cast<float>(360 / segments) : 0.0f;
}

void SpinWheel::StartSpin() {
    if (spinning) return;
    const SpinWheelSetup& setup = Setup();
    randomTime = platform::Random::Range(setup.spinDurationMin, setup.spinDurationMax);
    itemNumber = setup.GetRandItem();
    const float time = kSecondsPerUnit * static_cast<float>(randomTime);
    // With seven segments, item 4, randomTime 2 and speed 3 this is 51 × 4 + 6 × 360 = 2364
    // degrees: six whole turns and a rest at 204.
    const float maxAngle =
        anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime * setup.speed) * 360.0f;
    StartCoroutine(SpinTheWheel(time, maxAngle));
}

platform::Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    float elapsed = 0.0f;
    const float start = Angle();
    // Subtracting the start keeps the last spin's resting angle out of the result: from 102 to
    // 2364 the wheel turns 2262 degrees.
    const float turn = maxAngle - start;
    const int index = platform::Random::Range(0, static_cast<int>(animationCurves.size()));
    const platform::AnimationCurve* curve = &animationCurve;
    if (useRandom) {
        platform::Log::Debug("Animation Curve №" + std::to_string(index));
        // With useRandom set, animationCurves must not be empty, or at() throws.
        curve = &animationCurves.at(static_cast<size_t>(index));
    }
    if (soundWheel) {
        soundWheel->loop = true;
        soundWheel->Play();
    }
    // A time of 0 skips the loop, so its divisions never see a zero and the wheel goes straight to
    // the prize.
    while (elapsed < time) {
        Turn(start + turn * curve->Evaluate(elapsed / time));
        elapsed += platform::Time::deltaTime();
        if (soundWheel) soundWheel->pitch = animationCurveSound.Evaluate(elapsed / time);
        co_await platform::NextFrame();
    }
    // The loop's last evaluation is below 1, so this step sets the exact prize angle whatever the
    // curve's end looks like.
    Turn(start + turn);
    // Cleared before RewardPlayer, because EnableButtons leaves SPIN locked while isSpinning() is
    // true.
    spinning = false;
    if (soundWheel) soundWheel->Stop();
    RewardPlayer();
}

void SpinWheel::RewardPlayer() {
    RewardSpinScript& manager = RewardSpinScript::instance();
    manager.itemNumber = itemNumber;
    // Used for the log line only; the amount paid comes from the manager's rewardCount().
    const int coins = Setup().GetReward(itemNumber);
    platform::Log::Debug("Вы выйграли приз №" + std::to_string(itemNumber) + ": " + std::to_string(coins));
    RewardSpinUIHandler& panel = RewardSpinUIHandler::instance();
    panel.SpinCompleted();
    panel.AddMoney(manager.rewardCount());
}

float SpinWheel::Angle() const {
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 below, while 725 becomes
    // 5.
    const float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

void SpinWheel::Turn(float degrees) {
    transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace Qor::Plugins::RewardSpin
