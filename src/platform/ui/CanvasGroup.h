#pragma once
#include "platform/core/Component.h"

namespace platform {

class GameObject;

// Fades, locks or lets presses through a whole branch of the interface at once.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // multiplies the opacity of everything below; clamped to 0..1 when used
    bool interactable = true;    // false locks every button and slider below
    bool blocksRaycasts = true;  // false lets presses fall through to whatever lies underneath

    // What the enabled groups at and above one object add up to.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;

        Effect Under(const CanvasGroup& group) const;
        bool operator==(const Effect&) const = default;
    };

    // The combined effect of the enabled groups on `object` and its ancestors (none for nullptr).
    static Effect EffectAt(const GameObject* object);
};

}  // namespace platform
