/*
 * Computes the train's next speed from its current speed and the two lever demands, without
 * changing any state. Step nets the demands into a goal, then speeds up by Plus or slows by Minus
 * and the brake.
 */
#include "sim/SpeedModel.h"

#include <algorithm>
#include <cmath>

#include "driving/MainController.h"
#include "platform/math/Math.h"
#include "progress/StaticData.h"

SpeedModel::SpeedModel(const MainController& controller)
    : plus_(controller.spd_plus_delta),
      minus_(controller.spd_minus_delta),
      max_speed_(controller.max_speed),
      max_speed_delta_(controller.max_speed_delta),
      brake_force_(controller.brake_forece_multipler),
      max_brake_speed_(controller.max_brake_speed),
      engine_factor_(1.0f +
                     StaticData::Upgrades.at(StaticData::SelectedTrain).at(UpgradeType::Engine).Value() /
                         100.0f) {}

float SpeedModel::Plus(float speed) const {
    return plus_.Evaluate(std::fabs(speed) / max_speed_) * max_speed_delta_ * engine_factor_;
}

// The engine factor is left out, so an Engine upgrade changes how the train gains speed but not
// how it coasts down.
float SpeedModel::Minus(float speed) const {
    return minus_.Evaluate(std::fabs(speed) / max_speed_) * max_speed_delta_;
}

float SpeedModel::Step(float speed, float target_speed, float brake_speed) const {
    const float demand = target_speed - brake_speed;
    const float goal = platform::Math::Clamp(demand, 0.0f, max_speed_);
    // Brakes act only when their demand exceeds the throttle's. With a net demand of -5,
    // max_brake_speed_ 10 and brake_force_ 2, this gives (0.5 + 1) * 2 = 3 per step.
    const float brake = demand < 0.0f ? (std::fabs(demand / max_brake_speed_) + 1.0f) * brake_force_ : 0.0f;
    float magnitude = std::fabs(speed);
    if (goal > magnitude)
        magnitude += Plus(speed);
    else
        magnitude = std::max(0.0f, magnitude - (brake + Minus(speed)));
    // Ends a stop at exactly zero, which StoppingDistance tests for.
    if (goal == 0.0f && magnitude < max_speed_delta_) magnitude = 0.0f;
    return magnitude;
}
