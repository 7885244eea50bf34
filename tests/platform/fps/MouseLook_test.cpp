// Look input turns the character about the vertical and its camera about the horizontal axis.
#include "platform/fps/MouseLook.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputState.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Same rotation, whichever quaternion or Euler angles stand for it.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // Two axes at right angles fix a rotation completely, and comparing turned vectors avoids the
    // trouble that q and -q are the same rotation with different numbers.
    for (const Vector3& axis : {vec3::forward, vec3::up}) {
        const Vector3 a = actual * axis, e = expected * axis;
        EXPECT_NEAR(a.x, e.x, 1e-4f);
        EXPECT_NEAR(a.y, e.y, 1e-4f);
        EXPECT_NEAR(a.z, e.z, 1e-4f);
    }
}

// Calls the look code directly on a figure and its camera, so most tests need no frame; only
// smoothing depends on delta time.
class MouseLookTest : public WorldTest {
protected:
    // Holds the axes for `updates` look updates.
    void Look(float mouse_x, float mouse_y, int updates = 1) {
        input.SetVirtualAxis("Mouse X", mouse_x);
        input.SetVirtualAxis("Mouse Y", mouse_y);
        // The axes are set once and keep their values, so each update adds the same turn again.
        for (int i = 0; i < updates; ++i) look.LookRotation(character, camera);
    }

    // Members are initialized in the order they are declared, after the base fixture with its
    // world, and the camera needs the character as its parent. Keep this order.
    Transform& character = *GameObject::Create("Figure")->transform();
    Transform& camera = *GameObject::Create("Camera", &character)->transform();
    InputState& input = world.Service<InputState>();
    MouseLook look;
};

// The defaults describe an update without input, so a row names only what it changes. Designated
// initializers must follow the order of these fields.
struct LookCase {
    std::string name;
    float mouse_x = 0.0f;
    float mouse_y = 0.0f;
    int updates = 1;
    // Degrees turned per unit of axis and update: 1 unit at 2.0 turns by 2 degrees.
    float sensitivity = 2.0f;
    bool clamp = true;
    float minimum = -90.0f;
    float maximum = 90.0f;
    float yaw = 0.0f;    // of the character, degrees
    float pitch = 0.0f;  // of the camera, degrees, negative up
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class MouseLookTurnTest : public MouseLookTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MouseLookTurnTest, TurnsBothAndClampsThePitch) {
    const LookCase& c = GetParam();
    // Limits and sensitivity are set before Init, and each row then starts from unturned
    // transforms, so the expected angles are totals.
    look.XSensitivity = look.YSensitivity = c.sensitivity;
    look.clampVerticalRotation = c.clamp;
    look.MinimumX = c.minimum;
    look.MaximumX = c.maximum;
    look.Init(character, camera);
    Look(c.mouse_x, c.mouse_y, c.updates);
    ExpectSameRotation(character.localRotation(), Math::AngleAxis(c.yaw, vec3::up));
    ExpectSameRotation(camera.localRotation(), Math::Euler(c.pitch, 0.0f, 0.0f));
}

