#pragma once
#include "platform/anim/AnimationCurve.h"

class MainController;

// The controller's speed model in forward gear, copied from a running controller once its train's
// upgrades are applied, so that the bot can try a lever setting out for many steps ahead without
// touching the train. Step and Plus follow CalkulateSpeed and SpdPlusDelta to the letter; a change
// there must be mirrored here, or the bot's stops drift off their signs.
class SpeedModel {
public:
    explicit SpeedModel(const MainController& controller);

    // Speed after one physics step from `speed` with the given throttle and brake demands.
    float Step(float speed, float target_speed, float brake_speed) const;
    // What one step with throttle adds below the goal.
    float Plus(float speed) const;
    float Minus(float speed) const;

    float max_speed() const { return max_speed_; }
    float max_brake_speed() const { return max_brake_speed_; }

private:
    platform::AnimationCurve plus_;
    platform::AnimationCurve minus_;
    float max_speed_;
    float max_speed_delta_;
    float brake_force_;
    float max_brake_speed_;
    // 1 + the selected train's Engine upgrade in percent.
    float engine_factor_;
};
