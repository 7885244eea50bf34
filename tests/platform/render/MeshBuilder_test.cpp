// Procedural meshes: sizes, placement, and faces that face the way their normals say.
#include "platform/render/MeshBuilder.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Parallel arrays, indices in range, unit normals, and every triangle wound to face along the normals
// of its corners (what the backend's face culling relies on).
void ExpectWellFormed(const Mesh& mesh) {
    // The checks run from sizes to index range to geometry, because the later loops index the
    // arrays without testing bounds. An ASSERT ends this helper but not the calling test.
    const size_t n = mesh.vertices.size();
    ASSERT_EQ(mesh.normals.size(), n);
    ASSERT_EQ(mesh.colors.size(), n);
    ASSERT_EQ(mesh.uv.size(), n);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, n);
    for (const Vector3& normal : mesh.normals) ASSERT_NEAR(glm::length(normal), 1.0f, kEps);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // Left at its raw length, since only the sign of the dot product counts. A triangle
        // without area gives a zero vector and fails the strict comparison, so slivers are caught
        // here as well.
        const Vector3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        for (uint32_t corner : {a, b, c})
            ASSERT_GT(glm::dot(face, mesh.normals[corner]), 0.0f) << "triangle " << t / 3 << " faces away";
    }
}

enum class Facing { Outward, Inward };

// Every normal points away from (or toward) `center` as seen from its vertex.
void ExpectFacing(const Mesh& mesh, const Vector3& center, Facing facing) {
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Positive when the normal leads away from the centre, negative when it leads towards it.
        // A face whose plane holds the centre gives 0 and fails both ways.
        const float side = glm::dot(mesh.normals[i], mesh.vertices[i] - center);
        if (facing == Facing::Outward)
            ASSERT_GT(side, 0.0f) << "vertex " << i;
        else
            ASSERT_LT(side, 0.0f) << "vertex " << i;
    }
}

struct PrimitiveCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    size_t vertices;
    size_t indices;
    Vector3 min, max;
    Vector3 center;
    Facing facing;
};

class MeshBuilderPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshBuilderPrimitiveTest, SizeBoundsAndFacing) {
    const PrimitiveCase& c = GetParam();
    MeshBuilder builder(c.name);
    c.build(builder);
    const std::shared_ptr<Mesh> mesh = builder.Build();
    EXPECT_EQ(mesh->name, c.name);
    EXPECT_EQ(mesh->vertices.size(), c.vertices);
    EXPECT_EQ(mesh->indices.size(), c.indices);
    const Bounds bounds = mesh->ComputeBounds();
    ExpectNear(bounds.min, c.min, "min");
    ExpectNear(bounds.max, c.max, "max");
    ExpectWellFormed(*mesh);
    ExpectFacing(*mesh, c.center, c.facing);
    EXPECT_TRUE(builder.mesh().vertices.empty()) << "Build hands the mesh over";
}

const Color kRed = Color::red();

