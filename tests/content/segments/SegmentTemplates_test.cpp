// Every template of every set, cloned on its own: whole, walkable by the way-point probe, sized for
// the line's timing, dressed for its setting, and for stations carrying all that driving and boarding
// need.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/segments/ContentSets.h"
#include "content/segments/StationNameSigns.h"
#include "content/segments/TrackWalk.h"
#include "network/Station.h"
#include "network/SubwayNode.h"
#include "passengers/PassangerSpot.h"
#include "passengers/Passenger.h"
#include "platform/core/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Names a template by set, kind and position instead of holding it, so a test parameter stays
// small and cheap to copy. The index counts within the list of its own kind and is not checked
// here; Cases only produces ones that exist.
struct TemplateCase {
    std::string set;
    NodeType type;
    size_t index;

    const SegmentTemplateRef& Template() const {
        const SegmentSet& s = TemplatesOf(set);
        // Whatever is neither tunnel nor station is looked up among the end segments.
        return (type == NodeType::Tunnel    ? s.tunnels
                : type == NodeType::Station ? s.stations
                                            : s.finish)[index];
    }
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, so a
// failure shows the set and template instead of raw bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << "set " << c.set << " " << c.Template()->name();
}

// Runs while the tests are being registered, before any fixture exists, so it may only read the
// template sets and must not need a test's world. With `stations_only` the other two kinds are
// left out.
std::vector<TemplateCase> Cases(bool stations_only) {
    std::vector<TemplateCase> cases;
    for (const std::string& set : SegmentLibrary::SetNames()) {
        const SegmentSet& s = TemplatesOf(set);
        for (size_t i = 0; i < s.stations.size(); ++i) cases.push_back({set, NodeType::Station, i});
        if (stations_only) continue;
        for (size_t i = 0; i < s.tunnels.size(); ++i) cases.push_back({set, NodeType::Tunnel, i});
        for (size_t i = 0; i < s.finish.size(); ++i) cases.push_back({set, NodeType::Finish, i});
    }
    return cases;
}

// GoogleTest accepts only letters, digits and underscores here and wants each name once per suite.
// The set number in front keeps equal template names of different sets apart, as in
// set2_tunnel_straight.
std::string CaseName(const ::testing::TestParamInfo<TemplateCase>& info) {
    return "set" + info.param.set + "_" + info.param.Template()->name();
}

// Does the segment from `from` to `to` cross any of the mesh's triangles (either face)?
bool Crosses(const Mesh& mesh, const Vector3& from, const Vector3& to) {
    // Left at full length rather than normalised, so that t below runs from 0 at `from` to 1 at
    // `to` and the range check limits the hit to the segment.
    const Vector3 dir = to - from;
    // Three indices make a triangle; the bound also copes with an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]];
        const Vector3 e1 = mesh.vertices[mesh.indices[i + 1]] - a,
                      e2 = mesh.vertices[mesh.indices[i + 2]] - a;
        const Vector3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means the segment runs parallel to the triangle or the triangle
        // has no area. Either is skipped, which also avoids dividing by zero. Taking the absolute
        // value keeps hits on both faces.
        if (std::fabs(det) < 1e-12f) continue;
        const Vector3 s = from - a;
        const float u = glm::dot(s, p) / det;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        const float t = glm::dot(e2, q) / det;
        // u and v place the hit within the triangle, t along the segment. For the corners (0,0,0),
        // (1,0,0), (0,0,1) and a segment from (0.25,-1,0.25) to (0.25,1,0.25), det is 2, u and v
        // are 0.25 and t is 0.5: a hit halfway. Touching an edge or an end counts too.
        if (u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1) return true;
    }
    return false;
}

class SegmentTemplateTest : public WorldTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    // Each test gets a fresh clone. The WorldTest base is constructed before `root` is
    // initialised, so the clone can be made right here, and a reference member has to be bound at
    // this point anyway.
    SegmentTemplateTest() : root(*Instantiate(*GetParam().Template())->transform()) {}

    Transform& Part(const char* name) const {
        Transform* part = root.Find(name);
        // Only a direct child will do, since the joins and the walks expect these parts in the
        // root's frame. Throwing fails the test with the part's name, where a null would crash it.
        if (!part || part->parent() != &root)
            throw std::runtime_error(std::string("no direct child ") + name);
        return *part;
    }
    Vector3 Local(const char* key, const Vector3& world) const {
        // In a key's frame z runs along the track and x to its right, whichever way a curved
        // tunnel has turned the key in the world.
        return Part(key).InverseTransformPoint(world);
    }

    Transform& root;
};

