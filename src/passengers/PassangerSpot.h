#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"

class MainTrain;
class Passenger;

// A place on a platform where a fixed queue of passengers waits for one travel direction. The station
// says how many take part (Init); when the doors open the spot sends them, one after another, to the
// train door nearest to it, and when the doors close it turns back those that cannot make it.
class PassangerSpot : public platform::Component {
public:
    struct PassangerNode {
        platform::Ref<Passenger> passanger;
        // Base queue time of this place, seconds.
        float delay = 0.0f;
    };

    // In boarding order.
    std::vector<PassangerNode> passangers;
    std::shared_ptr<const platform::Animator::Controller> anim_controller;
    // Body models; each passenger taking part gets one at random.
    std::vector<platform::PrefabRef> models;
    // The first `count` of the queue take part.
    int count = 0;
    // Upper bound of the random addition to each queue time, so a queue does not move in lockstep.
    float queue_delay_max = 0.2f;

    int MaxCount() const { return static_cast<int>(passangers.size()); }

    // Dresses the first `count` (clamped to the queue) for this visit. What an earlier visit left on the
    // spot (bodies, the queue's links to its passengers, a start still pending) goes first, so nobody
    // stands twice or is reported twice.
    void Init(int count);
    // Sends the queue after `delay` seconds, unless the doors close first.
    void GoToTrain(platform::Ref<MainTrain> train, float delay, bool platform_at_right);
    // Sends the queue now: every passenger taking part gets a path through the nearest platform-side
    // door, and the first that has not entered yet starts.
    void GoToTrain(platform::Ref<MainTrain> train, bool platform_at_right);
    // The waiting half of the delayed GoToTrain.
    platform::Routine cr_delayed_start(platform::Ref<MainTrain> train, float delay, bool platform_at_right);
    // The platform-side door nearest to the spot; the first of equal distances wins. Empty when the train
    // has none.
    platform::Ref<platform::Transform> FindNearestDoorInTrain(const MainTrain& train,
                                                              bool platform_at_right) const;
    // Handler of each queued passenger's QueueEvent: the next one that has not entered starts.
    void StartNextPassangerInQueue(Passenger& prev);
    // Handler of each queued passenger's OnFinished: the driving controller pays for it.
    void OnPassangerFinished(Passenger& sender);
    // Turns back the walkers too far from the door to get in. A queue whose start was still pending
    // stays where it stands.
    void OnDoorsClosed();

private:
    struct Subscription {
        platform::Ref<Passenger> passenger;
        platform::ScopedConnection queued;
        platform::ScopedConnection finished;
    };

    // Drops what the last Init set up: the links to its passengers, their bodies, a pending start.
    void Release();
    // Starts the first passenger from queue index `index` on that has not entered.
    void StartFrom(int index);

    int current_passanger_in_queue = 0;
    std::vector<Subscription> subscriptions;
    platform::RoutineHandle delayed_start;
    // The queue has paths for this opening of the doors.
    bool sent = false;
};
