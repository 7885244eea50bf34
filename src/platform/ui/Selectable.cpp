/*
 * Checks the widget's own state before climbing through the canvas groups above it.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectAt(gameObject()).interactable;
}

}  // namespace platform
