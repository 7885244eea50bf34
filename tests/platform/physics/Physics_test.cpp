// Physics::Raycast and RaycastAll: what is hit, what is skipped, and what a miss leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

TEST_F(PhysicsTest, RaycastDownOntoBoxReportsPointDistanceAndCollider) {
    BoxCollider* box = Box("Ground", {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    RaycastHit hit;
    // The ray is off centre, so the x and z of the hit point must come from the ray and not from
    // the box.
    ASSERT_TRUE(Physics::Raycast({0.3f, 10.0f, 0.2f}, vec3::down, 100.0f, hit));
    EXPECT_EQ(hit.collider, box);
    ExpectNear(hit.point, {0.3f, 0.5f, 0.2f});
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.normal, vec3::up);
    // Without a Rigidbody the hit's transform is the collider's own;
    // HitTransformIsTheRigidbodysWhenThereIsOne covers the other case.
    EXPECT_EQ(hit.transform(), box->transform());
    EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
}

TEST_F(PhysicsTest, DirectionIsNormalised) {
    Box("Ground", vec3::zero, {2.0f, 1.0f, 2.0f});
    RaycastHit hit;
    // The direction has length 7. Measured in units of that vector the distance would be 9.5 / 7,
    // about 1.36, but it has to come out in metres.
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -7.0f, 0.0f}, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(PhysicsTest, MaxDistanceLimitsTheRay) {
    Box("Ground", vec3::zero, {2.0f, 1.0f, 2.0f});
    RaycastHit hit;
    // The top face is 9.5 m below the origin, so 9.4 falls just short of it and 9.6 just reaches
    // it.
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit, 9.4f));
    EXPECT_TRUE(CastDown(0.0f, 0.0f, hit, 9.6f));
    EXPECT_TRUE(CastDown(0.0f, 0.0f, hit, Physics::Infinity));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(PhysicsTest, MissLeavesColliderNullDistanceZeroPointZero) {
    Box("Ground", vec3::zero);
    RaycastHit hit;
    // A real hit first fills every field, so the miss below has to clear them; a fresh RaycastHit
    // could pass by its defaults alone.
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_FALSE(CastDown(5.0f, 5.0f, hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, vec3::zero);
    EXPECT_EQ(hit.normal, vec3::zero);
    EXPECT_EQ(hit.transform(), nullptr);
}

TEST_F(PhysicsTest, DegenerateRaysMiss) {
    Box("Ground", vec3::zero);
    RaycastHit hit;
    // A zero direction, a zero or negative length, a NaN origin and a ray pointing away from the
    // box must each give a plain miss.
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::zero, 100.0f, hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::down, 0.0f, hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::down, -1.0f, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 10.0f, 0.0f}, vec3::down, 100.0f, hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::up, 100.0f, hit));
}

TEST_F(PhysicsTest, NoCollidersNoHit) {
    RaycastHit hit;
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_TRUE(Physics::RaycastAll({0.0f, 10.0f, 0.0f}, vec3::down).empty());
}

TEST_F(PhysicsTest, NearestColliderWins) {
    Box("Low", {0.0f, 0.0f, 0.0f});
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f});
    // The nearest box is the second of three, so neither the first nor the last one created can
    // win by order. Its top is at 3.5, which gives 10 - 3.5 = 6.5.
    Box("Far", {0.0f, -5.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

TEST_F(PhysicsTest, IgnoreRaycastLayerIsSkipped) {
    BoxCollider* low = Box("Low", vec3::zero);
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f});
    high->gameObject()->layer = Layers::IgnoreRaycast;
    RaycastHit hit;
    // CastDown passes no mask, and the default one leaves this layer out, so the ray goes on to
    // the lower box.
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, low);
    // Asked for by an explicit mask, the layer is hit like any other.
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::down, 100.0f, hit, Physics::AllLayers));
    EXPECT_EQ(hit.collider, high);
}

TEST_F(PhysicsTest, LayerMaskSelectsLayers) {
    BoxCollider* low = Box("Low", vec3::zero);
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f});
    high->gameObject()->layer = 8;
    RaycastHit hit;
    // A mask has one bit per layer: layer 8 is selected by 1 << 8 = 256, not by the number 8.
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::down, 100.0f, hit, 1 << 8));
    EXPECT_EQ(hit.collider, high);
    // The upper box is nearer but outside the mask, so it does not block the ray either.
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, vec3::down, 100.0f, hit, 1 << Layers::Default));
    EXPECT_EQ(hit.collider, low);
}

TEST_F(PhysicsTest, DisabledColliderIsSkipped) {
    BoxCollider* low = Box("Low", vec3::zero);
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f});
    high->SetEnabled(false);
    RaycastHit hit;
    // No Step comes between the change and the query; SetEnabled takes effect on the next cast.
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, low);
    high->SetEnabled(true);
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, high);
}

TEST_F(PhysicsTest, InactiveObjectIsSkipped) {
    BoxCollider* low = Box("Low", vec3::zero);
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f}, vec3::one, parent->transform());
    RaycastHit hit;

    high->gameObject()->SetActive(false);
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, low);
    high->gameObject()->SetActive(true);
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, high);

    // The box's own object is still set active here. An inactive parent is enough to take it out
    // of queries.
    parent->SetActive(false);
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, low);
}

