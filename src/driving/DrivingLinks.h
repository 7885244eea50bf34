#pragma once

namespace platform {
class GameObject;
class MouseLook;
class Transform;
}  // namespace platform

// The driving run's calls into components that are not in the build yet: the on-foot player's
// carriage button, the rate-us dialog and the walking controller's mouse look. Each
// body does nothing until its component lands; then it is the one line to write, and the controller
// keeps calling through here unchanged.
class DrivingLinks {
public:
    DrivingLinks() = delete;

    // EnterExitPlayer::getOutCarriageButton of the walking figure, hidden for a passenger ride.
    static void HideGetOutCarriageButton(platform::GameObject& fps_controller);
    // The rate-us dialog's prompt.
    static void ShowRateUsPrompt();
    // The mouse look's start (both rotations become the reference) and its per-step look update.
    static void StartMouseLook(platform::MouseLook* look, platform::Transform& character,
                               platform::Transform& camera);
    static void UpdateMouseLook(platform::MouseLook* look, platform::Transform& character,
                                platform::Transform& camera);
};
