// Which camera is the main one, and where a camera's matrices put the scene.
#include "platform/render/Camera.h"

#include <cctype>
#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// One camera to build; `active` is for its GameObject and `enabled` for the component, and either
// being false rules the camera out of Camera::main.
struct CameraSetup {
    const char* tag;
    bool enabled;
    bool active;
};

struct MainCase {
    const char* label;
    std::vector<CameraSetup> cameras;
    int expected;  // index into cameras, -1 for none
};

constexpr CameraSetup kPlain{"Untagged", true, true};
constexpr CameraSetup kMain{"MainCamera", true, true};

class CameraMainTest : public WorldTest, public ::testing::WithParamInterface<MainCase> {};

// Cameras are created in list order, so "first" in the cases means the first one created.
TEST_P(CameraMainTest, PrefersTheEnabledMainCameraThenTheFirstEnabledOne) {
    std::vector<Camera*> made;
    for (const CameraSetup& setup : GetParam().cameras) {
        GameObject* object = GameObject::Create("camera" + std::to_string(made.size()));
        object->tag = setup.tag;
        auto* camera = object->AddComponent<Camera>();
        camera->SetEnabled(setup.enabled);
        object->SetActive(setup.active);
        made.push_back(camera);
    }
    const int expected = GetParam().expected;
    EXPECT_EQ(Camera::main(), expected < 0 ? nullptr : made[expected]);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraMainTest,
    ::testing::Values(
        MainCase{"none", {}, -1}, MainCase{"one", {kPlain}, 0},
        MainCase{"tagged one wins over an earlier one", {kPlain, kMain}, 1},
        MainCase{"first of two tagged", {kMain, kMain}, 0},
        MainCase{"disabled tagged one", {{"MainCamera", false, true}, kPlain}, 1},
        MainCase{"tagged one on an inactive object", {{"MainCamera", true, false}, kPlain}, 1},
        MainCase{"first enabled when none is tagged", {{"Untagged", false, true}, kPlain, kPlain}, 1},
        MainCase{"all disabled", {{"MainCamera", false, true}, {"Untagged", true, false}}, -1}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "first of two
        // tagged" becomes "first_of_two_tagged". Labels must stay distinct after the change.
        std::string name = info.param.label;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

class CameraTest : public WorldTest {};

TEST_F(CameraTest, MainFallsBackWhenTheMainCameraIsDestroyed) {
    auto* spare = GameObject::Create("spare")->AddComponent<Camera>();
    GameObject* cab = GameObject::Create("cab");
    cab->tag = "MainCamera";
    cab->AddComponent<Camera>();
    // While cab lives, its tag makes its camera the main one, so a pointer kept from before would
    // now be stale; the untagged spare must be found.
    world.DestroyImmediate(cab);
    EXPECT_EQ(Camera::main(), spare);
}

// A camera on a mount that is turned to look along +X: what lies ahead, above and to its right must
// land in the middle, top and right of the picture, whatever the mount's placement.
TEST_F(CameraTest, MatricesFollowTheMountTheCameraHangsOn) {
    GameObject* mount = GameObject::Create("mount");
    mount->transform()->SetPosition({5.0f, 2.0f, -3.0f});
    mount->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject* holder = GameObject::Create("camera", mount->transform());
    auto* camera = holder->AddComponent<Camera>();
    // The matrices are taken after the mount is placed, and the holder adds no offset of its own,
    // so the camera stands at the mount's position.
    const Matrix4x4 view_projection = camera->projectionMatrix(16.0f / 9.0f) * camera->worldToCameraMatrix();
    // Takes a point in the camera's own space through the world and into normalised device
    // coordinates, where x and y run from -1 to 1 across the picture. The division keeps its
    // meaning while w is positive, so it serves points in front of the camera.
    auto ndc = [&](const Vector3& local) {
        const Vector4 clip = view_projection * Vector4(holder->transform()->TransformPoint(local), 1.0f);
        return Vector3(clip) / clip.w;
    };

    const Vector3 ahead = ndc({0.0f, 0.0f, 20.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    EXPECT_GT(ndc({2.0f, 0.0f, 20.0f}).x, 0.0f) << "the camera's right is the picture's right";
    EXPECT_GT(ndc({0.0f, 2.0f, 20.0f}).y, 0.0f);
    EXPECT_GT(ndc({0.0f, 0.0f, 2000.0f}).z, 1.0f) << "beyond the far plane";
    // Tested in clip space directly: dividing by the negative w would flip the signs and could
    // make a point behind look like one in front.
    const Vector4 behind = view_projection * Vector4(holder->transform()->TransformPoint({0, 0, -5}), 1.0f);
    EXPECT_LT(behind.w, 0.0f);
}

}  // namespace
