#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Math.h"

// One person waiting on a platform. The passenger object stays on its platform spot; only the body
// made by Init walks, point by point along `waypoints`, steering by the `target` marker. Its queue
// (PassangerSpot) listens to the two events.
//
// States: waiting (not going, not reached) -> Go -> walking -> last way-point -> entered (reached);
// walking -> GoBack -> returning -> back at the start -> waiting.
class Passenger : public platform::Component {
public:
    // Once per walk (returning included), when the walking time reaches queue_time: the next in the
    // queue may start. Not raised while nobody listens; the check repeats each frame until someone does.
    platform::Event<Passenger&> QueueEvent;
    // The body has reached the last way-point: it is inside the train.
    platform::Event<Passenger&> OnFinished;

    // The body made by Init; this is what moves.
    platform::Ref<platform::Transform> passanger;
    // World positions; the queue gives two (outside the door, inside the carriage).
    std::vector<platform::Vector3> waypoints;
    // Seconds of walking before QueueEvent; the queue sets it per place.
    float queue_time = 1.0f;
    // Marker the walker moves to its current destination and steers at; set on the station template.
    platform::Ref<platform::Transform> target;
    // Scene units per second.
    float speed = 1.0f;

    // A fresh body from `model` playing `anim_controller`, turned to a random heading, standing on the
    // passenger object. A body left from an earlier initialisation is removed first.
    void Init(const platform::Prefab& model,
              std::shared_ptr<const platform::Animator::Controller> anim_controller);
    // Walks `waypoints` from the first; needs at least one.
    void Go();
    // Heads back to where Init stood the body. Only a walking passenger moves; a standing one just faces
    // its start.
    void GoBack();
    // The body goes at the end of the frame and the walker stops.
    void Clear();

    bool Going() const { return going; }
    // Also drives the body's walk: its "speed" parameter is half the walking speed, 0 standing.
    void SetGoing(bool value);
    bool Reached() const { return reached; }
    // Nearer to the last way-point than the last-but-one is; needs two way-points.
    bool HaveTimeToEnter() const;
    bool WP_Reached() const;
    bool Last_WP() const;

    void Update() override;

private:
    void QueueCheck();
    void OnWayPoint();
    void NextWP();
    // Puts the marker on `destination` and turns the body to it.
    void SteerTo(const platform::Vector3& destination);

    bool going = false;
    float change_wp_dist = 0.5f;
    platform::Ref<platform::Animator> anim;
    int wp_id = 0;
    float going_time = 0.0f;
    bool queue_event_casted = false;
    platform::Vector3 start_position{0.0f};
    bool returning = false;
    bool reached = false;
};
