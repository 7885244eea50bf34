// MeshCollider: static triangle geometry from a Mesh, scaled with its transform.
#include "platform/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

// A 10 x 10 m quad of two triangles lying at y = 0.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->vertices = {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}};
    // Both triangles share the diagonal from corner 0 to corner 2: the first covers the half where
    // x is greater than z, the second the other half. Their winding makes the face point up.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// The mesh may be null. The collider shares ownership of it, so one Mesh can serve several
// colliders, and a caller that keeps its own pointer can edit it later.
MeshCollider* MeshObject(const std::string& name, std::shared_ptr<const Mesh> mesh,
                         const Vector3& position = vec3::zero) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* collider = object->AddComponent<MeshCollider>();
    collider->sharedMesh = std::move(mesh);
    return collider;
}

TEST_F(PhysicsTest, RaycastDownOntoAQuadOfTwoTriangles) {
    MeshCollider* ground = MeshObject("Ground", Quad());
    RaycastHit hit;
    // One point over each triangle.
    for (Vector3 at : {Vector3{3.0f, 0.0f, -2.0f}, Vector3{-3.0f, 0.0f, 2.0f}}) {
        // (3, -2) lies over the first triangle and (-3, 2) over the second, so a collider that
        // dropped either would fail. The rays start at y = 10, hence the distance.
        ASSERT_TRUE(CastDown(at.x, at.z, hit));
        EXPECT_EQ(hit.collider, ground);
        ExpectNear(hit.point, at);
        EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
        ExpectNear(hit.normal, vec3::up);
    }
    // Just beyond the edge at x = 5.
    EXPECT_FALSE(CastDown(5.5f, 0.0f, hit));
}

TEST_F(PhysicsTest, MeshTrianglesAreTwoSided) {
    MeshObject("Ground", Quad());
    RaycastHit hit;
    // Comes from below, against the back of the triangles. It still hits, and the normal is turned
    // to face the ray instead of following the winding.
    ASSERT_TRUE(Physics::Raycast({1.0f, -3.0f, 1.0f}, vec3::up, 10.0f, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    ExpectNear(hit.normal, vec3::down);
}

TEST_F(PhysicsTest, MeshMovesAndScalesWithItsTransform) {
    MeshCollider* ground = MeshObject("Ground", Quad(), {0.0f, 2.0f, 0.0f});
    ground->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});
    RaycastHit hit;
    // Doubling x and z stretches the quad to 10 m each way from its centre, so 9 hits and 11
    // misses; y is only shifted by the position.
    ASSERT_TRUE(CastDown(9.0f, 9.0f, hit));
    ExpectNear(hit.point, {9.0f, 2.0f, 9.0f});
    EXPECT_FALSE(CastDown(11.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, RotatedMeshStandsUpAsAWall) {
    MeshCollider* wall = MeshObject("Wall", Quad(), {0.0f, 0.0f, 20.0f});
    // A quarter turn about x swings the quad's up side round to forward. The ray arrives from
    // behind it, so the reported normal is back.
    wall->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.0f, 2.0f, 0.0f}, vec3::forward, 100.0f, hit));
    ExpectNear(hit.point, {1.0f, 2.0f, 20.0f});
    ExpectNear(hit.normal, vec3::back);
}

TEST_F(PhysicsTest, NonUniformScaleTiltsTheNormal) {
    // A ramp rising 1 m per metre along x, stretched to 2 m per metre.
    auto ramp = std::make_shared<Mesh>();
    ramp->vertices = {{-2.0f, -2.0f, -2.0f}, {2.0f, 2.0f, -2.0f}, {2.0f, 2.0f, 2.0f}, {-2.0f, -2.0f, 2.0f}};
    ramp->indices = {0, 1, 2, 0, 2, 3};
    MeshCollider* collider = MeshObject("Ramp", ramp);
    collider->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(1.0f, 0.0f, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // The stretched surface is y = 2x, with a normal along (-2, 1, 0). Scaling the old normal (-1,
    // 1, 0) like a point would give (-1, 2, 0), which is no longer perpendicular to the ramp.
    ExpectNear(hit.normal, Math::Normalized({-2.0f, 1.0f, 0.0f}));
}

// A missing mesh and one without triangles are both normal states while an object is being set up,
// so neither is worth a warning.
TEST_F(PhysicsTest, MeshWithoutTrianglesHitsNothingQuietly) {
    MeshCollider* collider = MeshObject("Empty", nullptr);
    RaycastHit hit;
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    collider->sharedMesh = std::make_shared<Mesh>();
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The mesh arrives later (templates fill fields in after adding).
    collider->sharedMesh = Quad();
    EXPECT_TRUE(CastDown(0.0f, 0.0f, hit));
}

TEST_F(PhysicsTest, EditedMeshIsPickedUpByItsVersion) {
    auto mesh = Quad();
    MeshObject("Ground", mesh);
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    for (Vector3& v : mesh->vertices) v.y = 1.5f;
    // The collider still points to the same Mesh object, so the raised version is what marks the
    // edit. Whoever changes the vertices must raise it too.
    mesh->version++;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, CollidersSharingAMeshAreEachHit) {
    auto mesh = Quad();
    MeshCollider* a = MeshObject("A", mesh, {0.0f, 0.0f, 0.0f});
    // Same mesh, different transform: each collider must keep its own placement, or the second
    // would be found at the first one's position.
    MeshCollider* b = MeshObject("B", mesh, {100.0f, 1.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, a);
    ASSERT_TRUE(CastDown(100.0f, 0.0f, hit));
    EXPECT_EQ(hit.collider, b);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MeshWithBadIndicesIsLeftOutWithAWarning) {
    auto mesh = Quad();
    // The quad has four vertices, so valid indices run from 0 to 3. The collider stays out of
    // queries, and the warning names both the object and the index.
    mesh->indices = {0, 1, 7};
    MeshObject("Broken", mesh);
    RaycastHit hit;
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Broken"), 1);
    EXPECT_TRUE(log.Contains("index 7"));
    EXPECT_FALSE(CastDown(0.0f, 0.0f, hit));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // once, not per query
}

TEST_F(PhysicsTest, MeshAndBoxCompeteByDistance) {
    MeshObject("Ground", Quad());
    BoxCollider* crate = Box("Crate", {2.0f, 0.5f, 2.0f});
    RaycastHit hit;
    ASSERT_TRUE(CastDown(2.0f, 2.0f, hit));
    // The crate's top is at 0.5 + 0.5 = 1 m, 9 m from the start of the ray, while the ground is 10
    // m away. The nearest hit wins, whatever the kind of collider.
    EXPECT_EQ(hit.collider, crate);
    ASSERT_TRUE(CastDown(-2.0f, -2.0f, hit));
    EXPECT_NE(hit.collider, crate);
    // RaycastAll does not stop at the nearest hit and reports the crate and the ground beneath it.
    EXPECT_EQ(Physics::RaycastAll({2.0f, 10.0f, 2.0f}, vec3::down).size(), 2u);
}

}  // namespace
