/*
 * Mirrors its own enabled state into the drift's showroom flag, if a drift is set.
 */
#include "content/scenes/ShowroomView.h"

#include "content/scenes/BackdropDrift.h"

void ShowroomView::OnEnable() {
    if (drift) drift->showroom = true;
}

void ShowroomView::OnDisable() {
    if (drift) drift->showroom = false;
}