// Each expected angle is axis times sensitivity times updates, and pitch has the opposite sign to
// the mouse. LeftAddsUp gives -1.5 * 2 * 4 = -12, YawWrapsAround gives 400, which is the same as
// 40, and OwnLimits would reach -200 but stops at -30.
INSTANTIATE_TEST_SUITE_P(
    Axes, MouseLookTurnTest,
    ::testing::Values(
        LookCase{.name = "RightTurnsRight", .mouse_x = 1.0f, .yaw = 2.0f},
        LookCase{.name = "LeftAddsUp", .mouse_x = -1.5f, .updates = 4, .yaw = -12.0f},
        LookCase{.name = "UpLooksUp", .mouse_y = 1.0f, .pitch = -2.0f},
        LookCase{.name = "DownLooksDown", .mouse_y = -2.0f, .updates = 5, .pitch = 20.0f},
        LookCase{
            .name = "Both", .mouse_x = 3.0f, .mouse_y = -1.0f, .updates = 2, .yaw = 12.0f, .pitch = 4.0f},
        LookCase{.name = "Sensitivity",
                 .mouse_x = 1.0f,
                 .mouse_y = 1.0f,
                 .sensitivity = 5.0f,
                 .yaw = 5.0f,
                 .pitch = -5.0f},
        // A full turn and then some: yaw is never clamped.
        LookCase{.name = "YawWrapsAround", .mouse_x = 10.0f, .updates = 20, .yaw = 40.0f},
        LookCase{.name = "StraightUpAtMost", .mouse_y = 10.0f, .updates = 10, .pitch = -90.0f},
        LookCase{.name = "StraightDownAtMost", .mouse_y = -10.0f, .updates = 10, .pitch = 90.0f},
        LookCase{.name = "OwnLimits", .mouse_y = 10.0f, .updates = 10, .minimum = -30.0f, .pitch = -30.0f},
        LookCase{.name = "UnclampedGoesOverTheTop",
                 .mouse_y = 10.0f,
                 .updates = 5,
                 .clamp = false,
                 .pitch = -100.0f}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

TEST_F(MouseLookTest, TurnsFromTheRotationsTakenAtInit) {
    character.SetLocalRotation(Math::Euler(0.0f, 30.0f, 0.0f));
    camera.SetLocalRotation(Math::Euler(10.0f, 15.0f, 0.0f));
    look.Init(character, camera);
    // Three updates add 6 degrees to each starting angle: yaw 30 to 36 and pitch 10 to 16.
    Look(1.0f, -1.0f, 3);
    ExpectSameRotation(character.localRotation(), Math::Euler(0.0f, 36.0f, 0.0f));
    // The camera keeps its own yaw; only its pitch follows the input.
    ExpectSameRotation(camera.localRotation(), Math::Euler(16.0f, 15.0f, 0.0f));
}

TEST_F(MouseLookTest, PitchLimitsHoldFromAPitchedStart) {
    camera.SetLocalRotation(Math::Euler(80.0f, 0.0f, 0.0f));
    look.Init(character, camera);
    // The input asks for 20 degrees more, which would make 100. The limit applies to the camera's
    // pitch itself, not to the turn since Init.
    Look(0.0f, -10.0f);
    ExpectSameRotation(camera.localRotation(), Math::Euler(90.0f, 0.0f, 0.0f));
}

TEST_F(MouseLookTest, KeepsATurnMadeBySomeoneElse) {
    look.Init(character, camera);
    Look(1.0f, 1.0f, 5);
    // Put at a spawn point with the point's rotation.
    character.SetLocalRotation(Math::Euler(0.0f, 200.0f, 0.0f));
    camera.SetLocalRotation(Math::Euler(5.0f, 0.0f, 0.0f));
    // An update without input must leave the new rotations alone. A look that went on from its own
    // stored angles would pull the figure back to yaw 10 and the camera to pitch -10.
    Look(0.0f, 0.0f);
    ExpectSameRotation(character.localRotation(), Math::Euler(0.0f, 200.0f, 0.0f));
    ExpectSameRotation(camera.localRotation(), Math::Euler(5.0f, 0.0f, 0.0f));
    // The next turn starts from the rotations set from outside: 200 + 2 and 5 - 2.
    Look(1.0f, 1.0f);
    ExpectSameRotation(character.localRotation(), Math::Euler(0.0f, 202.0f, 0.0f));
    ExpectSameRotation(camera.localRotation(), Math::Euler(3.0f, 0.0f, 0.0f));
}

TEST_F(MouseLookTest, SmoothTurnsPartWayEachUpdateAndSettlesOnTheInput) {
    Step();  // a frame's delta time for the smoothing
    look.smooth = true;
    look.smoothTime = 5.0f;  // a tenth of the way per 0.02 s update
    look.Init(character, camera);
    // The input asks for 10 degrees, and a tenth of that is 1.
    Look(5.0f, 0.0f);
    ExpectSameRotation(character.localRotation(), Math::AngleAxis(1.0f, vec3::up));
    // The input is gone but the target stays. Each update closes a tenth of the gap, so after 200
    // the remaining 9 degrees have shrunk far below the tolerance.
    Look(0.0f, 0.0f, 200);
    ExpectSameRotation(character.localRotation(), Math::AngleAxis(10.0f, vec3::up));
}

}  // namespace
