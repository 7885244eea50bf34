#pragma once
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

// A lever: a value between minValue and maxValue set by pressing or dragging along the slider's own
// rectangle (the cab's speed and brake levers, the loading bar). A press on the track puts the value
// under the pointer; a press on the handle grabs it where it was touched, so the handle follows the
// pointer from there without a jump, however fast the drag that follows.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;  // the value snaps to integers
    Direction direction = Direction::LeftToRight;
    // Raised with the new value whenever SetValue or a player changes it.
    Event<float> onValueChanged;
    // Optional visuals, re-anchored on every change: the fill stretches from the start to the value,
    // the handle sits on the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    // Always within the current range (and whole when wholeNumbers is set), also after the range
    // changed.
    float value() const { return Constrained(value_); }
    // Clamped, snapped, and onValueChanged raised when the value changes. Game code resets levers
    // with it, so it works whether or not the slider is interactable (a player's drag needs that).
    // Not a number is refused with a warning.
    void SetValue(float value);
    // The same without raising onValueChanged (restoring saved state, mirroring another control).
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void Start() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Constrained(float value) const;
    void Set(float value, bool notify);
    // The pointer's place along the track, 0..1 from the track's start (unclamped), or nothing when
    // the slider cannot take it now.
    std::optional<float> Along(Vector2 screen_point) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.0f;
    // How far along the track the press landed from the handle's centre (0 for a press on the track).
    float grab_offset_ = 0.0f;
};

}  // namespace platform
