/*
 * Passes calls from the driving code on to the on-foot player, the rating dialog and the mouse
 * look, keeping no state of its own.
 */
#include "driving/DrivingLinks.h"

#include "onfoot/EnterExitPlayer.h"
#include "platform/app/RateUsDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/fps/MouseLook.h"

namespace {

// The player is looked up afresh on each call; once found, its button must be set, as only the
// player is checked for null.
void ShowGetOutCarriage(platform::GameObject& fps_controller, bool shown) {
    if (auto* player = fps_controller.GetComponent<EnterExitPlayer>())
        player->getOutCarriageButton->gameObject()->SetActive(shown);
}

}  // namespace

void DrivingLinks::HideGetOutCarriageButton(platform::GameObject& fps_controller) {
    ShowGetOutCarriage(fps_controller, false);
}

void DrivingLinks::ShowGetOutCarriageButton(platform::GameObject& fps_controller) {
    ShowGetOutCarriage(fps_controller, true);
}

void DrivingLinks::ShowRateUsPrompt() {
    platform::RateUsDialog::Show();
}

void DrivingLinks::StartMouseLook(platform::MouseLook* look, platform::Transform& character,
                                  platform::Transform& camera) {
    // A null look skips the start, and UpdateMouseLook skips its step likewise.
    if (look) look->Init(character, camera);
}

void DrivingLinks::UpdateMouseLook(platform::MouseLook* look, platform::Transform& character,
                                   platform::Transform& camera) {
    if (look) look->LookRotation(character, camera);
}
