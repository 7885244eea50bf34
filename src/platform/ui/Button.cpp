/*
 * Sends pointer clicks and presses from code through one interactable check.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace platform
