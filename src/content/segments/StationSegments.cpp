#include "content/segments/StationSegments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/segments/ModelDraft.h"
#include "content/segments/ShellBuilder.h"
#include "content/segments/TrackBuilder.h"

using platform::Color;
using platform::Vector3;
using Pose = TrackPath::Pose;
using Setting = SegmentStyle::Setting;

namespace {

constexpr float kPlatformTop = 1.05f;
// From a track's centre to the platform's edge.
constexpr float kEdgeGap = 1.6f;
constexpr float kHallHalfWidth = 8.4f;
constexpr float kIslandHalfWidth = 4.0f;
// An island's tracks swing apart over this length, this far from each end of the platform.
constexpr float kSwing = 60.0f;
constexpr float kSwingLead = 10.0f;
// The stop sign stands this far inside the platform's far end, so a stopped train's nose is still
// alongside the platform.
constexpr float kStopInside = 4.0f;
// Spawn and exit points are where a walking figure's middle goes, this far above the floor.
constexpr float kFigureHeight = 1.0f;
constexpr float kSpotSpacing = 35.0f;
constexpr int kQueueLength = 6;

const Vector3 kRight = platform::vec3::right;
// What a walker on the platform bumps into stands at least this high, well over a stride's step.
constexpr float kObstacleHeight = 2.0f;
// Beside where the cab stops, this far along the platform behind the stop and this deep from the
// edge: a driver on foot takes the seat from there.
constexpr float kCabReachBehindStop = 10.0f;
constexpr float kCabReachDepth = 2.6f;
constexpr const char* kDriverSeatTag = "EnterTrain";

// A solid box standing on the platform, `size` wide and deep (x, z), kObstacleHeight tall.
void Obstacle(SegmentKit::Platform& layout, const char* name, float x, float z, float width, float depth) {
    layout.blocks.push_back(
        {name, {x, kPlatformTop + 0.5f * kObstacleHeight, z}, {width, kObstacleHeight, depth}});
}

float Smooth(float t) {
    return 0.5f * (1.0f - std::cos(platform::Math::PI * platform::Math::Clamp01(t)));
}

Pose Facing(const Vector3& position, const Vector3& direction) {
    return {position, platform::Math::LookRotation(direction)};
}

// Where everything of one station lies along its straight centre line, which is the segment's +Z, so
// the segment's own frame serves for every box and marker.
struct Plan {
    explicit Plan(const StationShape& shape_)
        : shape(shape_),
          island(shape_.kind == StationShape::Kind::Island),
          length(shape_.approach + shape_.platform + shape_.exit),
          platform_start(shape_.approach),
          platform_end(shape_.approach + shape_.platform),
          swing_out(platform_start - kSwingLead - kSwing),
          swing_in(platform_end + kSwingLead),
          hall_start(island ? swing_out - 5.0f : platform_start - 12.0f),
          hall_end(island ? swing_in + kSwing + 5.0f : platform_end + 12.0f) {}

    // The direct track's distance from the centre line.
    float TrackX(float s) const {
        if (!island) return TrackBuilder::kTrackOffset;
        const float swing = kIslandHalfWidth + kEdgeGap - TrackBuilder::kTrackOffset;
        return TrackBuilder::kTrackOffset +
               swing * (Smooth((s - swing_out) / kSwing) - Smooth((s - swing_in) / kSwing));
    }
    // The direct side's platform edge, and the way from it into that platform along x.
    float Edge() const { return island ? kIslandHalfWidth : TrackBuilder::kTrackOffset + kEdgeGap; }
    float Inward() const { return island ? -1.0f : 1.0f; }
    float Middle() const { return 0.5f * (platform_start + platform_end); }
    Vector3 Centre() const { return {0.0f, 0.0f, Middle()}; }
    TrackPath Centreline() const {
        TrackPath centre;
        if (!island) return centre.Straight(length);
        // Close samples where the tracks swing, so their S-bends are smooth.
        return centre.Straight(swing_out)
            .Straight(kSwing, 1.0f)
            .Straight(swing_in - swing_out - kSwing)
            .Straight(kSwing, 1.0f)
            .Straight(length - swing_in - kSwing);
    }

