#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/RenderComponent.h"

namespace platform {

// A view of the scene from its object's transform, looking along +Z. Cameras hang on mount objects
// and are re-parented between them to change the view.
class Camera : public RenderComponent<Camera> {
public:
    enum class Clear { Skybox, SolidColor, DepthOnly };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth; a higher one paints over the ones below it.
    float depth = 0.0f;
    Clear clearFlags = Clear::Skybox;
    Color backgroundColor = Color::Bytes(49, 77, 121);

    // The enabled camera tagged "MainCamera", else the first enabled camera (in the order they were
    // switched on); null when no camera is enabled in the current world.
    static Camera* main();

    // World to view space in the OpenGL sense (looking down -Z): the scene's +Z forward is mirrored
    // here so that the backend can use the usual right-handed projection. Scale is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix(float aspect) const;
};

}  // namespace platform