TEST_P(SegmentTemplateTest, HasKeysModelAndNode) {
    // The enter key must coincide with the root: other checks read world positions of an unmoved
    // clone as offsets from it.
    EXPECT_EQ(Part("EnterKey").localPosition(), vec3::zero);
    EXPECT_LT(Math::Angle(Part("EnterKey").localRotation(), Math::Identity()), 1e-3f);
    // Keys stay level, so the generator's joins by Euler difference are exact.
    EXPECT_NEAR(Part("ExitKey").forward().y, 0.0f, 1e-5f);
    const auto* node = root.gameObject()->GetComponent<SubwayNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->type, GetParam().type);
    EXPECT_EQ(node->source.get(), Part("Object").gameObject());
    // Clone and template refer to the same rail data, so points loaded for the template reach its
    // clones.
    EXPECT_EQ(node->data, GetParam().Template()->data);
}

TEST_P(SegmentTemplateTest, BothTracksAreWalkableFromEndToEnd) {
    const TrackWalk direct = TrackWalk::From(Part("DirectWpStart"));
    const TrackWalk revers = TrackWalk::From(Part("ReversWpStart"));
    for (const TrackWalk* walk : {&direct, &revers}) {
        SCOPED_TRACE(walk == &direct ? "direct" : "revers");
        ASSERT_NE(walk->bed, nullptr) << walk->end;
        // The walk has to stop because the bed has run out. Any other reason would mean it broke
        // off on the way, and the number of points tells how far it got.
        EXPECT_EQ(walk->end, "No collider") << "after " << walk->points.size() << " points";
        EXPECT_GT(walk->points.size(), 100u);
        // Beds and rails are in the way-points' frame, and each track has one bed from end to end.
        for (const GameObject* part : {walk->bed, walk->left_rail, walk->right_rail}) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->transform()->parent(), &root) << part->name;
            EXPECT_TRUE(part->GetComponent<MeshCollider>() || part->GetComponent<BoxCollider>())
                << part->name;
        }
        EXPECT_NE(walk->left_rail, walk->bed);
        EXPECT_NE(walk->right_rail, walk->left_rail);
        // Both rails lie 0.70 to 0.80 m from the walked line, which keeps the way-points in the
        // middle of the track.
        EXPECT_NEAR(walk->left_gap, 0.75f, 0.05f);
        EXPECT_NEAR(walk->right_gap, 0.75f, 0.05f);
    }
    EXPECT_NE(direct.bed, revers.bed);
    // front() and back() below are undefined on an empty list, so this has to end the test first.
    ASSERT_FALSE(direct.points.empty() || revers.points.empty());

    // Right-hand running: direct on the +X side towards the ExitKey, revers back on the -X side. The
    // end segment's tracks each turn round, the direct one at the EnterKey end, the revers one at the
    // ExitKey end.
    const bool loop = GetParam().type == NodeType::Finish;
    // An ordinary track leads from one key to the other; an end segment's track comes back to the
    // key it started from.
    const char* direct_end = loop ? "EnterKey" : "ExitKey";
    const char* revers_end = loop ? "ExitKey" : "EnterKey";
    auto expect_at = [&](const char* key, const Vector3& point, float side) {
        const Vector3 local = Local(key, point);
        EXPECT_LT(std::fabs(local.z), 2.0f) << key;
        // Multiplying by `side` lets one comparison serve both tracks: x = -2 with side -1 gives 2
        // and passes, while the same point with side 1 gives -2 and fails.
        EXPECT_GT(local.x * side, 1.0f) << key;
    };
    expect_at("EnterKey", direct.points.front(), 1.0f);
    // In an end segment the direct track comes back at the EnterKey on the -X side, where the
    // revers track of the neighbouring segment takes over.
    expect_at(direct_end, direct.points.back(), loop ? -1.0f : 1.0f);
    expect_at("ExitKey", revers.points.front(), -1.0f);
    expect_at(revers_end, revers.points.back(), loop ? 1.0f : -1.0f);
}

