/*
 * Flips the lever's state and moves its graphic to the matching position.
 */
#include "driving/SwitchButton.h"

#include "platform/ui/RectTransform.h"

void SwitchButton::Switch() {
    isOn = !isOn;
    target->anchoredPosition = isOn ? OnPosition : OffPosition;
}
