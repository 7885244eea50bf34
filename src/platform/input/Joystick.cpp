/*
 * Turns finger positions into a limited handle offset and publishes it as virtual axis values.
 * Awake records the rest position in centre, OnEnable registers the axes at 0, and pointer down
 * and drag both go through MoveTo, which ends in Publish. The registered names are kept in
 * published_ so that OnDisable or a new registration can withdraw them.
 */
#include "platform/input/Joystick.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/RectTransform.h"

namespace platform {

InputState& Joystick::Inputs() const {
    return gameObject()->world().Service<InputState>();
}

void Joystick::Awake() {
    if (const RectTransform* handle = GetComponent<RectTransform>())
        centre = handle->anchoredPosition;
    else
        Log::Warning("Joystick " + gameObject()->Path() + " has no RectTransform; it cannot follow a finger");
}

void Joystick::OnEnable() {
    RegisterAxes();
}
void Joystick::OnDisable() {
    WithdrawAxes();
}

// Works from published_ and not from the name fields, which may have changed since registration.
void Joystick::WithdrawAxes() {
    for (const std::string& name : published_) Inputs().RemoveVirtualAxis(name);
    published_.clear();
}

void Joystick::RegisterAxes() {
    WithdrawAxes();
    if (UsesHorizontal()) published_.push_back(horizontalAxisName);
    if (UsesVertical()) published_.push_back(verticalAxisName);
    Publish(Vector2(0.0f));
}

void Joystick::Publish(Vector2 value) {
    InputState& input = Inputs();
    if (UsesHorizontal()) input.SetVirtualAxis(horizontalAxisName, value.x);
    if (UsesVertical()) input.SetVirtualAxis(verticalAxisName, value.y);
}

void Joystick::MoveTo(Vector2 screen_position) {
    RectTransform* handle = GetComponent<RectTransform>();
    // The range check also keeps the final division from having a zero divisor.
    if (!handle || movementRange <= 0.0f) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Vector2 offset = handle->AnchoredPositionAt(screen_position, w, h) - centre;
    // An unused direction is dropped before the length is measured, so it takes nothing from the
    // other one's range.
    if (!UsesHorizontal()) offset.x = 0.0f;
    if (!UsesVertical()) offset.y = 0.0f;
    const float length = glm::length(offset);
    // With a range of 100, an offset of (300, 400) has length 500, is scaled by 0.2 to (60, 80)
    // and is published as (0.6, 0.8).
    if (length > movementRange) offset *= movementRange / length;
    handle->anchoredPosition = centre + offset;
    Publish(offset / movementRange);
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    MoveTo(eventData.position);
}
void Joystick::OnDrag(const PointerEventData& eventData) {
    MoveTo(eventData.position);
}

void Joystick::OnPointerUp(const PointerEventData&) {
    if (RectTransform* handle = GetComponent<RectTransform>()) handle->anchoredPosition = centre;
    Publish(Vector2(0.0f));
}

}  // namespace platform
