#pragma once
#include "platform/core/Component.h"

namespace platform {

// Base of the widgets a player operates (buttons, sliders).
class Selectable : public Component {
public:
    bool interactable = true;  // false: shown, but a press does nothing

    // Whether a player's press acts now: interactable, active and enabled, and no canvas group above
    // locks it.
    bool IsInteractable() const;
};

}  // namespace platform
