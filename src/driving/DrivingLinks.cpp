#include "driving/DrivingLinks.h"

void DrivingLinks::HideGetOutCarriageButton(platform::GameObject&) {}

void DrivingLinks::ShowRateUsPrompt() {}

void DrivingLinks::StartMouseLook(platform::MouseLook*, platform::Transform&, platform::Transform&) {}

void DrivingLinks::UpdateMouseLook(platform::MouseLook*, platform::Transform&, platform::Transform&) {}
