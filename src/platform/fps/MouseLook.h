#pragma once
#include <optional>

#include "platform/math/Math.h"

namespace platform {

class Transform;

// Turns a character and its camera from the look input: the "Mouse X" axis turns the character
// about its vertical axis, "Mouse Y" pitches the camera about its horizontal axis (positive looks
// up). The window feeds both axes from mouse motion or a touch drag; an on-screen stick may publish
// them too. Both transforms are turned in their local frames, so a character riding in a carriage
// turns with the carriage.
//
// A plain object, not a component: the walking figure owns one for its camera, and the driving view
// keeps one for the free cabin camera.
class MouseLook {
public:
    float XSensitivity = 2.0f;  // degrees of yaw per unit of "Mouse X"
    float YSensitivity = 2.0f;  // degrees of pitch per unit of "Mouse Y"
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;  // pitch limits in degrees; negative is up
    float MaximumX = 90.0f;
    // With smooth, each update turns a smoothTime * deltaTime share of the way to where the input
    // points instead of all the way.
    bool smooth = false;
    float smoothTime = 5.0f;

    // Takes the two current local rotations as the reference the look input turns from.
    void Init(const Transform& character, const Transform& camera);
    // One look update from this moment's axes. A transform that someone else turned since the last
    // update (a figure put at a spawn point with that point's rotation) is taken as it now stands
    // rather than turned back.
    void LookRotation(Transform& character, Transform& camera);

    // Whether the window should capture the pointer while this look is in use.
    void SetCursorLock(bool locked) { cursor_locked_ = locked; }
    bool cursorLocked() const { return cursor_locked_; }

private:
    void TakeCharacter(const Transform& character);
    void TakeCamera(const Transform& camera);
    float ClampedPitch(float pitch) const;
    Quaternion CameraTarget() const;
    // Moves the transform toward the target and remembers what it was left at.
    void Apply(Transform& transform, const Quaternion& target, std::optional<Quaternion>& written) const;

    Quaternion character_target_{1.0f, 0.0f, 0.0f, 0.0f};
    // The camera's target as its Euler angles: pitch is the one the input changes, yaw and roll stay
    // as they were taken.
    float camera_pitch_ = 0.0f;
    float camera_yaw_ = 0.0f;
    float camera_roll_ = 0.0f;
    std::optional<Quaternion> character_written_;
    std::optional<Quaternion> camera_written_;
    bool cursor_locked_ = false;
};

}  // namespace platform
