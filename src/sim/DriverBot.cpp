#include "sim/DriverBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/scenes/GameSceneNames.h"
#include "driving/MainController.h"
#include "driving/ToggleButton.h"
#include "missions/GameEvents.h"
#include "missions/Semaphore.h"
#include "missions/SpeedLimit.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"

namespace {

// Positions tried on a lever that has no notches.
constexpr int kSmoothLeverSteps = 20;
// The approach is planned at this share of the full brake.
constexpr float kPlanBrake = 0.9f;
// Metres kept in hand on every braking decision, against the odd way-point the controller cuts short.
constexpr float kBrakeMargin = 0.05f;
// Standing within this of the point aimed at is arrival; creeping on would only start the train again.
constexpr float kArrived = 0.5f;
// How far a point may lie off the track and still be on it (a signal stands on its way-point).
constexpr float kOnTrack = 5.0f;
// Where to wait for a red signal, short of it.
constexpr float kSignalStandoff = 10.0f;
// A signal is only passed this long before it turns red.
constexpr float kSignalMargin = 2.0f;
// The arrival time at a signal is reckoned at no less than this speed (a standing train gets going).
constexpr float kSlowestEta = 5.0f;
// Kept under a speed limit besides the last step's overshoot, in units/s.
constexpr float kLimitMargin = 0.05f;

// Seconds until the signal shows red, 0 while it does.
float TimeToRed(const Semaphore::SemaphoreModel& model) {
    float t = 0.0f;
    for (size_t i = 0; i < model.queue.size(); ++i) {
        if (model.queue[i].color == Semaphore::kRed) return t;
        t += i == 0 ? model.time : model.queue[i].time;
    }
    return std::numeric_limits<float>::infinity();
}

// The farthest the controller moves a train in one step: to the way-point it heads for, one way-point
// further each step. The line's sparsest node sets it.
float StepCap(const MainController& controller) {
    float cap = 0.0f;
    for (platform::Transform* child : controller.subway->children()) {
        const SubwayNode* node = child->gameObject()->GetComponent<SubwayNode>();
        if (!node) continue;
        const auto& points = node->WayPointDirect();
        if (points.size() < 2) continue;
        float length = 0.0f;
        for (size_t i = 1; i < points.size(); ++i)
            length += platform::Math::Distance(points[i - 1], points[i]);
        cap = std::max(cap, length / static_cast<float>(points.size() - 1));
    }
    return cap > 0.0f ? cap : std::numeric_limits<float>::infinity();
}

}  // namespace

void DriverBot::Update() {
    controls_.TapThrough(GameSceneNames::kBriefingClose);
    controls_.TapThrough(GameSceneNames::kAchievementClose);
}

void DriverBot::FixedUpdate() {
    MainController* controller = MainController::Instance.get();
    // Before its Start the controller has not placed the train yet.
    if (!controller || !controller->node || controller->pause || controller->isPassenger) return;
    if (bound_.get() != controller) Bind(*controller);
    if (stopping_.empty()) return;
    Drive(*controller);
}

void DriverBot::Bind(MainController& controller) {
    bound_ = &controller;
    track_.Clear();
    model_.emplace(controller);
    stopping_.clear();
    brake_levels_.clear();
    dwelling_ = false;
    holding_for_signal_ = false;
    // A run that starts at a platform has nothing to stop for there.
    served_ = controller.station_now();

    platform::Slider* throttle = controls_.Throttle();
    platform::Slider* brake = controls_.Brake();
    if (!throttle || !brake) {
        platform::Log::Warning(
            "DriverBot: the scene shows no throttle and brake levers; the bot cannot drive");
        return;
    }
    // What the levers ask of the controller is the scene's binding; one try at full travel tells.
    CabControls::Move(throttle, 1.0f);
    full_throttle_ = controller.target_speed;
    CabControls::Move(throttle, 0.0f);
    CabControls::Move(brake, 1.0f);
    const float full_brake = controller.brake_speed;
    CabControls::Move(brake, 0.0f);

    const int positions = brake->wholeNumbers
                              ? std::max(1, static_cast<int>(std::lround(brake->maxValue - brake->minValue)))
                              : kSmoothLeverSteps;
    step_cap_ = StepCap(controller);
    const float step = platform::Time::fixedDeltaTime();
    for (int i = 0; i <= positions; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(positions);
        brake_levels_.push_back(level);
        stopping_.emplace_back(*model_, level * full_brake, step, step_cap_);
        if (level <= kPlanBrake) plan_level_ = static_cast<size_t>(i);
    }
    if (plan_level_ == 0) plan_level_ = stopping_.size() - 1;
    horizon_ = stopping_[plan_level_].From(model_->max_speed()) + 2.0f * model_->max_speed() * step;
}