TEST_P(SegmentTemplateTest, IsSizedForItsKind) {
    // The straight line between the keys, while `length` follows the track, so a curve makes the
    // second one longer.
    const float span = Math::Distance(Part("EnterKey").position(), Part("ExitKey").position());
    const float length = TrackWalk::From(Part("DirectWpStart")).Length();
    switch (GetParam().type) {
        case NodeType::Tunnel:
            EXPECT_GE(span, 150.0f);
            EXPECT_LE(span, 400.0f);
            // The allowance grows with the span to leave room for curves: 200 m may differ by 6 +
            // 3 = 9 m.
            EXPECT_NEAR(length, span, 0.03f * span + 3.0f);
            break;
        case NodeType::Station:
            EXPECT_GE(span, 500.0f);
            EXPECT_LE(span, 700.0f);
            // Stations get no allowance for a curve, only the 3 m for where the walk begins and
            // ends.
            EXPECT_NEAR(length, span, 3.0f);
            break;
        // Only the span is checked, because a track that turns round has a length that does not
        // follow from the distance between the keys.
        case NodeType::Finish:
            EXPECT_GE(span, 100.0f);
            EXPECT_LE(span, 200.0f);
            break;
    }
}

TEST_P(SegmentTemplateTest, ClonesShareTheirMeshesAndStayCheapToDraw) {
    // A second clone beside the fixture's own: shared meshes can only be told by comparing two
    // clones made from one template.
    const Transform& twin = *Instantiate(*GetParam().Template())->transform();
    const auto filters = root.gameObject()->GetComponentsInChildren<MeshFilter>();
    const auto twin_filters = twin.gameObject()->GetComponentsInChildren<MeshFilter>();
    // The loop pairs the filters by index, so unequal counts must stop the test before it reads
    // past the shorter list.
    ASSERT_EQ(filters.size(), twin_filters.size());
    size_t triangles = 0;
    for (size_t i = 0; i < filters.size(); ++i) {
        ASSERT_NE(filters[i]->mesh, nullptr);
        // The mesh pointers are compared, not their contents; a copy with equal vertices would
        // still fail.
        EXPECT_EQ(filters[i]->mesh, twin_filters[i]->mesh) << filters[i]->gameObject()->Path();
        const auto* renderer = filters[i]->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->material, nullptr);
        // A mesh used by several filters is counted each time, as it is drawn each time.
        triangles += filters[i]->mesh->TriangleCount();
    }
    const auto colliders = root.gameObject()->GetComponentsInChildren<MeshCollider>();
    const auto twin_colliders = twin.gameObject()->GetComponentsInChildren<MeshCollider>();
    ASSERT_EQ(colliders.size(), twin_colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i)
        EXPECT_EQ(colliders[i]->sharedMesh, twin_colliders[i]->sharedMesh);
    EXPECT_GT(triangles, 2000u);
    EXPECT_LT(triangles, 60000u);
    EXPECT_FALSE(root.gameObject()->GetComponentsInChildren<Light>().empty());
}

TEST_P(SegmentTemplateTest, HasSkyInTheOpenAndARoofUnderground) {
    // The mesh's vertices are compared with world way-points without any conversion, which holds
    // only while the clone and its Surface lie unmoved at the origin.
    const Mesh& surface = *Part("Object").Find("Surface")->gameObject()->GetComponent<MeshFilter>()->mesh;
    const bool open_air = GetParam().set == "1";
    const TrackWalk walk = TrackWalk::From(Part("DirectWpStart"));
    // Samples way-points 10, 50, 90 and so on: starting at 10 stays off the open mouth of the
    // segment, and the stride keeps the number of passes over the mesh low.
    for (size_t i = 10; i < walk.points.size(); i += 40) {
        // The line starts half a metre up so that the bed and rails underfoot cannot be taken for
        // a roof, and ends 15.5 m above the way-point.
        const Vector3 above = walk.points[i] + vec3::up * 0.5f;
        EXPECT_EQ(Crosses(surface, above, above + vec3::up * 15.0f), !open_air) << "over way-point " << i;
    }
}

