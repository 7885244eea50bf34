/*
 * Slides two leaves between their stored closed and open positions, a step each frame. Open and
 * Close only pick the targets; Begin stops the running slide before starting another.
 */
#include "driving/Door.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using platform::Vector3;

void Door::Start() {
    Place(left_door_close_position, right_door_close_position);
}

void Door::Open() {
    Begin(left_door_open_position, right_door_open_position);
}

void Door::Close() {
    Begin(left_door_close_position, right_door_close_position);
}

void Door::Begin(const Vector3& left_target, const Vector3& right_target) {
    if (sliding) StopCoroutine(sliding);
    sliding = StartCoroutine(Slide(left_target, right_target));
}

void Door::Place(const Vector3& left_target, const Vector3& right_target) {
    left->SetLocalPosition(left_target);
    right->SetLocalPosition(right_target);
}

// The targets are taken by value because the routine outlives the call that started it.
platform::Routine Door::Slide(Vector3 left_target, Vector3 right_target) {
    animating = true;
    // Both ways are timed by the left leaf's full travel, whichever way it goes.
    const float way = platform::Math::Distance(left_door_close_position, left_door_open_position);
    float passed = 0.0f;
    // Time rather than arrival ends the loop: at the default positions way is about 0.854, so
    // speed 0.5 takes some 1.7 seconds, even when reversed midway.
    while (passed < way) {
        const float step = speed * platform::Time::deltaTime();
        passed += step;
        left->SetLocalPosition(platform::Math::MoveTowards(left->localPosition(), left_target, step));
        right->SetLocalPosition(platform::Math::MoveTowards(right->localPosition(), right_target, step));
        co_await platform::NextFrame();
    }
    Place(left_target, right_target);
    animating = false;
}
