/*
 * Ties the walking canvas to the figure's enabled state; the two stick images are put out here but
 * never lit.
 */
#include "onfoot/FirstPersonControllerGUI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void FirstPersonControllerGUI::OnEnable() {
    if (playerCanvas) playerCanvas->SetActive(true);
}

void FirstPersonControllerGUI::OnDisable() {
    if (playerCanvas) playerCanvas->SetActive(false);
    if (joystick) joystick->SetEnabled(false);
    if (lookImage) lookImage->SetEnabled(false);
}
