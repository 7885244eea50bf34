#pragma once
#include "platform/core/Component.h"

namespace platform {

// Base of the widgets a player operates (buttons, sliders).
class Selectable : public Component {
public:
    bool interactable = true;  // false: shown, but a press does nothing
    // Keyboard and pad focus (see EventSystem): whether the arrow keys and the D-pad may focus it (the
    // cab's controls have keys of their own); whether the focus starts on it when its page or pop-up
    // opens (the obvious choice: PLAY, CLAIM, START); whether Esc and the pad's B press it (BACK, a
    // pop-up's close).
    bool navigable = true;
    bool focusFirst = false;
    bool cancels = false;

    // Whether a player's press acts now: interactable, active and enabled, and no canvas group above
    // locks it.
    bool IsInteractable() const;
};

}  // namespace platform
