#include "driving/DrivingLinks.h"

#include "platform/app/RateUsDialog.h"
#include "platform/fps/MouseLook.h"

void DrivingLinks::HideGetOutCarriageButton(platform::GameObject&) {}

void DrivingLinks::ShowRateUsPrompt() {
    platform::RateUsDialog::Show();
}

void DrivingLinks::StartMouseLook(platform::MouseLook* look, platform::Transform& character,
                                  platform::Transform& camera) {
    if (look) look->Init(character, camera);
}

void DrivingLinks::UpdateMouseLook(platform::MouseLook* look, platform::Transform& character,
                                   platform::Transform& camera) {
    if (look) look->LookRotation(character, camera);
}
