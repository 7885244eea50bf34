#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class RectTransform;

// Something the interface draws inside its object's RectTransform. Graphics are also what presses
// hit: the EventSystem finds the top-most raycast target under a pointer and hands the press to the
// nearest handler at or above it, so a label on a button passes its taps on to the button.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // false: drawn, but presses go through it

    RectTransform* rectTransform() const;
};

}  // namespace platform