// The cylinder's counts add up from its parts: 4 vertices and 6 indices per side segment, and 9
// vertices and 8 triangles for each of the two caps, so 32 + 18 = 50 vertices and 48 + 48 = 96
// indices. The tube has the counts of the side alone and faces inward.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshBuilderPrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box",
                                    [](MeshBuilder& b) {
                                        // Six faces with 4 vertices and 2 triangles each give 24
                                        // and 36. Width 2 around x = 1 spans 0 to 2, which is
                                        // where the x bounds come from.
                                        b.Box({2, 4, 6}, kRed, {1, 0, 0});
                                    },
                                    24,
                                    36,
                                    {0, -2, -3},
                                    {2, 2, 3},
                                    {1, 0, 0},
                                    Facing::Outward},
                      // Eight segments reach the radius on both axes.
                      PrimitiveCase{"Cylinder",
                                    [](MeshBuilder& b) { b.Cylinder(1, 2, 8, kRed); },
                                    8 * 4 + 2 * 9,
                                    8 * 6 + 2 * 8 * 3,
                                    {-1, -1, -1},
                                    {1, 1, 1},
                                    {0, 0, 0},
                                    Facing::Outward},
                      PrimitiveCase{"Tube",
                                    [](MeshBuilder& b) { b.Tube(1, 2, 8, kRed); },
                                    8 * 4,
                                    8 * 6,
                                    {-1, -1, -1},
                                    {1, 1, 1},
                                    {0, 0, 0},
                                    Facing::Inward},
                      // Seen from a point in front of it (-Z), the quad faces the viewer.
                      PrimitiveCase{"Quad",
                                    [](MeshBuilder& b) {
                                        // The four vertices lie at z = 0, so seen from the centre
                                        // at z = 5 they are 5 away towards -Z; normals along -Z
                                        // then give a dot product of 5.
                                        b.Quad({2, 1}, kRed);
                                    },
                                    4,
                                    6,
                                    {-1, -0.5f, 0},
                                    {1, 0.5f, 0},
                                    {0, 0, 5},
                                    Facing::Outward}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, QuadTextureRunsAlongXAndUp) {
    MeshBuilder builder;
    builder.Quad({2, 1});
    const Mesh& mesh = builder.mesh();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Texture coordinates count units of length from the lower left corner: x from -1 to 1
        // gives u from 0 to 2, and y from -0.5 to 0.5 gives v from 0 to 1.
        EXPECT_NEAR(mesh.uv[i].x, mesh.vertices[i].x + 1.0f, kEps);
        EXPECT_NEAR(mesh.uv[i].y, mesh.vertices[i].y + 0.5f, kEps);
    }
}

TEST(MeshBuilderTest, PrimitivesCarryTheirColour) {
    MeshBuilder builder;
    builder.Box({1, 1, 1}, Color::red()).Cylinder(1, 1, 6, Color::green());
    const Mesh& mesh = builder.mesh();
    for (size_t i = 0; i < mesh.colors.size(); ++i)
        ASSERT_EQ(mesh.colors[i], i < 24 ? Color::red() : Color::green()) << "vertex " << i;
}

// Scales first, then turns about Y, then moves, so `scale` works along the piece's own axes before
// the turn.
Matrix4x4 Placement(const Vector3& position, float yaw_degrees, const Vector3& scale = vec3::one) {
    return glm::scale(
        glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(Math::Euler(0, yaw_degrees, 0)), scale);
}

TEST(MeshBuilderTest, AppendPlacesACopyAfterWhatIsThere) {
    MeshBuilder piece;
    piece.Box({2, 4, 6});
    MeshBuilder builder;
    builder.Box({1, 1, 1}, Color::red());
    // Turned a quarter about Y the box is 6 wide and 2 deep.
    builder.Append(piece.mesh(), Placement({10, 0, 0}, 90.0f));
    const Mesh& mesh = builder.mesh();
    ASSERT_EQ(mesh.vertices.size(), 48u);
    ASSERT_EQ(mesh.indices.size(), 72u);
    Mesh appended;
    appended.vertices.assign(mesh.vertices.begin() + 24, mesh.vertices.end());
    const Bounds bounds = appended.ComputeBounds();
    // Half sizes 3, 2 and 1 after the turn, around x = 10, give 7 to 13, -2 to 2 and -1 to 1.
    ExpectNear(bounds.min, {7, -2, -1}, "min");
    ExpectNear(bounds.max, {13, 2, 1}, "max");
    // The first box owns indices 0 to 35; those after it must be shifted by its 24 vertices, or
    // the copy would draw the first box again.
    for (size_t t = 36; t < mesh.indices.size(); ++t) ASSERT_GE(mesh.indices[t], 24u);
    ExpectWellFormed(mesh);
    // The piece's +X face now faces the way yaw 90 turns +X.
    const Vector3 turned_x = Math::Euler(0, 90, 0) * vec3::right;
    ExpectNear(mesh.normals[24], turned_x, "first face normal");
}