void DriverBot::Drive(MainController& controller) {
    if (served_ && controller.station_now() != served_) served_.reset();
    if (!dwelling_ && controller.stop_on_station() && controller.station_now() != served_)
        BeginDwell(controller, true);
    if (dwelling_) {
        Levers(0.0f, 1.0f);
        dwell_left_ -= platform::Time::deltaTime();
        if (dwell_left_ > 0.0f) return;
        if (DoorsOpen()) controls_.Press({GameSceneNames::kArcadeDoors, GameSceneNames::kHardcoreDoors});
        dwelling_ = false;
    }

    const std::vector<TrackAhead::Leg> legs = track_.Ahead(controller, horizon_);
    std::optional<Target> target = NextStation(controller, legs);
    if (std::optional<Target> signal = RedSignal(controller, legs);
        signal && (!target || signal->distance < target->distance))
        target = signal;

    const float cap = SpeedCap(controller);
    if (target)
        Approach(controller, *target, cap);
    else
        Cruise(controller, cap);
}

bool DriverBot::MustStopAt(const MainController& controller, const Station& station) const {
    switch (options.stop_at) {
        case StopAt::All:
            return true;
        case StopAt::None:
            return false;
        case StopAt::Required:
            break;
    }
    const Mission& mission = controller.events->mission;
    return !mission.can_ignore_stations || station.name == mission.station_finish ||
           (mission.distance_before_station && station.name == mission.station_start);
}

std::optional<DriverBot::Target> DriverBot::NextStation(const MainController& controller,
                                                        const std::vector<TrackAhead::Leg>& legs) {
    for (const TrackAhead::Leg& leg : legs) {
        if (leg.node->type != NodeType::Station) continue;
        platform::Ref<Station> station = leg.node->GetStation();
        if (!station || station == served_ || !MustStopAt(controller, *station)) continue;
        const platform::Vector3 sign = station->GetStopSign(!leg.revers)->transform()->position();
        const float at_sign = leg.start + track_.Project(*leg.node, leg.revers, sign).along;
        // Overrun already: that stop is lost, the next one is not.
        if (at_sign < -station->stop_distance_offset) continue;
        return Target{at_sign - options.stop_offset, station};
    }
    return std::nullopt;
}