// Nothing drawn reaches into the space a train sweeps along either track: no column, sign, lamp or
// wall stands in it (no corner inside it) or spans it (no face across its edges).
TEST_P(SegmentTemplateTest, LeavesTheTrainsWayClear) {
    // The clear space is 2.8 m wide and reaches from 0.3 to 3.6 m above the way-points. Both
    // heights count from the way-point, and the lower one leaves out rails and bed.
    constexpr float kHalfWidth = 1.4f, kFloor = 0.3f, kHeight = 3.6f;
    const auto filters = root.gameObject()->GetComponentsInChildren<MeshFilter>();
    for (const char* start : {"DirectWpStart", "ReversWpStart"}) {
        SCOPED_TRACE(start);
        const TrackWalk walk = TrackWalk::From(Part(start));
        ASSERT_GE(walk.points.size(), 2u);
        // Way-points by 4 m cells, so each corner is checked against the few nearby.
        std::map<std::pair<int, int>, std::vector<size_t>> cells;
        auto cell = [](const Vector3& p) {
            // Rounds down rather than towards zero: x = -1 belongs to cell -1 and x = 1 to cell 0,
            // where a plain cast would put both in cell 0 and make it twice as wide.
            return std::pair<int, int>(static_cast<int>(std::floor(p.x / 4)),
                                       static_cast<int>(std::floor(p.z / 4)));
        };
        // The last way-point has no next one to form a stretch with, so it is left out and `i + 1`
        // stays valid for every index stored.
        for (size_t i = 0; i + 1 < walk.points.size(); ++i) cells[cell(walk.points[i])].push_back(i);
        for (const MeshFilter* filter : filters)
            for (const Vector3& vertex : filter->mesh->vertices) {
                const Vector3 v = filter->transform()->TransformPoint(vertex);
                const auto [cx, cz] = cell(v);
                // The corner's own cell and its eight neighbours hold every way-point within 4 m
                // of it, well beyond the 1.4 m half width.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dz = -1; dz <= 1; ++dz) {
                        const auto found = cells.find({cx + dx, cz + dz});
                        if (found == cells.end()) continue;
                        for (size_t i : found->second) {
                            const Vector3 along = walk.points[i + 1] - walk.points[i];
                            // The cross product with up is level, so the sideways distance does
                            // not mix with height even on a graded track.
                            const Vector3 right = Math::Normalized(glm::cross(vec3::up, along));
                            const Vector3 d = v - walk.points[i];
                            // How far along the stretch the corner lies, 0 at this way-point and 1
                            // at the next. With a stretch of (0,0,1) and a corner offset by
                            // (0.5,1,0.4), t is 0.4, the sideways distance 0.5 and the height 1,
                            // so the corner is inside.
                            const float t = glm::dot(d, along) / glm::dot(along, along);
                            const bool inside = t >= 0 && t <= 1 &&
                                                std::fabs(glm::dot(d, right)) < kHalfWidth && d.y > kFloor &&
                                                d.y < kHeight;
                            EXPECT_FALSE(inside)
                                << "way-point " << i << " meets " << filter->gameObject()->Path();
                            // One hit ends the test; an object standing in the way would otherwise
                            // report each of its corners.
                            if (inside) return;
                        }
                    }
            }
        // Second pass, for large faces that span the space with all their corners outside it.
        // Edges drawn across four steps at a time need a quarter of the mesh passes.
        constexpr size_t kStride = 4;
        for (size_t i = 0; i + kStride < walk.points.size(); i += kStride) {
            const Vector3 from = walk.points[i], to = walk.points[i + kStride];
            const Vector3 side = Math::Normalized(glm::cross(vec3::up, to - from)) * kHalfWidth;
            // The four long edges of the clear space, left and right at its bottom and top, each
            // moved along with the track from `from` to `to`.
            for (const Vector3& corner : {side + vec3::up * kFloor, -side + vec3::up * kFloor,
                                          side + vec3::up * kHeight, -side + vec3::up * kHeight})
                for (const MeshFilter* filter : filters) {
                    // The two end points are taken into the mesh's frame instead of every vertex
                    // into the world. Whether a segment crosses a triangle is the same in both.
                    const Transform& frame = *filter->transform();
                    ASSERT_FALSE(Crosses(*filter->mesh, frame.InverseTransformPoint(from + corner),
                                         frame.InverseTransformPoint(to + corner)))
                        << "way-point " << i << " meets " << filter->gameObject()->Path();
                }
        }
    }
}

