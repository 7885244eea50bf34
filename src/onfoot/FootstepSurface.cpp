/*
 * Swaps the walker's footstep sounds when the inside flag changes; inside_ starts empty, so the
 * first completed check assigns a set.
 */
#include "onfoot/FootstepSurface.h"

#include "onfoot/EnterExitPlayer.h"
#include "platform/fps/FirstPersonController.h"

void FootstepSurface::Update() {
    const auto* player = GetComponent<EnterExitPlayer>();
    auto* walker = GetComponent<platform::FirstPersonController>();
    if (!player || !walker || inside_ == player->inside) return;
    inside_ = player->inside;
    walker->footstepSounds = player->inside ? carSteps : platformSteps;
}
