#pragma once
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {

class GameObject;

// One pointer (the mouse, or one finger) as a press, drag or release reaches a widget. Positions
// are screen pixels from the lower-left corner.
struct PointerEventData {
    // The mouse is pointer -1; fingers use their touch ids.
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};           // movement since the previous event of this press
    Vector2 pressPosition{0.0f};   // where the press began
    Ref<GameObject> pointerPress;  // the object that took the press
    bool dragging = false;         // the pointer has moved since the press
};

}  // namespace platform