// Covers stations as well, so these general checks hold for all three kinds.
INSTANTIATE_TEST_SUITE_P(EveryTemplate, SegmentTemplateTest, ::testing::ValuesIn(Cases(false)), CaseName);

// Runs only for station templates, which is why its tests can use the root's Station without
// checking for null. The tests of the base fixture are not repeated under this name.
class StationTemplateTest : public SegmentTemplateTest {
protected:
    std::vector<const BoxCollider*> Floors() const {
        std::vector<const BoxCollider*> floors;
        // The platform slabs; walls, benches and the cab's reach stand on them.
        for (const Transform* child : root.children())
            if (const auto* box = child->gameObject()->GetComponent<BoxCollider>();
                box && child->gameObject()->name.ends_with("Platform"))
                floors.push_back(box);
        return floors;
    }
    // Stands on top of a platform floor (at most `above` over it).
    ::testing::AssertionResult OnPlatform(const Vector3& world, float above = 0.05f) const {
        const Vector3 p = root.InverseTransformPoint(world);
        // Lying on a single slab is enough; a point on none fails and is reported in the root's
        // coordinates.
        for (const BoxCollider* floor : Floors()) {
            // Centre and size are read as root coordinates, so a slab's own object has to sit
            // unmoved and unrotated at the root, with its place given by the collider's centre.
            const Vector3 lo = floor->center - floor->size * 0.5f, hi = floor->center + floor->size * 0.5f;
            // With a slab top at 1.0, the default accepts heights between 0.95 and 1.05; an
            // `above` of 1.5 raises the upper limit to 2.5, for points that mark a place over the
            // floor.
            if (p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z && p.y > hi.y - 0.05f &&
                p.y < hi.y + above)
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "(" << p.x << ", " << p.y << ", " << p.z << ") is on no platform";
    }
};

TEST_P(StationTemplateTest, PlatformsAreLongEnoughAndEndAtTheStops) {
    const Station& station = *root.gameObject()->GetComponent<Station>();
    ASSERT_FALSE(Floors().empty());
    for (const BoxCollider* floor : Floors()) {
        EXPECT_GE(floor->size.z, 120.0f);
        EXPECT_LE(floor->size.z, 160.0f);
    }
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "revers");
        // The stop sign faces the way its train runs, so z in its frame is the distance ahead of
        // the stop in either direction.
        const Transform& stop = *station.GetStopSign(direct)->transform();
        // The platform's far end, seen from the stop looking the way the train runs.
        float far_end = -1e9f;
        // Both ends of every slab are tried, because the end that lies ahead for the direct track
        // lies behind for the revers one; the largest z wins.
        for (const BoxCollider* floor : Floors())
            for (float dz : {-0.5f, 0.5f})
                far_end = std::max(
                    far_end, stop.InverseTransformPoint(
                                     root.TransformPoint(floor->center + Vector3(0, 0, dz * floor->size.z)))
                                 .z);
        // The platform goes on past the stop, but by less than 10 m. A stop at z = 100 beside a
        // slab from -25 to 105 gives 5 for the direct track and passes.
        EXPECT_GT(far_end, 0.0f);
        EXPECT_LT(far_end, 10.0f);
    }
}

TEST_P(StationTemplateTest, StopsLieOnTheirTracks) {
    const Station& station = *root.gameObject()->GetComponent<Station>();
    EXPECT_FLOAT_EQ(station.stop_distance_offset, 9.0f);
    // A template carries no station name; it is given to the clone later, as the label test does.
    EXPECT_TRUE(station.name.empty());
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "revers");
        const TrackWalk walk = TrackWalk::From(Part(direct ? "DirectWpStart" : "ReversWpStart"));
        const Vector3 stop = station.GetStopSign(direct)->transform()->position();
        size_t nearest = 0;
        for (size_t i = 1; i < walk.points.size(); ++i)
            if (Math::Distance(walk.points[i], stop) < Math::Distance(walk.points[nearest], stop))
                nearest = i;
        EXPECT_LT(Math::Distance(walk.points[nearest], stop), 5.0f);
        // The track must go on past the stop, so the nearest way-point may not be the last.
        EXPECT_LT(nearest + 1, walk.points.size());
        // Direct trains run towards +Z and revers ones towards -Z; the factor turns both into a
        // value close to 1. World axes will do, as the clone is not rotated.
        EXPECT_GT(station.GetStopSign(direct)->transform()->forward().z * (direct ? 1.0f : -1.0f), 0.99f);
    }
}

