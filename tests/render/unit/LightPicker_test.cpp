// Which lights shade a draw: the brightest sun, and the nearest lamps that reach the renderer.
#include "platform/gl/LightPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/gl/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"

using namespace platform;

namespace {

class LightPickerTest : public ::testing::Test {
protected:
    Light* Add(Light::Type type, const Vector3& position, float range = 10.0f, float intensity = 1.0f) {
        GameObject* object = GameObject::Create("light");
        object->transform()->SetLocalPosition(position);
        auto* light = object->AddComponent<Light>();
        light->type = type;
        light->range = range;
        light->intensity = intensity;
        return light;
    }
    const std::vector<Light*>& Lights() { return world.Service<RenderRegistry>().All<Light>(); }
    // A box a kilometre across around the origin: it drops nothing the tests place.
    static Frustum Everything() {
        return Frustum(glm::ortho(-500.0f, 500.0f, -500.0f, 500.0f, -500.0f, 500.0f));
    }

    World world;
    LightPicker picker;
};

TEST_F(LightPickerTest, TheBrightestDirectionalLightIsTheSun) {
    Add(Light::Type::Directional, {0, 0, 0}, 0.0f, 0.4f);
    Light* strong = Add(Light::Type::Directional, {0, 0, 0}, 0.0f, 1.2f);
    strong->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    strong->color = Color(1.0f, 0.5f, 0.25f);
    Add(Light::Type::Point, {0, 0, 0}, 5.0f, 9.0f);
    picker.Gather(Lights(), Everything());
    EXPECT_NEAR(picker.main().color.r, 1.2f, 1e-5f);
    EXPECT_NEAR(picker.main().color.b, 0.3f, 1e-5f);
    EXPECT_NEAR(picker.main().direction.y, -1.0f, 1e-5f) << "pitched down 90 degrees, it shines down";
    EXPECT_EQ(picker.locals().size(), 1u);
}

TEST_F(LightPickerTest, WithoutASunTheSceneHasNoDirectionalLight) {
    picker.Gather(Lights(), Everything());
    EXPECT_EQ(picker.main().color, Vector3(0.0f));
}

TEST_F(LightPickerTest, ChoosesTheNearestLampsThatReachTheBoundsNearestFirst) {
    // A row of lamps along a tunnel, one every 5 m, each reaching 12 m.
    for (int i = 0; i < 20; ++i) Add(Light::Type::Point, {0.0f, 3.0f, 5.0f * static_cast<float>(i)}, 12.0f);
    picker.Gather(Lights(), Everything());
    const Bounds wagon{{-1.5f, 0.0f, 42.0f}, {1.5f, 3.0f, 58.0f}};
    LightPicker::Choice chosen;
    ASSERT_EQ(picker.Choose(wagon, chosen), LightPicker::kMaxPerDraw);
    // Three lamps over the wagon, then pairs 2, 7 and 12 m beyond its ends (12 is just in reach).
    const float expected[] = {0, 0, 0, 2, 2, 7, 7, 12};
    for (int i = 0; i < LightPicker::kMaxPerDraw; ++i) {
        const float z = picker.locals()[chosen[i]].position.z;
        EXPECT_FLOAT_EQ(std::max({42.0f - z, z - 58.0f, 0.0f}), expected[i]) << "choice " << i;
    }
}

TEST_F(LightPickerTest, LeavesOutLampsOutOfRangeSwitchedOffOrOutOfView) {
    Add(Light::Type::Point, {0, 0, 20}, 5.0f);                    // too far from the box
    Add(Light::Type::Point, {0, 0, 3}, 5.0f, 0.0f);               // no intensity
    Add(Light::Type::Point, {0, 0, 2}, 5.0f)->SetEnabled(false);  // switched off
    Add(Light::Type::Point, {0, 0, 4}, 5.0f);                     // reaches it
    const Frustum narrow(glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f));
    Add(Light::Type::Point, {400, 0, 0}, 5.0f);  // outside the narrow view below

    picker.Gather(Lights(), Everything());
    LightPicker::Choice chosen;
    ASSERT_EQ(picker.Choose({{-1, -1, -1}, {1, 1, 1}}, chosen), 1);
    EXPECT_FLOAT_EQ(picker.locals()[chosen[0]].position.z, 4.0f);

    picker.Gather(Lights(), narrow);
    for (const LightPicker::Local& l : picker.locals()) EXPECT_NE(l.position.x, 400.0f);
}

TEST_F(LightPickerTest, SpotLightsCarryTheirAxisAndHalfAngle) {
    Light* spot = Add(Light::Type::Spot, {0, 1, 0}, 30.0f);
    spot->spotAngle = 60.0f;
    picker.Gather(Lights(), Everything());
    ASSERT_EQ(picker.locals().size(), 1u);
    const LightPicker::Local& l = picker.locals()[0];
    EXPECT_TRUE(l.spot);
    EXPECT_NEAR(l.cos_half_angle, std::cos(30.0f * Math::Deg2Rad), 1e-5f);
    EXPECT_NEAR(l.direction.z, 1.0f, 1e-5f) << "spots shine along their +Z";
}

// The shaders take a draw's spots first: the reorder keeps each group's nearest-first order and
// leaves the rest of the choice alone.
TEST_F(LightPickerTest, SpotsFirstKeepsEachGroupsOrder) {
    const struct {
        const char* kinds;  // the choice, nearest first: s a spot, p a point light
        const char* expected;
    } cases[] = {{"", ""},       {"ppp", "ppp"},     {"sss", "sss"},
                 {"psp", "spp"}, {"ppsps", "ssppp"}, {"spspspsp", "sssspppp"}};
    for (const auto& c : cases) {
        const int count = static_cast<int>(std::string(c.kinds).size());
        std::vector<Light*> added;
        for (int i = 0; i < count; ++i)
            added.push_back(
                Add(c.kinds[i] == 's' ? Light::Type::Spot : Light::Type::Point, {0.0f, 0.0f, 1.0f * i}));
        LightPicker lights;
        lights.Gather(added, Everything());
        LightPicker::Choice choice;
        choice.fill(-1);
        for (int i = 0; i < count; ++i) choice[i] = i;
        const int spots = lights.SpotsFirst(choice, count);

        std::string kinds;
        for (int i = 0; i < count; ++i) kinds += lights.locals()[choice[i]].spot ? 's' : 'p';
        EXPECT_EQ(kinds, c.expected) << c.kinds;
        EXPECT_EQ(spots, static_cast<int>(std::count(kinds.begin(), kinds.end(), 's'))) << c.kinds;
        for (int i = 1; i < count; ++i)
            if (kinds[i] == kinds[i - 1]) {
                EXPECT_LT(choice[i - 1], choice[i]) << c.kinds << ": order within a group";
            }
        for (int i = count; i < LightPicker::kMaxPerDraw; ++i) EXPECT_EQ(choice[i], -1) << c.kinds;
    }
}

}  // namespace
