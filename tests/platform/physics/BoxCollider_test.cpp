// BoxCollider: the box follows its transform's world position, rotation and scale.
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

TEST_F(PhysicsTest, RotatedBoxIsHitWhereItNowReaches) {
    // 4 m long along z, turned a quarter to lie along x.
    BoxCollider* beam = Box("Beam", vec3::zero, {1.0f, 1.0f, 4.0f});
    beam->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    RaycastHit hit;
    // After the turn the beam covers x from -2 to 2 and z from -0.5 to 0.5, so 1.8 along x hits
    // and 1.8 along z misses. Without the rotation it would be the other way round.
    ASSERT_TRUE(CastDown(1.8f, 0.0f, hit));
    ExpectNear(hit.point, {1.8f, 0.5f, 0.0f});
    EXPECT_FALSE(CastDown(0.0f, 1.8f, hit));
}

TEST_F(PhysicsTest, TiltedBoxReportsTheTiltedFace) {
    BoxCollider* cube = Box("Cube", vec3::zero);
    cube->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.1f, 0.0f, hit));
    const float half_diagonal = std::sqrt(0.5f);
    // Tilted by 45 degrees, the unit cube has its top edge at y = 0.707 above x = 0. The face
    // falls 1 m per metre from there, giving 0.607 at x = 0.1.
    ExpectNear(hit.point, {0.1f, half_diagonal - 0.1f, 0.0f});
    ExpectNear(hit.normal, Math::Normalized({1.0f, 1.0f, 0.0f}));
}