TEST_F(PhysicsTest, ColliderMadeOnAnInactiveObjectJoinsWhenActivated) {
    GameObject* object = GameObject::Create("Later");
    object->SetActive(false);
    // A collider added to an inactive object does not enter the world yet; activating the object
    // brings it in, without a Step.
    object->AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    object->SetActive(true);
    EXPECT_TRUE(CastDown(0.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, DestroyedColliderIsGone) {
    BoxCollider* low = Box("Low", vec3::zero);
    BoxCollider* high = Box("High", {0.0f, 3.0f, 0.0f});
    RaycastHit hit;
    Destroy(high->gameObject());
    Step();  // destroys run at the end of the frame
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, low);
    // Unlike Destroy above, this takes effect at once, so the cast that follows needs no Step.
    DestroyImmediate(low);
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, TriggersCountPerGlobalFlag) {
    BoxCollider* solid = Box("Solid", vec3::zero);
    BoxCollider* trigger = Box("Trigger", {0.0f, 3.0f, 0.0f});
    trigger->isTrigger = true;
    RaycastHit hit;

    EXPECT_TRUE(Physics::queriesHitTriggers);  // the default
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, trigger);

    // The fixture puts this global back after the test.
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, solid);
    // RaycastAll follows the same flag: of the two boxes under the ray only the solid one is
    // listed.
    EXPECT_EQ(Physics::RaycastAll({0.0f, 10.0f, 0.0f}, vec3::down).size(), 1u);
}

TEST_F(PhysicsTest, RayStartingInsideABoxDoesNotHitIt) {
    BoxCollider* floor = Box("Floor", {0.0f, -5.0f, 0.0f});
    Box("Room", vec3::zero, {4.0f, 4.0f, 4.0f});
    RaycastHit hit;
    // The ray starts at the centre of the room and leaves through its bottom face at y = -2
    // without a hit. The floor's top is at -4.5, hence the distance 4.5.
    ASSERT_TRUE(Physics::Raycast(vec3::zero, vec3::down, 100.0f, hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(PhysicsTest, RaycastAllIsSortedByDistance) {
    // Created in the order C, A, B, so a result in creation order would fail. The tops at 4.5, 0.5
    // and -5.5 give the distances 5.5, 9.5 and 15.5.
    BoxCollider* c = Box("C", {0.0f, -6.0f, 0.0f});
    BoxCollider* a = Box("A", {0.0f, 4.0f, 0.0f});
    BoxCollider* b = Box("B", {0.0f, 0.0f, 0.0f});
    Box("Aside", {5.0f, 0.0f, 0.0f});
    auto hits = Physics::RaycastAll({0.0f, 10.0f, 0.0f}, vec3::down);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);
    EXPECT_EQ(hits[2].collider, c);
    EXPECT_NEAR(hits[0].distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 15.5f, 1e-4f);
    // A limit of 12 keeps the hits at 5.5 and 9.5 and drops the one at 15.5.
    EXPECT_EQ(Physics::RaycastAll({0.0f, 10.0f, 0.0f}, vec3::down, 12.0f).size(), 2u);
}

TEST_F(PhysicsTest, HitTransformIsTheRigidbodysWhenThereIsOne) {
    GameObject* train = GameObject::Create("Train");
    auto* body = train->AddComponent<Rigidbody>();
    BoxCollider* car = Box("Car", {0.0f, 0.0f, 0.0f}, vec3::one, train->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, car);
    EXPECT_EQ(hit.rigidbody(), body);
    // The hit's transform is that of the object with the Rigidbody, while hit.collider stays the
    // child that was struck. Code that needs the struck part must go through the collider.
    EXPECT_EQ(hit.transform(), train->transform());
    EXPECT_EQ(car->attachedRigidbody(), body);
}

TEST_F(PhysicsTest, WithoutAutoSyncMovesShowAfterSyncTransforms) {
    BoxCollider* box = Box("Box", vec3::zero);
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    Physics::autoSyncTransforms = false;
    box->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(CastDown(0.0f, 0.0f, hit));  // still where the last sync saw it
    // From here on queries see the new position: the old place is empty and the box is found at x
    // = 20.
    Physics::SyncTransforms();
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_TRUE(CastDown(20.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, PhysicsStepSyncsEvenWithoutAutoSync) {
    BoxCollider* box = Box("Box", vec3::zero);
    Physics::autoSyncTransforms = false;
    Step();
    box->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    // No SyncTransforms call is made; the physics step itself has to pick up the move.
    Step();
    RaycastHit hit;
    EXPECT_TRUE(CastDown(20.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, LongRaysStayPrecise) {
    Box("FarGround", {3000.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
    // Stretches the world to 6000 m, so that any loss of precision with size would show in the
    // distances.
    Box("Marker", {-3000.0f, 0.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3000.0f, 10.0f, 0.0f}, vec3::down, Physics::Infinity, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The marker lies behind this origin. The first face ahead is the left side of FarGround at
    // 3000 - 5 = 2995, which is 4995 away.
    ASSERT_TRUE(Physics::Raycast({-2000.0f, 0.0f, 0.0f}, vec3::right, Physics::Infinity, hit));
    // Near 5000 neighbouring floats are about 0.0005 apart, so the tolerance is wider than in the
    // short casts.
    EXPECT_NEAR(hit.distance, 4995.0f, 1e-2f);
    ExpectNear(hit.normal, vec3::left);
}

}  // namespace
