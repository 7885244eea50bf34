#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace platform {

class InputState;
class RectTransform;

// The on-screen stick of the walking controller. It sits on the handle's object (which needs a
// RectTransform and a raycast-target graphic, or a touch area that passes its events on): the
// handle follows the finger up to movementRange canvas units from its centre, and the offset, as a
// fraction of that range, is published as virtual input axes. Releasing puts the handle back and
// the axes to 0.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    float movementRange = 100.0f;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    // The handle's anchoredPosition at rest: where it stands when it wakes, or where a touch area
    // last put it.
    Vector2 centre{0.0f};

    // Publishes the axes under the current names and withdraws those of earlier names: call it after
    // renaming an axis (the driving view turns the vertical axis into "Mouse Y").
    void RegisterAxes();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    InputState& Inputs() const;
    void MoveTo(Vector2 screen_position);
    void Publish(Vector2 value);
    void WithdrawAxes();
    bool UsesHorizontal() const { return axesToUse != AxisOption::OnlyVertical; }
    bool UsesVertical() const { return axesToUse != AxisOption::OnlyHorizontal; }

    std::vector<std::string> published_;
};

}  // namespace platform
