/*
 * Picks the camera to view through, and builds view and projection matrices from its transform and
 * lens fields afresh on each call.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    const auto& cameras = world->Service<RenderRegistry>().All<Camera>();
    for (Camera* camera : cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Matrix4x4 camera_to_world =
        glm::translate(Matrix4x4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    // The mirror applies after the inverse: a point 5 units ahead, at z = +5 in the camera's own
    // frame, lands at -5.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera_to_world);
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(fieldOfView * Math::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

}  // namespace platform
