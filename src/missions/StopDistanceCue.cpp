/*
 * Works out anew each frame what the plate shows, keeping no state between frames. Update finds
 * the station that matters, measures the way to its stop sign, and then picks one of three
 * outcomes: hidden, the early brake call beyond kRange, or the plain countdown within it.
 * BrakingDistance serves the early call, and Text formats the metres for both.
 */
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

void StopDistanceCue::Update() {
    const MainController* run = MainController::Instance.get();
    const GameEvents* rules = run ? run->events.get() : nullptr;
    // Between stations, the next one when the segment ahead holds it: braking from speed takes longer
    // than a station's approach.
    const Station* station = run ? run->station_now.get() : nullptr;
    if (run && !station && run->node)
        if (const platform::Ref<SubwayNode> ahead = run->NextNode()) station = ahead->GetStation().get();
    // The null tests must come first, as the later terms read through run, rules and station; a
    // null run leaves both others null.
    if (!rules || !station || run->stop_on_station || run->isPassenger || !rules->not_stoped_at_station_yet ||
        !rules->NeedsStopAt(*station)) {
        Hide();
        return;
    }
    const platform::Transform& train = *run->player->transform();
    const platform::Vector3 sign = station->GetStopSign(!run->revers)->transform()->position();
    const float distance = platform::Math::Distance(train.position(), sign);
    // The sign's z in the train's own space only gives the side, ahead or behind; the length is
    // the straight-line distance.
    const float ahead = train.InverseTransformPoint(sign).z >= 0.0f ? distance : -distance;
    if (ahead < -station->stop_distance_offset) {
        Hide();
        return;
    }
    if (ahead > kRange) {
        // With 400 m to go the bound is 360 m: the plate stays hidden while a firm brake needs
        // less than that.
        if (BrakingDistance(*run, kFirmBrake, kRoom * ahead) < kRoom * ahead) {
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
    label->color = distance < station->stop_distance_offset ? kInside : ahead < 0.0f ? kPast : kFar;
}

void StopDistanceCue::Hide() {
    if (plate->activeSelf()) plate->SetActive(false);
}
