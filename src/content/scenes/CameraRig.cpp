#include "content/scenes/CameraRig.h"

#include <memory>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/fps/MouseLook.h"
#include "platform/render/Camera.h"
#include "platform/render/RainEffect.h"
#include "platform/render/SmoothMotion.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

// In the head's frame: the head stands on the front coupling at rail height, facing +Z; the cab's
// roof is 3.6 above the rail and the tunnels' crowns 5.4 and more.
constexpr Vector3 kDrivingBase{0.0f, 4.3f, -0.6f};
constexpr Vector3 kDrivingMount{0.0f, 0.0f, 0.4f};
// Just under the lowest tunnel ceiling's beams, over the second car, looking along the roofs.
constexpr Vector3 kChase{0.0f, 4.9f, -22.0f};
constexpr Vector3 kChaseTarget{0.0f, 3.2f, 30.0f};
// Over the other track, a little ahead of the cab, looking back at its front.
constexpr Vector3 kSide{-3.3f, 2.7f, 9.0f};
constexpr Vector3 kSideTarget{0.0f, 2.2f, -9.0f};
constexpr float kFieldOfView = 60.0f;
// Far enough for the next station's lights down a straight.
constexpr float kFarClip = 1500.0f;

Transform* Mount(const char* name, Transform* parent, const Vector3& position) {
    GameObject* mount = GameObject::Create(name, parent);
    mount->transform()->SetLocalPosition(position);
    return mount->transform();
}

// The head stands untouched at the origin while the scene is built, so its frame is the world's.
Transform* LookingMount(const char* name, Transform* head, const Vector3& position, const Vector3& target) {
    Transform* mount = Mount(name, head, position);
    mount->LookAt(target);
    return mount;
}

}  // namespace

CameraRig::Built CameraRig::Build(MainController& controller, MainTrain& head) {
    Transform* head_frame = head.transform();
    Transform* base = Mount("DrivingViewBase", head_frame, kDrivingBase);
    Built built;
    built.driving_mount = Mount("DrivingView", base, kDrivingMount);
    controller.camera_positions = {built.driving_mount, nullptr,
                                   LookingMount("ChaseView", head_frame, kChase, kChaseTarget),
                                   LookingMount("SideView", head_frame, kSide, kSideTarget)};

    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    auto* lens = camera->AddComponent<platform::Camera>();
    lens->fieldOfView = kFieldOfView;
    lens->farClipPlane = kFarClip;
    camera->AddComponent<platform::AudioListener>();
    camera->AddComponent<platform::SmoothMotion>();
    controller.cam = lens;
    controller.m_MouseLook = std::make_shared<platform::MouseLook>();

    built.rain = GameObject::Create("Rain", camera->transform())->AddComponent<platform::RainEffect>();
    return built;
}