// Mirrored copies (the other side of a platform) must stay facing outward: winding turns with the mirror.
TEST(MeshBuilderTest, MirroringKeepsFacesFacingOutward) {
    MeshBuilder piece;
    piece.Box({1, 2, 3}).Cylinder(0.5f, 1.0f, 6);
    MeshBuilder builder;
    // Scaling one axis by -1 reverses the winding of each triangle, so Append has to turn it back;
    // without that ExpectWellFormed would see faces against their normals.
    builder.Append(piece.mesh(), Placement({4, 0, 0}, 30.0f, {-1, 1, 1}));
    ExpectWellFormed(builder.mesh());
    ExpectFacing(builder.mesh(), {4, 0, 0}, Facing::Outward);

    MeshBuilder mirrored;
    // The same rule for shapes built under a mirroring transform. The factor -2 also stretches,
    // and the normals must still come out at unit length.
    mirrored.SetTransform(Placement({-4, 0, 0}, 0.0f, {1, 1, -2})).Box({1, 1, 1});
    ExpectWellFormed(mirrored.mesh());
    ExpectFacing(mirrored.mesh(), {-4, 0, 0}, Facing::Outward);
}

// Append places its copy within the builder's transform, and only that copy.
TEST(MeshBuilderTest, AppendTransformComposesWithTheBuildersAndEndsWithIt) {
    MeshBuilder piece;
    piece.Box({1, 1, 1});
    MeshBuilder builder;
    builder.SetTransform(Placement({0, 5, 0}, 0.0f));
    // The copy goes to (0,5,0) + (3,0,0) = (3,5,0). The box after it lands at (0,5,0), which would
    // be (3,5,0) if Append left its placement behind.
    builder.Append(piece.mesh(), Placement({3, 0, 0}, 0.0f)).Box({1, 1, 1});
    const Mesh& mesh = builder.mesh();
    ASSERT_EQ(mesh.vertices.size(), 48u);
    Mesh appended, boxed;
    appended.vertices.assign(mesh.vertices.begin(), mesh.vertices.begin() + 24);
    boxed.vertices.assign(mesh.vertices.begin() + 24, mesh.vertices.end());
    ExpectNear(appended.ComputeBounds().center(), {3, 5, 0}, "appended");
    ExpectNear(boxed.ComputeBounds().center(), {0, 5, 0}, "added after");
}

TEST(MeshBuilderTest, AppendFillsWhatASparseMeshLacks) {
    // Only positions and indices are given; Append has to derive normals from the winding and fill
    // in colours and texture coordinates to keep the arrays parallel.
    Mesh triangle;
    triangle.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.indices = {0, 1, 2};
    MeshBuilder builder;
    builder.Append(triangle);
    const Mesh& mesh = builder.mesh();
    ExpectWellFormed(mesh);
    // cross((0,1,0), (1,0,0)) = -Z.
    ExpectNear(mesh.normals[0], vec3::back, "normal");
    EXPECT_EQ(mesh.colors[0], Color::white());
    EXPECT_EQ(mesh.uv[0], Vector2(0.0f));
}

// A tunnel: a clockwise circle swept along a quarter circle of 50 m radius.
class MeshBuilderExtrudeTest : public ::testing::Test {
protected:
    static constexpr int kRings = 20;
    static constexpr int kSegments = 12;
    static constexpr float kRadius = 2.0f;

    void SetUp() override {
        for (int i = 0; i < kRings; ++i) {
            // Runs from 0 to a quarter turn: the first point is (0, 0, 50) and the last (50, 0,
            // 0). Dividing by kRings - 1 is what brings the last ring to the end.
            const float angle = 0.5f * Math::PI * static_cast<float>(i) / (kRings - 1);
            path.push_back({50.0f * std::sin(angle), 0.0f, 50.0f * std::cos(angle)});
        }
        profile = MeshBuilder::Circle(kRadius, kSegments);
        // Reversing the circle turns the faces inward, as the inside of a tunnel needs; the
        // extrusion takes the facing from the order of the profile points.
        std::reverse(profile.begin(), profile.end());
    }

    std::vector<Vector3> path;
    std::vector<Vector2> profile;
};

