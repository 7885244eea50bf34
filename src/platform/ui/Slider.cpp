/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Values from code and from the pointer both end in Set, which constrains, updates the visuals and
 * then notifies. For the pointer, Along turns a screen point into a fraction of the track, and
 * SetFromPointer removes the grab offset and the reversal.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::Constrained(float value) const {
    // The ends are sorted because minValue may be the larger one, for a range that runs downward.
    const float v = Math::Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Warning("Slider " + gameObject()->Path() + " ignored a value that is not a number");
        return;
    }
    const float before = this->value();
    value_ = Constrained(value);
    UpdateVisuals();
    // Compared after constraining, so pushing further past an end already reached raises nothing.
    // Listeners run last and find the visuals up to date.
    if (notify && value_ != before) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    return Math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float fraction) {
    // For a range from 10 down to 0, a fraction of 0.25 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * Math::Clamp01(fraction));
}

// Visuals may have been wired after the slider woke.
void Slider::Start() {
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    // Without the offset, a handle gripped off its centre would jump under the pointer. Gripped at
    // 0.53 with the value at 0.5, it keeps 0.03, and a drag to 0.73 gives 0.7. A press on the bare
    // track leaves 0, so the value goes straight to the pointer.
    grab_offset_ = 0.0f;
    const RectTransform* handle = handleRect.get();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (handle && handle->ContainsScreenPoint(eventData.position, w, h)) {
        const std::optional<float> along = Along(eventData.position);
        const float n = normalizedValue();
        if (along) grab_offset_ = *along - (Reversed() ? 1.0f - n : n);
    }
    SetFromPointer(eventData);
}
void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

std::optional<float> Slider::Along(Vector2 screen_point) const {
    const RectTransform* track = GetComponent<RectTransform>();
    // Checked on each move, so a slider locked in the middle of a drag stops following.
    if (!track || !IsInteractable()) return std::nullopt;
    const Rect r = track->rect();
    const int axis = Axis();
    if (r.size()[axis] <= 0.0f) return std::nullopt;
    const Vector2 local = track->ScreenPointToLocal(screen_point, static_cast<float>(Screen::width()),
                                                    static_cast<float>(Screen::height()));
    // Not clamped: a pointer beyond the track gives less than 0 or more than 1, and
    // SetNormalizedValue limits it after the offset is removed.
    return (local[axis] - r.min()[axis]) / r.size()[axis];
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const std::optional<float> along = Along(eventData.position);
    if (!along) return;
    const float at = *along - grab_offset_;
    SetNormalizedValue(Reversed() ? 1.0f - at : at);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    const float at = Reversed() ? 1.0f - n : n;
    // The fill stretches from the end where the value starts: reversed at 0.3, it covers 0.7 to 1.
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vector2(0.0f);
        fill->anchorMax = Vector2(1.0f);
        (Reversed() ? fill->anchorMin : fill->anchorMax)[axis] = at;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vector2(0.0f);
        handle->anchorMax = Vector2(1.0f);
        // Both anchors meet along the axis, so the handle keeps its length there and stretches
        // across the track.
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

}  // namespace platform