TEST_P(StationTemplateTest, EverythingOnTheStationStandsOnThePlatformSide) {
    const Station& station = *root.gameObject()->GetComponent<Station>();
    // Left and right are meant as seen from a stop looking the way its train runs. One flag
    // therefore serves both directions, though right is +X for the direct track and -X for the
    // revers one.
    const float side = station.platform_at_right ? 1.0f : -1.0f;
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "revers");
        const Transform& stop = *station.GetStopSign(direct)->transform();
        auto on_platform_side = [&](const Transform& t) {
            // More than 1.5 m to the side lies just outside the 1.4 m half width kept clear for
            // the train.
            return stop.InverseTransformPoint(t.position()).x * side > 1.5f;
        };
        const Transform& camera = *station.GetCameraSpot(direct);
        const Transform& exit =
            *(direct ? station.direct_exit_point : station.revers_exit_point)->transform();
        EXPECT_TRUE(on_platform_side(camera));
        EXPECT_TRUE(on_platform_side(exit));
        // The exit point may hang up to 1.5 m over the floor, whereas the waiting places below
        // have to touch it.
        EXPECT_TRUE(OnPlatform(exit.position(), 1.5f));
        const auto& spots = direct ? station.direct_spots : station.revers_spots;
        EXPECT_GE(spots.size(), 3u);
        for (const auto& spot : spots) {
            ASSERT_TRUE(spot);
            EXPECT_EQ(spot->transform()->parent(), &root);
            EXPECT_TRUE(on_platform_side(*spot->transform())) << spot->gameObject()->name;
            EXPECT_GE(spot->MaxCount(), 5) << spot->gameObject()->name;
            EXPECT_FALSE(spot->models.empty());
            EXPECT_NE(spot->anim_controller, nullptr);
            for (const auto& place : spot->passangers) {
                // Ends the test before the lines below go through an empty reference.
                ASSERT_TRUE(place.passanger);
                EXPECT_TRUE(place.passanger->target);
                EXPECT_GT(place.delay, 0.0f);
                EXPECT_TRUE(OnPlatform(place.passanger->transform()->position()));
            }
        }
    }
    EXPECT_GE(station.spawnPoints.size(), 4u);
    for (const auto& spawn : station.spawnPoints) EXPECT_TRUE(OnPlatform(spawn->position(), 1.5f));
}

TEST_P(StationTemplateTest, NameLabelsShowTheStationsName) {
    auto& station = *root.gameObject()->GetComponent<Station>();
    const auto* signs = root.gameObject()->GetComponent<StationNameSigns>();
    ASSERT_NE(signs, nullptr);
    ASSERT_GE(signs->labels.size(), 4u);
    station.name = "Harbour Gate";
    Step();
    for (const auto& label : signs->labels) EXPECT_EQ(label->text, "Harbour Gate");
    // The second name shows that the labels follow a later change and do not keep the first text
    // they were given; the step gives them a frame to pick it up.
    station.name = "Mill Lane";
    Step();
    for (const auto& label : signs->labels) EXPECT_EQ(label->text, "Mill Lane");
}

TEST_P(StationTemplateTest, FillsItsPlatformWithWaitingPassengers) {
    Station& station = *root.gameObject()->GetComponent<Station>();
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "revers");
        const auto& spots = station.GetPassangerSpots(direct);
        // Asks for one more than two per spot: with 3 spots that is 7 passengers, 7 / 3 gives 2
        // each, and the odd one is not placed.
        station.InitSpots(direct, 2 * static_cast<int>(spots.size()) + 1);
        for (const auto& spot : spots) {
            // The count has to be right before it bounds the loop over the places below.
            ASSERT_EQ(spot->count, 2);
            for (int k = 0; k < spot->count; ++k) {
                const Passenger& man = *spot->passangers[k].passanger;
                ASSERT_TRUE(man.passanger);
                EXPECT_TRUE(OnPlatform(man.passanger->position()));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStation, StationTemplateTest, ::testing::ValuesIn(Cases(true)), CaseName);

}  // namespace