TEST_F(MeshBuilderExtrudeTest, EachRingStandsAcrossThePathAroundItsPoint) {
    MeshBuilder builder;
    builder.Extrude(profile, true, path, vec3::up, Color::gray());
    const Mesh& mesh = builder.mesh();
    // Each of the 12 segments has two vertices of its own per ring, 480 in all; the 19 gaps
    // between rings hold 12 quads of 6 indices, 1368 in all.
    ASSERT_EQ(mesh.vertices.size(), size_t{kSegments * 2 * kRings});
    ASSERT_EQ(mesh.indices.size(), size_t{kSegments * 6 * (kRings - 1)});
    ExpectWellFormed(mesh);
    const size_t per_ring = kSegments * 2;
    float length = 0.0f;
    for (int ring = 0; ring < kRings; ++ring) {
        // The direction at a ring is taken from its two neighbours: ring 5 uses points 6 and 4. At
        // the ends the clamping leaves the one adjoining stretch.
        const Vector3 tangent =
            Math::Normalized(path[std::min(ring + 1, kRings - 1)] - path[std::max(ring - 1, 0)]);
        if (ring > 0) length += Math::Distance(path[ring], path[ring - 1]);
        for (size_t k = 0; k < per_ring; ++k) {
            const size_t i = ring * per_ring + k;
            const Vector3 offset = mesh.vertices[i] - path[ring];
            ASSERT_NEAR(glm::length(offset), kRadius, kEps) << "ring " << ring;
            ASSERT_NEAR(glm::dot(offset, tangent), 0.0f, kEps) << "ring " << ring;
            ASSERT_LT(glm::dot(mesh.normals[i], offset), 0.0f) << "a tunnel faces its axis";
            ASSERT_NEAR(mesh.uv[i].y, length, 1e-3f) << "texture v is the distance along the path";
        }
    }
}

TEST_F(MeshBuilderExtrudeTest, ARepeatedPointMakesNoSliver) {
    std::vector<Vector2> closed_by_hand = profile;
    // With `closed` set, the last point joins the first by itself, so the repeat would add a
    // segment of no length and give 520 vertices instead of 480.
    closed_by_hand.push_back(profile.front());
    MeshBuilder builder;
    builder.Extrude(closed_by_hand, true, path);
    EXPECT_EQ(builder.mesh().vertices.size(), size_t{kSegments * 2 * kRings});
    ExpectWellFormed(builder.mesh());
}

// A strip written right to left faces up; rolling the frames along the path (a banked curve) turns it.
TEST(MeshBuilderTest, ExtrudeFollowsTheRotationOfEachPathPoint) {
    const std::vector<Vector2> strip{{1, 0}, {-1, 0}};
    const Quaternion banked = Math::AngleAxis(30.0f, vec3::forward);
    // Two path points and one strip segment give 4 vertices: 0 and 1 at the start, 2 and 3 at the
    // end. Just the end is rolled by 30 degrees, so the two rings must differ.
    const std::vector<MeshBuilder::PathPoint> path{{{0, 0, 0}, Math::Identity()}, {{0, 0, 10}, banked}};
    MeshBuilder builder;
    builder.Extrude(strip, false, path);
    const Mesh& mesh = builder.mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ExpectWellFormed(mesh);
    ExpectNear(mesh.normals[0], vec3::up, "flat start");
    ExpectNear(mesh.normals[2], banked * vec3::up, "banked end");
    ExpectNear(mesh.vertices[2], Vector3(0, 0, 10) + banked * vec3::right, "banked edge");
}

TEST(MeshBuilderTest, ExtrusionWithoutTwoPointsOfEachWarnsAndAddsNothing) {
    LogCapture log;
    const std::vector<Vector2> strip{{1, 0}, {-1, 0}};
    const std::vector<Vector2> dot{{0, 0}};
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, 1}};
    const std::vector<Vector3> point{{0, 0, 0}};
    MeshBuilder builder("rail");
    // The first call lacks a second profile point, the second a second path point. Both still
    // return the builder, so the chain goes on and each leaves its own warning.
    builder.Extrude(dot, false, line).Extrude(strip, false, point);
    EXPECT_TRUE(builder.mesh().vertices.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "rail"), 2);
}

}  // namespace