    const StationShape& shape;
    bool island;
    float length, platform_start, platform_end, swing_out, swing_in, hall_start, hall_end;
};

// A wall of tiles in the plane x = `x`, facing along `facing` x, two tones in a checker with a little
// scatter so it does not look printed.
void Tiles(ModelDraft& draft, float x, float facing, float z0, float z1, float y0, float y1, float width,
           float height) {
    const platform::Quaternion turn = platform::Math::LookRotation(kRight * -facing);
    const int columns = static_cast<int>((z1 - z0) / width);
    const int rows = static_cast<int>((y1 - y0) / height);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const float mix = ((c + r) % 2 == 0 ? 0.0f : 1.0f) * 0.8f + 0.2f * ModelDraft::Scatter(c, r);
            const Vector3 at(x, y0 + (static_cast<float>(r) + 0.5f) * height,
                             z0 + (static_cast<float>(c) + 0.5f) * width);
            draft.surface.SetTransform(Pose{at, turn}.Matrix());
            draft.surface.Quad({width * 0.96f, height * 0.94f},
                               Color::Lerp(draft.style.tile_a, draft.style.tile_b, mix));
        }
    draft.surface.SetTransform(platform::Matrix4x4(1.0f));
}

// A disc standing in the plane x = `x`, seen from along `facing` x.
void Disc(ModelDraft& draft, float x, float facing, float y, float z, float radius, const Color& color) {
    draft.surface.SetTransform(
        Pose{{x + facing * 0.02f, y, z}, platform::Math::AngleAxis(90.0f, platform::vec3::up)}.Matrix());
    draft.surface.Cylinder(radius, 0.04f, 32, color);
    draft.surface.SetTransform(platform::Matrix4x4(1.0f));
}

// The name sign on the surface x = `x`, facing along `facing` x, with the label that will carry the
// name: a plain board, a ring crossed by a bar, or an enamel plate in its rim.
void NameBoard(ModelDraft& draft, SegmentKit::Platform& layout, float x, float facing, float y, float z) {
    const SegmentStyle& style = draft.style;
    float front = 0.07f;
    switch (style.setting) {
        case Setting::DeepTube:
            Disc(draft, x, facing, y, z, 0.85f, style.sign_ring);
            Disc(draft, x + facing * 0.02f, facing, y, z, 0.6f, style.tile_a);
            draft.surface.Box({0.05f, 0.42f, 3.5f}, style.board, {x + facing * 0.085f, y, z});
            front = 0.12f;
            break;
        case Setting::WhiteVault:
            draft.surface.Box({0.05f, 0.92f, 3.9f}, style.sign_ring, {x + facing * 0.025f, y, z});
            draft.surface.Box({0.05f, 0.76f, 3.74f}, style.board, {x + facing * 0.05f, y, z});
            front = 0.085f;
            break;
        default:
            draft.surface.Box({0.06f, 0.8f, 3.8f}, style.board, {x + facing * 0.03f, y, z});
            break;
    }
    layout.name_labels.push_back(Facing({x + facing * front, y, z}, kRight * -facing));
}

void NameBoards(ModelDraft& draft, SegmentKit::Platform& layout, const Plan& plan, float x, float facing,
                float y) {
    for (float z = plan.platform_start + 12.5f; z < plan.platform_end - 8.0f; z += 25.0f)
        NameBoard(draft, layout, x, facing, y, z);
}

// Single shell seats side by side on one rail, facing the track along `facing` x.
void SeatRow(ModelDraft& draft, float x, float facing, float z) {
    const Color& shell = draft.style.bench;
    draft.surface.Box({0.08f, 0.08f, 2.9f}, draft.style.fitting,
                      {x - facing * 0.1f, kPlatformTop + 0.36f, z});
    for (int i = 0; i < 5; ++i) {
        const float at = z + (static_cast<float>(i) - 2.0f) * 0.58f;
        draft.surface.Box({0.44f, 0.06f, 0.46f}, shell, {x, kPlatformTop + 0.44f, at});
        draft.surface.Box({0.05f, 0.4f, 0.46f}, shell, {x - facing * 0.22f, kPlatformTop + 0.68f, at});
    }
    for (float end : {-1.3f, 1.3f})
        draft.surface.Box({0.06f, 0.4f, 0.06f}, draft.style.fitting,
                          {x - facing * 0.1f, kPlatformTop + 0.2f, z + end});
}

