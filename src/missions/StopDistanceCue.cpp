#include "missions/StopDistanceCue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "missions/GameEvents.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

std::string StopDistanceCue::Text(float ahead) {
    const float metres = std::fabs(ahead);
    char text[32];
    if (metres >= 10.0f)
        std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(metres)));
    else
        std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(metres));
    // Below 0.05 the tenths print as "0.0 m", so " past" is left off: -0.04 gives "0.0 m", -1.2
    // gives "1.2 m past".
    return ahead < 0.0f && metres >= 0.05f ? std::string(text) + " past" : text;
}

float StopDistanceCue::BrakingDistance(const MainController& run, float share, float enough) {
    // The controller's speed model with the throttle shut and the brake held (its CalkulateSpeed).
    const float brake = (share + 1.0f) * run.brake_forece_multipler;
    const float step = platform::Time::fixedDeltaTime();
    float speed = std::fabs(run.move_speed);
    float distance = 0.0f;
    // The distance only grows: once past `enough` the answer to "does it stop in time" is known.
    while (speed > run.max_speed_delta && distance < enough) {
        // Speed lost in one fixed step, not per second: the lever's part is constant, the curve's
        // part depends on the current speed.
        const float slowing =
            brake + run.spd_minus_delta.Evaluate(speed / run.max_speed) * run.max_speed_delta;
        // With nothing slowing the train the loop would never end, so the distance counts as
        // infinite.
        if (slowing <= 0.0f) return std::numeric_limits<float>::infinity();
        speed -= slowing;
        distance += std::max(speed, 0.0f) * step;
    }
    return distance;
}

namespace {

// The least and the most `curve` takes anywhere: each piece between two keys lies within the hull of
// its Bezier points, and before the first and after the last key it holds the end values.
std::pair<float, float> Range(const platform::AnimationCurve& curve) {
    if (curve.keys.empty()) return {0.0f, 0.0f};
    float least = std::min(curve.keys.front().value, curve.keys.back().value);
    float most = std::max(curve.keys.front().value, curve.keys.back().value);
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        const platform::Keyframe& a = curve.keys[i - 1];
        const platform::Keyframe& b = curve.keys[i];
        const float third = (b.time - a.time) / 3.0f;
        for (const float v : {a.value, a.value + a.outTangent * third, b.value - b.inTangent * third}) {
            least = std::min(least, v);
            most = std::max(most, v);
        }
    }
    return {least, most};
}

}  // namespace

StopDistanceCue::Bounds StopDistanceCue::BrakingDistanceBounds(const MainController& run, float share) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float brake = (share + 1.0f) * run.brake_forece_multipler;
    const auto [least, most] = Range(run.spd_minus_delta);
    // The margins stand for the rounding of a thousand float steps, far below them.
    const float slowest = (brake + least * run.max_speed_delta) * 0.99f;
    const float fastest = (brake + most * run.max_speed_delta) * 1.01f;
    const float v = std::fabs(run.move_speed), last = run.max_speed_delta,
                step = platform::Time::fixedDeltaTime();
    if (!(v > last)) return {0.0f, 0.0f};  // not a single step is walked
    if (!(fastest > 0.0f)) return {kInfinity, kInfinity};
    // Slowing by at most s a step, the speeds stay above the line from v down by s a step, and the
    // steps go on at least until it reaches the last speed walked: over (v - last) / s steps whose
    // speeds sum to at least (v - last)(v + last - 2s) / 2s.
    const float low =
        std::max(0.0f, step * (v - last) * (v + last - 2.0f * fastest) / (2.0f * fastest) * 0.99f - 0.01f);
    // Slowing by at least s a step, the speeds sum to under v² / 2s.
    const float high = slowest > 0.0f ? step * v * v / (2.0f * slowest) * 1.01f + 0.01f : kInfinity;
    return {low, high};
}

bool StopDistanceCue::StopsWithin(const MainController& run, float room) {
    const Bounds bounds = BrakingDistanceBounds(run, kFirmBrake);
    if (bounds.high < room) return true;
    if (!(bounds.low < room)) return false;
    return BrakingDistance(run, kFirmBrake, room) < room;
}

void StopDistanceCue::Update() {
    const MainController* run = MainController::Instance.get();
    const GameEvents* rules = run ? run->events.get() : nullptr;
    // Between stations, the next one when the segment ahead holds it: braking from speed takes longer
    // than a station's approach.
    const Station* station = run ? run->station_now().get() : nullptr;
    if (run && !station && run->node)
        if (const platform::Ref<SubwayNode> ahead = run->NextNode()) station = ahead->GetStation().get();
    if (!rules || !station || run->stop_on_station() || run->isPassenger || !rules->NeedsStopAt(*station)) {
        Hide();
        return;
    }
    const platform::Transform& train = *run->player->transform();
    const platform::Vector3 sign = station->GetStopSign(!run->revers)->transform()->position();
    const float distance = platform::Math::Distance(train.position(), sign);
    const float ahead = train.InverseTransformPoint(sign).z >= 0.0f ? distance : -distance;
    // Past the sign, or once the stop is made or missed, it goes, unless the train backs up to the sign
    // in reverse gear: coming to rest within reach of it again still counts.
    const bool backing = run->move_back && ahead < 0.0f && ahead > -kRange;
    if (!backing && (!rules->not_stoped_at_station_yet || ahead < -station->stop_distance_offset)) {
        Hide();
        return;
    }
    if (ahead > kRange) {
        if (StopsWithin(*run, kRoom * ahead)) {
            Hide();
            return;
        }
        plate->SetActive(true);
        label->text = "BRAKE " + Text(ahead);
        label->color = kBrakeNow;
        return;
    }
    plate->SetActive(true);
    label->text = Text(ahead);
    label->color = Counts(*run, ahead, station->stop_distance_offset) ? kInside : ahead < 0.0f ? kPast : kFar;
}

bool StopDistanceCue::Counts(const MainController& run, float ahead, float tolerance) {
    if (std::fabs(ahead) >= tolerance) return false;
    // Where a full brake now would bring the train to rest (on along the way it moves, backwards in
    // reverse gear), still inside the tolerance.
    if (run.move_speed >= 0.0f) return ahead - BrakingDistance(run, 1.0f, ahead + tolerance) > -tolerance;
    return ahead + BrakingDistance(run, 1.0f, tolerance - ahead) < tolerance;
}

void StopDistanceCue::Hide() {
    if (plate->activeSelf()) plate->SetActive(false);
}
