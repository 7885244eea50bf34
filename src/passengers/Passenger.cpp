/*
 * Walks a body from point to point, one step a frame. Go and GoBack choose a destination through
 * SteerTo; Update moves the body forward until it is near the marker, and OnWayPoint then takes
 * the next point, ends the way back or reports the entry. Init has to come before any walk, since
 * it makes the body and the animator that the walk uses.
 */
#include "passengers/Passenger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using platform::Vector3;

namespace {
// The first destination is lifted so the body aims over the platform edge rather than at the door sill.
constexpr float kFirstPointLift = 0.5f;
// The walk cycle looks natural at this fraction of the walking speed.
constexpr float kAnimSpeedPerUnit = 0.5f;
// Playback rate of the animator as a whole, separate from the "speed" parameter that SetGoing
// changes.
constexpr float kPlaybackSpeed = 0.6f;
}  // namespace

void Passenger::Init(const platform::Prefab& model,
                     std::shared_ptr<const platform::Animator::Controller> anim_controller) {
    Clear();
    platform::GameObject* body = platform::Instantiate(model, transform(), true);
    body->transform()->SetLocalPosition(platform::vec3::zero);
    body->transform()->SetLocalScale(platform::vec3::one);
    // Turns the passenger object, and the body below it turns along. The angle is added to the
    // heading left by an earlier Init.
    transform()->Rotate(Vector3(0.0f, platform::Random::Range(0.0f, 360.0f), 0.0f));

    passanger = body->transform();
    // The platform ahead is filled while its segment may still be switched off.
    anim = body->GetComponentInChildren<platform::Animator>(true);
    anim->SetController(std::move(anim_controller));
    start_position = transform()->position();
    going = false;
    returning = false;
    reached = false;
    anim->speed = kPlaybackSpeed;
}

void Passenger::Go() {
    if (waypoints.empty()) {
        platform::Log::Error("Passenger '" + gameObject()->Path() + "' has no way-points to walk");
        return;
    }
    platform::Log::Info("GO");
    wp_id = 0;
    SteerTo(waypoints.front() + platform::vec3::up * kFirstPointLift);
    SetGoing(true);
    // Reset for each walk, so a passenger sent again releases the next in the queue again. GoBack
    // leaves both as they are, so turning back does not raise a second event.
    queue_event_casted = false;
    going_time = 0.0f;
    returning = false;
}

void Passenger::GoBack() {
    wp_id = 0;
    SteerTo(start_position);
    returning = true;
}

void Passenger::Clear() {
    if (passanger) platform::Destroy(passanger->gameObject());
    passanger.reset();
    anim.reset();
    going = false;
}

void Passenger::SetGoing(bool value) {
    going = value;
    anim->SetFloat("speed", value ? speed * kAnimSpeedPerUnit : 0.0f);
}

bool Passenger::HaveTimeToEnter() const {
    const size_t n = waypoints.size();
    if (n < 2) {
        platform::Log::Error("Passenger '" + gameObject()->Path() + "' has no path into the train");
        return false;
    }
    // With the two points 2 units apart, a walker 1.5 from the inner one still gets in, while one
    // 2.5 away does not.
    const Vector3& inside = waypoints[n - 1];
    return platform::Math::Distance(passanger->position(), inside) <
           platform::Math::Distance(waypoints[n - 2], inside);
}

bool Passenger::WP_Reached() const {
    // Measured to the marker and not to waypoints[wp_id], because the first point is lifted and
    // the way back is not among the way-points.
    return platform::Math::Distance(passanger->position(), target->position()) <= change_wp_dist;
}

bool Passenger::Last_WP() const {
    return wp_id + 1 == static_cast<int>(waypoints.size());
}

void Passenger::Update() {
    if (!going) return;
    QueueCheck();
    passanger->Translate(platform::vec3::forward * (speed * platform::Time::deltaTime()));
    if (WP_Reached()) OnWayPoint();
}

void Passenger::QueueCheck() {
    going_time += platform::Time::deltaTime();
    if (queue_event_casted || going_time < queue_time || QueueEvent.HandlerCount() == 0) return;
    QueueEvent.Raise(*this);
    queue_event_casted = true;
}

void Passenger::OnWayPoint() {
    // Tested first: GoBack sets wp_id to 0, so the last-point test would otherwise send a
    // returning walker on to the next way-point.
    if (returning) {
        SetGoing(false);
        returning = false;
    } else if (!Last_WP()) {
        NextWP();
    } else {
        SetGoing(false);
        // Set before the event, so handlers already see Reached() as true. It holds until the next
        // Init, which is how the queue passes over those inside.
        reached = true;
        OnFinished.Raise(*this);
    }
}

void Passenger::NextWP() {
    ++wp_id;
    SteerTo(waypoints[wp_id]);
}

void Passenger::SteerTo(const Vector3& destination) {
    target->SetPosition(destination);
    passanger->LookAt(*target);
}