// Facing the track along `facing` x.
void Bench(ModelDraft& draft, SegmentKit::Platform& layout, float x, float facing, float z) {
    if (draft.style.setting == Setting::WhiteVault) {
        Obstacle(layout, "Benches", x - facing * 0.03f, z, 0.56f, 2.9f);
        SeatRow(draft, x, facing, z);
        return;
    }
    Obstacle(layout, "Benches", x - facing * 0.03f, z, 0.56f, 1.8f);
    const Color& wood = draft.style.bench;
    draft.surface.Box({0.5f, 0.08f, 1.8f}, wood, {x, kPlatformTop + 0.45f, z});
    draft.surface.Box({0.06f, 0.45f, 1.8f}, wood, {x - facing * 0.25f, kPlatformTop + 0.78f, z});
    for (float end : {-0.75f, 0.75f})
        draft.surface.Box({0.45f, 0.42f, 0.06f}, draft.style.fitting, {x, kPlatformTop + 0.21f, z + end});
}

void Platforms(ModelDraft& draft, SegmentKit::Platform& layout, const Plan& plan) {
    const SegmentStyle& style = draft.style;
    const float length = plan.shape.platform;
    const float z = plan.Middle();
    const float depth = kPlatformTop - ShellBuilder::kGround;
    const float y = ShellBuilder::kGround + depth * 0.5f;
    // Each slab, with the x of its edge or edges along a track and which way is inward from them.
    struct Slab {
        const char* name;
        float x0, x1;
        std::vector<std::pair<float, float>> edges;
    };
    std::vector<Slab> slabs;
    if (plan.island) {
        slabs.push_back({"IslandPlatform",
                         -kIslandHalfWidth,
                         kIslandHalfWidth,
                         {{kIslandHalfWidth, -1.0f}, {-kIslandHalfWidth, 1.0f}}});
    } else {
        const float edge = plan.Edge();
        slabs.push_back({"DirectPlatform", edge, kHallHalfWidth, {{edge, 1.0f}}});
        slabs.push_back({"ReversPlatform", -kHallHalfWidth, -edge, {{-edge, -1.0f}}});
    }
    for (const Slab& slab : slabs) {
        const Vector3 size(slab.x1 - slab.x0, depth, length);
        const Vector3 centre(0.5f * (slab.x0 + slab.x1), y, z);
        draft.surface.Box(size, style.platform, centre);
        layout.blocks.push_back({slab.name, centre, size});
        for (const auto& [edge, inward] : slab.edges) {
            draft.surface.Box({0.45f, 0.07f, length}, style.coping,
                              {edge + inward * 0.175f, kPlatformTop - 0.03f, z});
            draft.surface.Box({0.12f, 0.016f, length}, style.safety_line,
                              {edge + inward * 0.7f, kPlatformTop + 0.004f, z});
        }
    }
    // Benches back to back down an island's middle, or against the back walls.
    for (float at = plan.platform_start + 10.0f; at < plan.platform_end - 5.0f; at += 20.0f)
        for (float side : {-1.0f, 1.0f}) {
            if (plan.island)
                Bench(draft, layout, side * 0.7f, side, at);
            else
                Bench(draft, layout, side * (kHallHalfWidth - 1.0f), -side, at);
        }
}

