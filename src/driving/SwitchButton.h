#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class RectTransform;
}

// The direction lever of the cab. A click only reports; the graphic flips when the controller has
// accepted the change (Switch), so a refused change leaves the lever where it was.
class SwitchButton : public platform::Component {
public:
    platform::Event<SwitchButton&> OnClick;
    bool isOn = false;
    platform::Ref<platform::RectTransform> target;
    platform::Vector2 OnPosition{0.0f, 0.0f};
    platform::Vector2 OffPosition{0.0f, 0.0f};

    // Bound to the switch widget in the scene.
    void Click() { OnClick.Raise(*this); }
    void Switch();
};
