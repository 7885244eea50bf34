/*
 * Takes one platform queue through a train's visit. Init prepares the passengers and links their
 * events, GoToTrain gives them a shared path and starts the first, and from then on each
 * QueueEvent starts the next one. OnDoorsClosed ends the boarding, and the next Init clears what
 * is left. `count` bounds every walk over the queue, and `sent` tells OnDoorsClosed whether paths
 * were handed out.
 */
#include "passengers/PassangerSpot.h"

#include <limits>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "passengers/Passenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

using platform::Ref;
using platform::Vector3;

void PassangerSpot::Init(int requested) {
    Release();
    // For a queue of 4, a request for 7 gives 4 and a request for -1 gives 0.
    count = platform::Math::Clamp(requested, 0, MaxCount());
    // The handlers hold the spot by Ref: a passenger may outlive its spot by the end of a frame.
    const Ref<PassangerSpot> self(this);
    for (int k = 0; k < count; ++k) {
        const PassangerNode& place = passangers[k];
        Passenger& man = *place.passanger;
        // `models` must not be empty once anybody takes part. The index relies on Range leaving
        // out its upper bound.
        man.Init(*models.at(platform::Random::Range(0, static_cast<int>(models.size()))), anim_controller);
        Subscription& s = subscriptions.emplace_back();
        s.passenger = place.passanger;
        s.queued = man.QueueEvent.Connect([self](Passenger& prev) {
            if (self) self->StartNextPassangerInQueue(prev);
        });
        s.finished = man.OnFinished.Connect([self](Passenger& sender) {
            if (self) self->OnPassangerFinished(sender);
        });
        // With a delay of 1 and the default maximum of 0.2, the next passenger is released after 1
        // to 1.2 seconds of walking.
        man.queue_time = place.delay + platform::Random::Range(0.0f, queue_delay_max);
    }
}

void PassangerSpot::Release() {
    for (const Subscription& s : subscriptions)
        if (s.passenger) s.passenger->Clear();
    // Destroying the scoped connections unlinks the handlers, so a later Init does not leave a
    // passenger connected twice.
    subscriptions.clear();
    StopCoroutine(delayed_start);
    sent = false;
}

void PassangerSpot::GoToTrain(Ref<MainTrain> train, float delay, bool platform_at_right) {
    // Opening again before the first start ran must not send the queue twice.
    StopCoroutine(delayed_start);
    delayed_start = StartCoroutine(cr_delayed_start(train, delay, platform_at_right));
}

// Parameters are taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
platform::Routine PassangerSpot::cr_delayed_start(Ref<MainTrain> train, float delay, bool platform_at_right) {
    co_await platform::WaitForSeconds(delay);
    GoToTrain(train, platform_at_right);
}

void PassangerSpot::GoToTrain(Ref<MainTrain> train, bool platform_at_right) {
    const Ref<platform::Transform> door = FindNearestDoorInTrain(*train, platform_at_right);
    if (!door) {
        platform::Log::Warning("PassangerSpot '" + gameObject()->Path() +
                               "': the train has no doors on the " + (platform_at_right ? "right" : "left") +
                               "; nobody boards");
        return;
    }
    // Makes `side` point from the platform into the train. With the platform at the right and the
    // door at x = 2 along the train's right axis, `side` is -1, so the path runs from x = 3
    // outside to x = 1 inside.
    const float s = platform_at_right ? -1.0f : 1.0f;
    const Vector3 above_door = door->position() + platform::vec3::up;
    const Vector3 side = train->transform()->right() * s;
    const std::vector<Vector3> path{above_door - side, above_door + side};
    for (int k = 0; k < count; ++k) passangers[k].passanger->waypoints = path;
    sent = true;
    StartFrom(0);
}

Ref<platform::Transform> PassangerSpot::FindNearestDoorInTrain(const MainTrain& train,
                                                               bool platform_at_right) const {
    const Vector3 here = transform()->position();
    Ref<platform::Transform> best;
    float best_distance = std::numeric_limits<float>::infinity();
    // The set the controller slides open for this platform; the other side's open onto the track.
    for (const Ref<platform::Transform>& door : train.GetAllDoors(platform_at_right)) {
        const Vector3 d = door->position() - here;
        const float distance = glm::dot(d, d);
        if (distance < best_distance) {
            best = door;
            best_distance = distance;
        }
    }
    return best;
}

void PassangerSpot::StartNextPassangerInQueue(Passenger&) {
    StartFrom(current_passanger_in_queue + 1);
}

// Passengers who have already entered are passed over: with `count` 3 and index 1, if passenger 1
// is in, passenger 2 starts. Once the index reaches `count`, nobody is left to start.
void PassangerSpot::StartFrom(int index) {
    current_passanger_in_queue = index;
    while (current_passanger_in_queue < count && passangers[current_passanger_in_queue].passanger->Reached())
        ++current_passanger_in_queue;
    if (current_passanger_in_queue < count) passangers[current_passanger_in_queue].passanger->Go();
}

void PassangerSpot::OnPassangerFinished(Passenger& sender) {
    MainController::Instance->OnPassangerEntered(sender);
}

void PassangerSpot::OnDoorsClosed() {
    StopCoroutine(delayed_start);
    // Without a send there are no fresh paths, and HaveTimeToEnter needs two way-points to
    // compare.
    if (!sent) return;
    sent = false;
    for (int k = 0; k < count; ++k) {
        Passenger& man = *passangers[k].passanger;
        // Those closer to the inner point than to the outer one are left to finish walking in.
        if (!man.Reached() && !man.HaveTimeToEnter()) man.GoBack();
    }
}