// Tiles, columns, lamps and name boards of a station in a hall.
void UndergroundFittings(ModelDraft& draft, SegmentKit::Platform& layout, const Plan& plan) {
    const SegmentStyle& style = draft.style;
    const bool vaulted = style.setting == Setting::Vaulted;
    const float z0 = plan.platform_start - 6.0f, z1 = plan.platform_end + 6.0f;
    const float tiles_from = plan.island ? 0.4f : kPlatformTop;
    const float tiles_to = vaulted ? 3.45f : 4.9f;
    for (float side : {-1.0f, 1.0f}) {
        const float wall = side * (kHallHalfWidth - 0.02f);
        // Small glazed tiles under a vault, large panels in a modern hall.
        const float tile = vaulted ? 0.75f : 2.4f;
        Tiles(draft, wall, -side, z0, z1, tiles_from, tiles_to, tile, tile * 0.5f);
        draft.surface.Box({0.05f, 0.3f, z1 - z0}, style.frieze, {wall, tiles_to + 0.15f, 0.5f * (z0 + z1)});
        NameBoards(draft, layout, plan, side * (kHallHalfWidth - 0.05f), -side, vaulted ? 2.6f : 3.3f);
        if (!plan.island) Obstacle(layout, "Walls", wall + side * 0.1f, 0.5f * (z0 + z1), 0.2f, z1 - z0);
    }
    // Vaulted columns carry lintels well under the vault; modern ones reach the ceiling.
    const float column_height =
        (vaulted ? 4.6f : ShellBuilder::CeilingHeight(style.setting, kHallHalfWidth, 0.0f)) - kPlatformTop;
    const float column_x = plan.island ? 2.2f : (vaulted ? kHallHalfWidth - 0.2f : 6.6f);
    for (float z = plan.platform_start + 5.0f; z < plan.platform_end;
         z += vaulted && !plan.island ? 8.0f : 10.0f)
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 foot(side * column_x, kPlatformTop + column_height * 0.5f, z);
            const bool round = vaulted && plan.island;
            Obstacle(layout, "Columns", foot.x, z, round ? 0.6f : (vaulted ? 0.4f : 0.5f),
                     round || vaulted ? 0.6f : 0.5f);
            if (vaulted && plan.island) {
                draft.surface.SetTransform(
                    Pose{foot, platform::Math::AngleAxis(90.0f, platform::vec3::right)}.Matrix());
                draft.surface.Cylinder(0.3f, column_height, 10, style.column);
                draft.surface.SetTransform(platform::Matrix4x4(1.0f));
            } else {
                draft.surface.Box(
                    vaulted ? Vector3(0.4f, column_height, 0.6f) : Vector3(0.5f, column_height, 0.5f),
                    style.column, foot);
            }
        }
    if (vaulted && plan.island)
        for (float side : {-1.0f, 1.0f})
            draft.surface.Box({0.55f, 0.32f, plan.shape.platform}, style.frieze,
                              {side * column_x, kPlatformTop + column_height + 0.16f, plan.Middle()});
    // Hanging lamps under the vault; light strips along a flat ceiling.
    const float lamp_x = plan.island ? 1.4f : 6.0f;
    for (float z = plan.platform_start + 4.0f; z < plan.platform_end; z += 8.0f)
        for (float side : {-1.0f, 1.0f}) {
            if (vaulted)
                draft.glow.Box({0.45f, 0.3f, 0.45f}, Color::white(), {side * lamp_x, 4.9f, z});
            else
                draft.glow.Box({0.3f, 0.06f, 6.0f}, Color::white(),
                               {side * lamp_x,
                                ShellBuilder::CeilingHeight(style.setting, kHallHalfWidth, 0.0f) - 0.05f, z});
        }
}