TEST_F(PhysicsTest, ScaledBoxScalesSizeAndCenter) {
    BoxCollider* box = Box("Box", vec3::zero);
    box->center = {0.0f, 1.0f, 0.0f};
    box->transform()->SetLocalScale({2.0f, 3.0f, 2.0f});
    RaycastHit hit;
    // Centre at 3 m, half height 1.5 m.
    ASSERT_TRUE(CastDown(0.9f, 0.9f, hit));
    // The scale applies to the centre offset as well as the size: 1 x 3 puts the centre at 3 m,
    // and 3 + 1.5 gives the top at 4.5 m. The underside is at 1.5 m, which the upward ray below
    // meets.
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f);
    // Half the width is 0.5 x 2 = 1 m, so 0.9 above was inside and 1.1 is outside.
    EXPECT_FALSE(CastDown(1.1f, 0.0f, hit));
    ASSERT_TRUE(Physics::Raycast({0.0f, -10.0f, 0.0f}, vec3::up, 100.0f, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
    ExpectNear(hit.normal, vec3::down);
}

TEST_F(PhysicsTest, RotatedAndScaledParentCarriesTheBox) {
    GameObject* parent = GameObject::Create("Segment");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    // One local unit forward of the parent: 2 m along world +x after the turn and the scale.
    BoxCollider* box = Box("Piece", vec3::zero, vec3::one, parent->transform());
    box->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    RaycastHit hit;
    // The centre lies at 10 + 2 = 12 and the doubled cube reaches from 11 to 13, so 12.9 hits and
    // 10.9 misses. Its top is at half of 2 m.
    ASSERT_TRUE(CastDown(12.9f, 0.0f, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_FALSE(CastDown(10.9f, 0.0f, hit));
}

TEST_F(PhysicsTest, ColliderFollowsAMovedTransform) {
    BoxCollider* box = Box("Box", vec3::zero);
    RaycastHit hit;
    // This first cast finds the box at its old place, so the later miss there shows that the move
    // was picked up and not that the box was never hittable.
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    box->transform()->SetPosition({5.0f, 2.0f, 0.0f});
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    ASSERT_TRUE(CastDown(5.0f, 0.0f, hit));
    // No explicit sync is needed before a query: the cast already sees the new height, 2 + 0.5.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
}

// Queries in between see the move while the box is away, so nothing moves after it comes back.
TEST_F(PhysicsTest, ColliderMovedWhileDisabledComesBackWhereItWent) {
    BoxCollider* box = Box("Box", vec3::zero);
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    box->SetEnabled(false);
    box->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(CastDown(5.0f, 0.0f, hit));
    box->SetEnabled(true);
    // Both places are checked, because a box that came back where it was disabled would still be
    // hit here.
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_TRUE(CastDown(5.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, ColliderFollowsAMovedParent) {
    GameObject* train = GameObject::Create("Train");
    Box("Car", vec3::zero, vec3::one, train->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    // Only the parent moves. The car's own local values stay as they were, so a change further up
    // the hierarchy has to reach the collider.
    train->transform()->Translate({0.0f, 0.0f, 30.0f});
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_TRUE(CastDown(0.0f, 30.0f, hit));
}

TEST_F(PhysicsTest, ColliderFollowsAReparenting) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    BoxCollider* box = Box("Box", vec3::zero, vec3::one, a->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    // Passing false keeps the local position, so the box jumps along with its new parent to x =
    // 50. Keeping the world position would leave it at 0.
    box->transform()->SetParent(b->transform(), false);
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_TRUE(CastDown(50.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, FieldsSetAfterAddComponentAreUsed) {
    GameObject* object = GameObject::Create("Platform");
    auto* box = object->AddComponent<BoxCollider>();
    box->size = {10.0f, 2.0f, 10.0f};
    box->center = {0.0f, -1.0f, 0.0f};
    RaycastHit hit;
    ASSERT_TRUE(CastDown(4.5f, 0.0f, hit));
    // The top is the centre plus half the height: -1 + 1 = 0. After the resize below it is -1 + 2
    // = 1.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    // Nothing about the transform changes here, so the collider has to notice a new size by
    // itself, even after it has been queried.
    box->size = {10.0f, 4.0f, 10.0f};
    ASSERT_TRUE(CastDown(4.5f, 0.0f, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

// A box without thickness still counts as a surface from both sides, and the normal points back
// towards the ray in each case.
TEST_F(PhysicsTest, FlatBoxIsHit) {
    Box("Plane", vec3::zero, {10.0f, 0.0f, 10.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(3.0f, -4.0f, hit));
    ExpectNear(hit.point, {3.0f, 0.0f, -4.0f});
    ExpectNear(hit.normal, vec3::up);
    ASSERT_TRUE(Physics::Raycast({3.0f, -1.0f, 0.0f}, vec3::up, 10.0f, hit));
    ExpectNear(hit.normal, vec3::down);
}

TEST_F(PhysicsTest, MirroredBoxIsTheSameBox) {
    BoxCollider* box = Box("Box", vec3::zero, {2.0f, 1.0f, 2.0f});
    // A negative scale flips the box, but its extent stays positive: x still runs from -1 to 1, so
    // 0.9 is inside.
    box->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.9f, 0.0f, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, SideFaceNormalFacesTheRay) {
    Box("Wall", vec3::zero, {1.0f, 4.0f, 4.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10.0f, 1.0f, 0.5f}, vec3::right, 100.0f, hit));
    ExpectNear(hit.point, {-0.5f, 1.0f, 0.5f});
    // The ray travels right and enters through the face at x = -0.5, so the normal points left,
    // against the ray.
    ExpectNear(hit.normal, vec3::left);
}

TEST_F(PhysicsTest, BoundsFollowTheBox) {
    BoxCollider* box = Box("Box", {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box->bounds().size(), vec3::zero);  // not synced yet
    // Bounds are brought up to date by a sync and not by reading them. Code that needs them
    // outside a query has to call this first.
    Physics::SyncTransforms();
    // Centre (1, 2, 3) minus and plus half the size (1, 2, 3) gives the two corners.
    ExpectNear(box->bounds().min, {0.0f, 0.0f, 0.0f}, 1e-3f);
    ExpectNear(box->bounds().max, {2.0f, 4.0f, 6.0f}, 1e-3f);
    box->SetEnabled(false);
    // A disabled box reports empty bounds at once, without another sync.
    EXPECT_EQ(box->bounds().size(), vec3::zero);
}

}  // namespace
