#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The door button: a two-state button whose state only the handlers change (the controller decides
// whether the doors may move at all).
class ToggleButton : public platform::Component {
public:
    platform::Event<ToggleButton&> OnClick;

    bool IsOn() const { return is_on; }
    // Changes the value only; nothing is raised.
    void SetIsOn(bool value) { is_on = value; }

    // Bound to the button widget in the scene.
    void Click() { OnClick.Raise(*this); }

private:
    bool is_on = false;
};