// Tiles on a hall wall that curves in with height, `side` +1 for the right wall, from `y0` up to `y1`:
// rows follow the curve, each course of tiles turned to face the middle of the hall.
void CurvedTiles(ModelDraft& draft, float side, float z0, float z1, float y0, float y1, float width,
                 float height) {
    const Setting setting = draft.style.setting;
    // Clear of the vault's facets, which cut inside the true curve, even far down the platform where
    // depth is coarse.
    const float half = kHallHalfWidth - 0.07f;
    const int columns = static_cast<int>((z1 - z0) / width);
    int row = 0;
    for (float y = y0; y + 0.05f < y1; ++row) {
        // Step up the wall by one tile's height along the curve.
        const float x0 = ShellBuilder::WallAt(setting, half, y);
        float top = y + height;
        for (int i = 0; i < 4; ++i) {
            const float dx = x0 - ShellBuilder::WallAt(setting, half, top);
            top = y + height * height / std::sqrt(height * height + dx * dx);
        }
        top = std::min(top, y1);
        const float x1 = ShellBuilder::WallAt(setting, half, top);
        const Vector3 up = Vector3(side * (x1 - x0), top - y, 0.0f);
        const float course = platform::Math::Magnitude(up);
        const Vector3 mid(side * 0.5f * (x0 + x1), 0.5f * (y + top), 0.0f);
        const platform::Quaternion turn =
            platform::Math::LookRotation(glm::cross(up, platform::vec3::forward) * side, up);
        for (int c = 0; c < columns; ++c) {
            // Courses laid in a running bond.
            const float shift = row % 2 == 0 ? 0.0f : 0.5f * width;
            const float z = z0 + (static_cast<float>(c) + 0.5f) * width + shift;
            if (z + 0.5f * width > z1) continue;
            const float mix = ((c + row) % 3 == 0 ? 1.0f : 0.0f) * 0.7f + 0.3f * ModelDraft::Scatter(c, row);
            draft.surface.SetTransform(Pose{mid + Vector3(0.0f, 0.0f, z), turn}.Matrix());
            draft.surface.Quad({width * 0.97f, course * 0.94f},
                               Color::Lerp(draft.style.tile_a, draft.style.tile_b, mix));
        }
        y = top;
    }
    draft.surface.SetTransform(platform::Matrix4x4(1.0f));
}

// The back wall of a side platform under a curving vault, for a figure on foot: it stands where the
// wall has come in to by head height.
void CurvedWallObstacle(SegmentKit::Platform& layout, const Plan& plan, Setting setting, float side, float z0,
                        float z1) {
    if (plan.island) return;
    const float face = ShellBuilder::WallAt(setting, kHallHalfWidth, kPlatformTop + kObstacleHeight);
    Obstacle(layout, "Walls", side * (face + 0.1f), 0.5f * (z0 + z1), 0.2f, z1 - z0);
}

// A band along a curving hall wall at height `y`, `tall` high.
void WallBand(ModelDraft& draft, float side, float z0, float z1, float y, float tall, const Color& color) {
    const float x = ShellBuilder::WallAt(draft.style.setting, kHallHalfWidth, y) - 0.1f;
    draft.surface.Box({0.06f, tall, z1 - z0}, color, {side * x, y, 0.5f * (z0 + z1)});
}

// A deep tube's platform tunnel: tiles up the curve of the walls in the line's colours, round name
// signs, and lamp strips along the vault over the platform edges.
void TubeFittings(ModelDraft& draft, SegmentKit::Platform& layout, const Plan& plan) {
    const SegmentStyle& style = draft.style;
    const float z0 = plan.platform_start - 6.0f, z1 = plan.platform_end + 6.0f;
    const float tiles_from = plan.island ? 0.4f : kPlatformTop;
    constexpr float kSignHeight = 2.5f;
    for (float side : {-1.0f, 1.0f}) {
        CurvedTiles(draft, side, z0, z1, tiles_from, 4.8f, 0.75f, 0.375f);
        CurvedWallObstacle(layout, plan, style.setting, side, z0, z1);
        for (float y : {1.7f, 3.6f, 4.8f}) WallBand(draft, side, z0, z1, y, 0.16f, style.frieze);
        const float x = ShellBuilder::WallAt(style.setting, kHallHalfWidth, kSignHeight + 0.85f) - 0.12f;
        NameBoards(draft, layout, plan, side * x, -side, kSignHeight);
    }
    const float lamp_x = plan.island ? 2.4f : 4.6f;
    const float lamp_y = ShellBuilder::CeilingHeight(style.setting, kHallHalfWidth, lamp_x) - 0.6f;
    for (float side : {-1.0f, 1.0f})
        for (float z = plan.platform_start + 3.0f; z + 3.0f < plan.platform_end; z += 7.0f) {
            draft.glow.Box({0.22f, 0.08f, 5.6f}, Color::white(), {side * lamp_x, lamp_y, z + 2.8f});
            draft.surface.Box({0.04f, 0.6f, 0.04f}, style.fitting, {side * lamp_x, lamp_y + 0.34f, z + 2.8f});
        }
}

