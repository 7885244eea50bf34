#pragma once

namespace platform {
class GameObject;
class MouseLook;
class Transform;
}  // namespace platform

// The driving run's calls into packages around it: the rate-us dialog, the walking controller's
// mouse look and the on-foot player's carriage button. The controller and the rules call through
// here, so they do not depend on how those packages are built; the carriage button does nothing
// while the figure has no on-foot player.
class DrivingLinks {
public:
    DrivingLinks() = delete;

    // EnterExitPlayer::getOutCarriageButton of the walking figure, hidden for a passenger ride.
    static void HideGetOutCarriageButton(platform::GameObject& fps_controller);
    // The same button offered again once the ride has brought the train to a platform.
    static void ShowGetOutCarriageButton(platform::GameObject& fps_controller);
    // The rate-us dialog's prompt.
    static void ShowRateUsPrompt();
    // The mouse look's start (both rotations become the reference) and its per-step look update.
    static void StartMouseLook(platform::MouseLook* look, platform::Transform& character,
                               platform::Transform& camera);
    static void UpdateMouseLook(platform::MouseLook* look, platform::Transform& character,
                                platform::Transform& camera);
};
