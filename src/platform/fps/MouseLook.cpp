/*
 * Turns look input into local rotations for two transforms. Each update first adopts either
 * rotation that differs from what the last update left, then moves the stored targets by the axes
 * and writes them back. The remembered written values carry this between calls, so Init is
 * optional: they start empty, and empty compares unequal to every rotation.
 */
#include "platform/fps/MouseLook.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace platform {

void MouseLook::Init(const Transform& character, const Transform& camera) {
    TakeCharacter(character);
    TakeCamera(camera);
}

void MouseLook::LookRotation(Transform& character, Transform& camera) {
    if (character_written_ != character.localRotation()) TakeCharacter(character);
    if (camera_written_ != camera.localRotation()) TakeCamera(camera);

    const float yaw = Input::GetAxis("Mouse X") * XSensitivity;
    const float pitch = Input::GetAxis("Mouse Y") * YSensitivity;
    // Multiplying on the right turns about the character's own up axis; normalizing stops rounding
    // error from building up over many updates.
    character_target_ = glm::normalize(character_target_ * Math::AngleAxis(yaw, vec3::up));
    camera_pitch_ = ClampedPitch(camera_pitch_ - pitch);

    Apply(character, character_target_, character_written_);
    Apply(camera, CameraTarget(), camera_written_);
}

void MouseLook::TakeCharacter(const Transform& character) {
    character_target_ = character.localRotation();
    character_written_ = character_target_;
}

void MouseLook::TakeCamera(const Transform& camera) {
    const Vector3 euler = camera.localEulerAngles();
    // Euler angles come in [0, 360); pitch limits are signed.
    camera_pitch_ = Math::DeltaAngle(0.0f, euler.x);
    camera_yaw_ = euler.y;
    camera_roll_ = euler.z;
    camera_written_ = camera.localRotation();
}

float MouseLook::ClampedPitch(float pitch) const {
    if (clampVerticalRotation) return Math::Clamp(pitch, MinimumX, MaximumX);
    // Unclamped, the camera may roll over the top; keep the angle from growing without end.
    return Math::DeltaAngle(0.0f, pitch);
}

Quaternion MouseLook::CameraTarget() const {
    return Math::Euler(camera_pitch_, camera_yaw_, camera_roll_);
}

void MouseLook::Apply(Transform& transform, const Quaternion& target,
                      std::optional<Quaternion>& written) const {
    transform.SetLocalRotation(
        smooth ? Math::Slerp(transform.localRotation(), target, smoothTime * Time::deltaTime()) : target);
    // Read back after setting, so the next comparison is against what the transform reports; with
    // smoothing that is the part-way rotation, not the target.
    written = transform.localRotation();
}

}  // namespace platform