// A white-tiled elliptical vault: tiles from the platform to the crown, enamel plates along the walls
// and a light trough down each side.
void VaultFittings(ModelDraft& draft, SegmentKit::Platform& layout, const Plan& plan) {
    const SegmentStyle& style = draft.style;
    const float z0 = plan.platform_start - 6.0f, z1 = plan.platform_end + 6.0f;
    const float tiles_from = plan.island ? 0.4f : kPlatformTop;
    constexpr float kPlateHeight = 2.2f;
    constexpr float kTrough = 3.9f;
    const float crown = ShellBuilder::CeilingHeight(style.setting, kHallHalfWidth, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        CurvedTiles(draft, side, z0, z1, tiles_from, 3.6f, 0.6f, 0.3f);
        CurvedWallObstacle(layout, plan, style.setting, side, z0, z1);
        // Out of reach the tiles are seen from afar: larger ones keep the vault cheap to draw.
        CurvedTiles(draft, side, z0, z1, 3.6f, crown - 0.6f, 1.0f, 0.5f);
        const float x = ShellBuilder::WallAt(style.setting, kHallHalfWidth, kPlateHeight + 0.46f) - 0.1f;
        NameBoards(draft, layout, plan, side * x, -side, kPlateHeight);
        const float trough_x = ShellBuilder::WallAt(style.setting, kHallHalfWidth, kTrough) - 0.35f;
        draft.surface.Box({0.5f, 0.18f, plan.shape.platform}, style.frieze,
                          {side * trough_x, kTrough, plan.Middle()});
        draft.glow.Box({0.3f, 0.06f, plan.shape.platform - 2.0f}, Color::white(),
                       {side * (trough_x - 0.1f), kTrough - 0.1f, plan.Middle()});
    }
}

// Brick walls at the back of side platforms, or a wall down an island's middle, with lamp posts.
void OpenAirFittings(ModelDraft& draft, SegmentKit& kit, SegmentKit::Platform& layout, const Plan& plan,
                     const TrackPath& centre) {
    const SegmentStyle& style = draft.style;
    const float wall_height = 2.6f;
    const float wall_y = kPlatformTop + wall_height * 0.5f;
    if (plan.island) {
        const float half = plan.shape.platform * 0.3f;
        const float z0 = plan.Middle() - half, z1 = plan.Middle() + half;
        draft.surface.Box({0.3f, wall_height, z1 - z0}, style.wall, {0.0f, wall_y, plan.Middle()});
        Obstacle(layout, "Walls", 0.0f, plan.Middle(), 0.3f, z1 - z0);
        for (float side : {-1.0f, 1.0f}) {
            Tiles(draft, side * 0.16f, side, z0, z1, kPlatformTop + 0.1f, kPlatformTop + wall_height - 0.1f,
                  0.9f, 0.45f);
            for (float z = z0 + 10.0f; z < z1 - 5.0f; z += 25.0f)
                NameBoard(draft, layout, side * 0.17f, side, kPlatformTop + 1.9f, z);
        }
    } else {
        const float z0 = plan.platform_start, z1 = plan.platform_end;
        for (float side : {-1.0f, 1.0f}) {
            const float face = side * (kHallHalfWidth - 0.31f);
            draft.surface.Box({0.3f, wall_height, z1 - z0}, style.wall,
                              {side * (kHallHalfWidth - 0.15f), wall_y, plan.Middle()});
            Obstacle(layout, "Walls", side * (kHallHalfWidth - 0.15f), plan.Middle(), 0.3f, z1 - z0);
            draft.surface.Box(
                {0.4f, 0.1f, z1 - z0}, style.frieze,
                {side * (kHallHalfWidth - 0.15f), kPlatformTop + wall_height + 0.05f, plan.Middle()});
            Tiles(draft, face, -side, z0, z1, kPlatformTop + 0.1f, kPlatformTop + wall_height - 0.1f, 0.9f,
                  0.45f);
            NameBoards(draft, layout, plan, face, -side, kPlatformTop + 1.9f);
        }
    }
    // Lamp posts stand in for columns, their heads over the platform edges.
    const float post_x = plan.island ? 1.3f : kHallHalfWidth - 0.8f;
    const float toward_track = plan.island ? 1.0f : -1.0f;
    for (float z = plan.platform_start + 6.0f; z < plan.platform_end; z += 12.0f)
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * post_x;
            const float reach = side * toward_track;
            draft.surface.Box({0.14f, 4.2f, 0.14f}, style.column, {x, kPlatformTop + 2.1f, z});
            Obstacle(layout, "Posts", x, z, 0.14f, 0.14f);
            draft.surface.Box({1.0f, 0.08f, 0.08f}, style.column,
                              {x + reach * 0.5f, kPlatformTop + 4.15f, z});
            draft.glow.Box({0.4f, 0.12f, 0.4f}, Color::white(), {x + reach * 1.0f, kPlatformTop + 4.05f, z});
        }
    ShellBuilder::Lights(draft, kit, centre.Slice(plan.platform_start, plan.platform_end), 4.5f, 40.0f,
                         25.0f);
}