std::optional<DriverBot::Target> DriverBot::RedSignal(const MainController& controller,
                                                      const std::vector<TrackAhead::Leg>& legs) {
    const GameEvents& rules = *controller.events;
    const Semaphore* signal = rules.semaphore.get();
    if (!signal) return std::nullopt;
    const float speed = controller.move_speed;
    if (!signal->Active()) {
        holding_for_signal_ = false;
        // Once its delay has run out the rules put a signal up at the far end of the next node the train
        // enters that is no station, a node's length ahead at most: too close to stop for from the top
        // speed. So the train comes into that node slow enough to stop there, whatever it will show. On
        // an end segment the far end of the loop is back beside its entry: that signal is passed as soon
        // as it shows, and no speed helps.
        if (!rules.mission.freeride) return std::nullopt;
        for (size_t i = 1; i < legs.size(); ++i) {
            if (legs[i].node->type == NodeType::Station) continue;
            if (rules.time_to_next_semaphore > legs[i].start / std::max(speed, kSlowestEta) + kSignalMargin)
                continue;
            if (legs[i].node->type == NodeType::Finish) break;
            const float post = legs[i].start + legs[i].length;
            if (stopping_.back().From(speed) > post - kSignalStandoff) break;
            return Target{post - kSignalStandoff, {}};
        }
        return std::nullopt;
    }
    const platform::Vector3 post = signal->transform()->position();
    for (const TrackAhead::Leg& leg : legs) {
        const TrackAhead::Projection at = track_.Project(*leg.node, leg.revers, post);
        if (at.off > kOnTrack) continue;
        const float distance = leg.start + at.along;
        if (distance <= 0.0f) break;
        if (holding_for_signal_ && !(signal->model.CurrentColor() == Semaphore::kGreen))
            return Target{distance - kSignalStandoff, {}};
        holding_for_signal_ = false;
        const float eta = distance / std::max(speed, kSlowestEta);
        const bool stoppable = stopping_.back().From(speed) <= distance - kSignalStandoff;
        // A red that cannot be stopped for any more is run; braking would only lose time.
        if (stoppable && eta + kSignalMargin >= TimeToRed(signal->model)) {
            holding_for_signal_ = true;
            return Target{distance - kSignalStandoff, {}};
        }
        break;
    }
    return std::nullopt;
}

float DriverBot::SpeedCap(const MainController& controller) const {
    float cap = model_->max_speed();
    if (options.max_kmh) cap = std::min(cap, *options.max_kmh / MainController::kmh_mul);
    if (const SpeedLimit* zone = controller.events->speed_limit.get(); zone && zone->Active()) {
        const float limit = zone->check_speed / MainController::kmh_mul;
        cap = std::min(cap, limit - model_->Plus(limit) - kLimitMargin);
    }
    return cap;
}

void DriverBot::Approach(const MainController& controller, const Target& target, float cap) {
    const float speed = controller.move_speed;
    if (speed == 0.0f && target.distance <= kArrived) {
        Levers(0.0f, 1.0f);
        // Aimed outside the stop tolerance, the stop does not count; the bot waits all the same.
        if (target.station && !controller.stop_on_station()) {
            served_ = target.station;
            BeginDwell(controller, false);
        }
        return;
    }
    const float step = platform::Time::fixedDeltaTime();
    const float faster = speed < cap ? speed + model_->Plus(speed) : speed;
    const float then = target.distance - std::min(faster * step, step_cap_);
    if (stopping_[plan_level_].From(faster) <= then - kBrakeMargin) {
        Cruise(controller, cap);
        return;
    }
    // The gentlest setting that still stops in time; the full brake when none does.
    for (size_t i = 0; i < stopping_.size(); ++i) {
        if (stopping_[i].From(speed) <= target.distance - kBrakeMargin) {
            Levers(0.0f, brake_levels_[i]);
            return;
        }
    }
    Levers(0.0f, 1.0f);
}

void DriverBot::Cruise(const MainController& controller, float cap) {
    const SpeedLimit* zone = controller.events->speed_limit.get();
    // A zone gives ten seconds to get under its limit: every one of them is needed from the top speed.
    if (zone && zone->Active() && controller.move_speed > cap) {
        Levers(0.0f, 1.0f);
        return;
    }
    Levers(full_throttle_ > 0.0f ? cap / full_throttle_ : 0.0f, 0.0f);
}

void DriverBot::BeginDwell(const MainController& controller, bool with_doors) {
    dwelling_ = true;
    dwell_left_ = options.dwell;
    if (controller.station_now()) served_ = controller.station_now();
    if (with_doors && !DoorsOpen())
        controls_.Press({GameSceneNames::kArcadeDoors, GameSceneNames::kHardcoreDoors});
}

bool DriverBot::DoorsOpen() {
    platform::GameObject* widget = controls_.Doors();
    const ToggleButton* toggle = widget ? widget->GetComponent<ToggleButton>() : nullptr;
    return toggle ? toggle->IsOn() : bound_ && bound_->doorsOpen;
}

void DriverBot::Levers(float throttle, float brake) {
    CabControls::Move(controls_.Throttle(), throttle);
    CabControls::Move(controls_.Brake(), brake);
}