// A board on a post on the platform beside the stop, facing the driver, with its text.
void StopSign(SegmentKit::Platform& layout, const SegmentStyle& style) {
    const Vector3 board((layout.platform_at_right ? 1.0f : -1.0f) * 2.3f, kPlatformTop + 1.85f, 0.0f);
    platform::MeshBuilder post("Stop post");
    post.Box({0.1f, 2.0f, 0.1f}, style.fitting, {board.x, kPlatformTop + 1.0f, 0.08f});
    platform::MeshBuilder face("Stop board");
    face.Box({0.95f, 0.75f, 0.06f}, Color::white(), board);
    layout.stop_sign = {{"Post", post.Build(), style.surface}, {"Board", face.Build(), style.stop}};
    layout.stop_text = {board + Vector3(0.0f, 0.0f, -0.04f)};
}

// A lit board hung over the track just past the stop, at the driver's eye level: in the middle of the
// driving view while the train stands at the sign, and growing into it all through the approach. It
// hangs from an arm on a post at the platform's side, low enough for the lowest vault over a track,
// high enough for the cab's roof to pass under it.
void StopMarker(SegmentKit::Platform& layout, const SegmentStyle& style) {
    constexpr float kAhead = 5.0f;
    constexpr float kMiddle = 4.1f;
    const float post_x = (layout.platform_at_right ? 1.0f : -1.0f) * 2.3f;
    const float arm_y = kMiddle + 0.47f;
    const Vector3 board(0.0f, kMiddle, kAhead);
    platform::MeshBuilder steel("Stop marker post");
    const float post_height = arm_y + 0.05f - ShellBuilder::kGround;
    steel.Box({0.14f, post_height, 0.14f}, style.fitting,
              {post_x, ShellBuilder::kGround + 0.5f * post_height, kAhead});
    steel.Box({std::fabs(post_x) + 0.1f, 0.1f, 0.1f}, style.fitting, {0.5f * post_x, arm_y, kAhead});
    // Its back, for the drivers coming the other way.
    platform::MeshBuilder back("Stop marker back");
    back.Box({1.74f, 0.9f, 0.03f}, style.fitting, board + Vector3(0.0f, 0.0f, 0.08f));
    platform::MeshBuilder frame("Stop marker frame");
    frame.Box({1.7f, 0.86f, 0.05f}, Color::white(), board + Vector3(0.0f, 0.0f, 0.04f));
    platform::MeshBuilder face("Stop marker board");
    face.Box({1.5f, 0.66f, 0.06f}, Color::white(), board);
    layout.stop_marker = {{"Post", steel.Build(), style.surface}};
    layout.stop_marker_face = {{"Back", back.Build(), style.surface},
                               {"Frame", frame.Build(), style.glow},
                               {"Board", face.Build(), style.stop}};
    layout.stop_marker_text = {board + Vector3(0.0f, 0.0f, -0.04f)};
}

void Markers(SegmentKit::Platform& layout, const Plan& plan) {
    const float edge = plan.Edge(), inward = plan.Inward();
    const float track_x = plan.TrackX(plan.Middle());
    const float stop_z = plan.platform_end - kStopInside;
    layout.centre = plan.Centre();
    layout.stop = {{track_x, 0.0f, stop_z}};
    // The driver's view from the platform ahead of the train, looking back along it.
    const Vector3 camera(edge + inward * 1.2f, kPlatformTop + 2.4f, plan.platform_end - 1.0f);
    layout.camera = Facing(camera, Vector3(track_x, 1.6f, stop_z - 45.0f) - camera);
    // A driver stepping out of the cab looks back along the train and the platform.
    layout.exit =
        Facing({edge + inward * 0.9f, kPlatformTop + kFigureHeight, stop_z - 3.0f}, -platform::vec3::forward);
    const int spots = std::max(3, static_cast<int>(plan.shape.platform / kSpotSpacing));
    for (int i = 0; i < spots; ++i) {
        const float z = plan.platform_start + plan.shape.platform * (static_cast<float>(i) + 0.5f) / spots;
        layout.spots.push_back(Facing({edge + inward * 1.4f, kPlatformTop, z}, kRight * -inward));
    }
    // Along the platform, at the spot's right as it faces the track.
    for (int k = 0; k < kQueueLength; ++k)
        layout.queue.push_back({0.85f * static_cast<float>(k), 0.0f, 0.0f});
    // From the edge inward, from behind a stop anywhere within its tolerance to the platform's end.
    const float reach_from = stop_z - kCabReachBehindStop;
    const Vector3 reach_size(kCabReachDepth, kObstacleHeight, plan.platform_end - reach_from);
    const Vector3 reach_centre(edge + inward * 0.5f * kCabReachDepth, kPlatformTop + 0.5f * kObstacleHeight,
                               0.5f * (reach_from + plan.platform_end));
    for (const Vector3& centre : {reach_centre, Pose{reach_centre}.HalfTurnAbout(plan.Centre()).position})
        layout.blocks.push_back({"CabReach", centre, reach_size, kDriverSeatTag, true});
    for (float z = plan.platform_start + 10.0f; z < plan.platform_end - 5.0f; z += 20.0f) {
        const Pose spawn =
            Facing({edge + inward * 2.2f, kPlatformTop + kFigureHeight, z}, platform::vec3::forward);
        layout.spawn_points.push_back(spawn);
        layout.spawn_points.push_back(spawn.HalfTurnAbout(plan.Centre()));
    }
}

}  // namespace

SegmentKit MakeStationKit(const StationShape& shape, const SegmentStyle& style) {
    const Plan plan(shape);
    const TrackPath centre = plan.Centreline();
    SegmentKit kit(NodeType::Station, centre.End(),
                   SegmentKit::Track(centre.Offset([&plan](float s) { return plan.TrackX(s); })),
                   SegmentKit::Track(centre.Offset([&plan](float s) { return -plan.TrackX(s); }).Reversed()));
    SegmentKit::Platform layout;
    layout.platform_at_right = !plan.island;
    layout.label_color = style.text;
    // The name rides on the roundel's bar, which is narrower than a board.
    layout.label_size = style.setting == Setting::DeepTube ? 0.3f : 0.45f;
    StopSign(layout, style);
    StopMarker(layout, style);
    Markers(layout, plan);

    ModelDraft draft(style);
    ShellBuilder::Line(draft, kit, centre.Slice(0.0f, plan.hall_start));
    ShellBuilder::Line(draft, kit, centre.Slice(plan.hall_end, plan.length));
    ShellBuilder::Hall(draft, kit, centre.Slice(plan.hall_start, plan.hall_end), kHallHalfWidth);
    ShellBuilder::Portal(draft, centre.At(plan.hall_start), kHallHalfWidth);
    ShellBuilder::Portal(draft, centre.At(plan.hall_end).TurnedRound(), kHallHalfWidth);
    Platforms(draft, layout, plan);
    switch (style.setting) {
        case Setting::OpenAir:
            OpenAirFittings(draft, kit, layout, plan, centre);
            break;
        case Setting::DeepTube:
            TubeFittings(draft, layout, plan);
            break;
        case Setting::WhiteVault:
            VaultFittings(draft, layout, plan);
            break;
        default:
            UndergroundFittings(draft, layout, plan);
            break;
    }
    TrackBuilder::Visual(draft.surface, kit.direct.path, style);
    TrackBuilder::Visual(draft.surface, kit.revers.path, style);
    draft.MoveInto(kit);
    kit.station = std::move(layout);
    return kit;
}
