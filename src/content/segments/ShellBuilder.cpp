/*
 * Builds the shells round the tracks by sweeping cross-sections along a TrackPath into the draft's
 * surface mesh, with lamp boxes in its glow mesh and point lights passed on with the kit. BoreOf
 * shapes round tunnels, while ArchOf and VaultRise shape curved halls; outlines, wall fittings and
 * the height and width queries read the same numbers, so they move together. Point order carries
 * meaning: profiles run clockwise to face inwards and counter-clockwise to face outwards. Line and
 * Hall draw lengths of track, and Portal fills the gap between their two outlines where they meet.
 */
#include "content/segments/ShellBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using Setting = SegmentStyle::Setting;

namespace {

// A round or elliptical bore: half widths across and up from its axis, and the axis' height.
struct Bore {
    float across, up, axis;
};

Bore BoreOf(Setting setting) {
    switch (setting) {
        // Cast-iron rings just clear of the train.
        case Setting::DeepTube:
            return {4.4f, 4.4f, 1.3f};
        // Wide and low: masonry over both tracks.
        case Setting::WhiteVault:
            return {5.4f, 4.6f, 1.2f};
        // Meant for Vaulted: the callers ask Rounded first, because a box setting would also land
        // here and get a bore it does not have.
        default:
            return {5.0f, 5.0f, 1.6f};
    }
}

// Decides between curve and box for tunnels and halls alike. A new round setting has to be added
// here, and needs its own cases in BoreOf and ArchOf unless Vaulted's numbers suit it.
bool Rounded(Setting setting) {
    return setting == Setting::Vaulted || setting == Setting::DeepTube || setting == Setting::WhiteVault;
}

constexpr float kBoxHalfWidth = 5.0f;
constexpr float kBoxHeight = 5.4f;
// Where a hall's vault springs from its walls, and the most it rises from there.
struct Arch {
    float spring, max_rise, rise_per_width;
};

Arch ArchOf(Setting setting) {
    switch (setting) {
        // Nearly a half circle over a station: the walls curve in from just above the floor.
        case Setting::DeepTube:
            return {0.5f, 8.45f, 1.0f};
        // An ellipse springing at platform height, flattened over wider halls.
        case Setting::WhiteVault:
            return {1.05f, 6.0f, 0.72f};
        default:
            return {3.8f, 4.6f, 0.55f};
    }
}

constexpr float kFlatHallHeight = 6.2f;
constexpr float kLampSpacing = 25.0f;
// Point lights are far sparser than the glowing lamp boxes, about one to four, and their places
// are worked out separately in Lights, so the two do not line up.
constexpr float kLightSpacing = 100.0f;

Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Counter-clockwise, so an extrusion of it faces outwards: cables and wires.
std::array<Vector2, 4> Square(const Vector2& centre, float half) {
    return {{centre + Vector2(half, -half), centre + Vector2(half, half), centre + Vector2(-half, half),
             centre + Vector2(-half, -half)}};
}

// Solves the bore's ellipse for the half width at height y. In a deep tube y = 3.2 gives v = 1.9 /
// 4.4 = 0.43 and a wall 3.97 from the middle. Above the crown the max keeps the root real and the
// result is 0.
float WallX(Setting setting, float y) {
    if (!Rounded(setting)) return kBoxHalfWidth;
    const Bore bore = BoreOf(setting);
    const float v = (y - bore.axis) / bore.up;
    return bore.across * std::sqrt(std::max(0.0f, 1.0f - v * v));
}

// Has to lie inside the tunnel outline: Rings shrinks towards it and Portal casts its rays from
// it.
Vector2 OutlineCentre(Setting setting) {
    return {0.0f, Rounded(setting) ? BoreOf(setting).axis : 2.5f};
}

// Flattened for wide halls, so a turning chamber is not a cathedral.
float VaultRise(Setting setting, float half_width) {
    const Arch arch = ArchOf(setting);
    // For a half width of 8.4, a white vault would rise 0.72 * 8.4 = 6.05 and is held to 6.0,
    // while a deep tube rises the full 8.4, just under its limit.
    return std::min(arch.rise_per_width * half_width, arch.max_rise);
}

// A hall's inside in three pieces coloured apart: left wall, ceiling or vault, right wall.
std::array<std::vector<Vector2>, 3> HallPieces(Setting setting, float w) {
    const float f = ShellBuilder::kFloor;
    if (!Rounded(setting)) {
        const float h = kFlatHallHeight;
        return {{{{-w, f}, {-w, h}}, {{-w, h}, {w, h}}, {{w, h}, {w, f}}}};
    }
    const float spring = ArchOf(setting).spring;
    const float rise = VaultRise(setting, w);
    std::vector<Vector2> vault;
    // A vault that curves from low down shows its facets more than one over high walls.
    const int steps = spring < 2.0f ? 32 : 16;
    for (int i = 0; i <= steps; ++i) {
        // Runs from half a turn down to zero, so the vault goes left to right and its ends meet
        // the tops of the two walls. HallOutline therefore holds those joints twice.
        const float phi = platform::Math::PI * (1.0f - static_cast<float>(i) / steps);
        vault.push_back({w * std::cos(phi), spring + rise * std::sin(phi)});
    }
    return {{{{-w, f}, {-w, spring}}, vault, {{w, spring}, {w, f}}}};
}

// Nearest point where a ray from `origin` meets the closed outline.
Vector2 RayHit(const std::vector<Vector2>& outline, const Vector2& origin, const Vector2& dir) {
    auto cross = [](const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; };
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < outline.size(); ++i) {
        // The last point joins back to the first, which supplies the floor edge that the outlines
        // leave open.
        const Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const float denom = cross(dir, q - p);
        // Skips edges parallel to the ray, and the zero-length ones from repeated points, before
        // dividing by denom.
        if (std::fabs(denom) < 1e-9f) continue;
        const float t = cross(p - origin, q - p) / denom;
        const float s = cross(p - origin, dir) / denom;
        // The slack on s lets a ray aimed exactly at a corner hit one of its two edges despite
        // rounding. As t must be positive, edges behind the origin do not count.
        if (t > 1e-5f && s >= -1e-5f && s <= 1.0f + 1e-5f) best = std::min(best, t);
    }
    // With no edge hit the origin itself comes back, so the caller gets a finite point.
    return std::isfinite(best) ? origin + dir * best : origin;
}

void Cables(ModelDraft& draft, const std::vector<platform::MeshBuilder::PathPoint>& frames, float inset) {
    for (float side : {-1.0f, 1.0f})
        for (float y : {0.9f, 1.1f, 1.3f}) {
            // The wall is measured anew at each height, so the three cables keep the same inset
            // from a curved wall.
            const auto cable = Square({side * (WallX(draft.style.setting, y) - inset), y}, 0.035f);
            draft.surface.Extrude(cable, true, frames, draft.style.cable);
        }
}

// Lamps on alternate walls, each a glowing box in a housing.
void WallLamps(ModelDraft& draft, const TrackPath& centre, float inset) {
    constexpr float kHeight = 3.2f;
    const float x = WallX(draft.style.setting, kHeight) - inset;
    int i = 0;
    for (float d = kLampSpacing * 0.5f; d < centre.Length(); d += kLampSpacing, ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const TrackPath::Pose at = centre.At(d);
        // The housing sits 0.06 further out than the glowing box and is larger in height and
        // length, so the light stands proud of it with a rim all round.
        ModelDraft::Box(draft.surface, at, {0.1f, 0.26f, 0.72f}, draft.style.fitting,
                        {side * (x + 0.06f), kHeight, 0.0f});
        ModelDraft::Box(draft.glow, at, {0.08f, 0.16f, 0.6f}, Color::white(), {side * x, kHeight, 0.0f});
    }
}

// Bands round the bore drawn a little inside it: the flanges of iron rings, close together in a deep
// tube, or the odd masonry arch of a vault.
void Rings(ModelDraft& draft, const TrackPath& centre, const std::vector<Vector2>& outline) {
    const SegmentStyle& style = draft.style;
    struct Spacing {
        float inset, width, every;
    };
    const Spacing spacing = style.setting == Setting::DeepTube     ? Spacing{0.14f, 0.22f, 1.6f}
                            : style.setting == Setting::WhiteVault ? Spacing{0.18f, 1.2f, 24.0f}
                                                                   : Spacing{0.2f, 0.5f, 5.0f};
    const Bore bore = BoreOf(style.setting);
    const Vector2 axis = OutlineCentre(style.setting);
    // Each point is drawn towards the axis in proportion, so a deep tube's side moves from 4.4 to
    // 4.26. The two feet stay put, which keeps the band's ends on the floor.
    std::vector<Vector2> ring = outline;
    for (Vector2& p : ring)
        if (p.y > ShellBuilder::kFloor + 0.01f) {
            const Vector2 d = p - axis;
            p = axis + Vector2(d.x * (bore.across - spacing.inset) / bore.across,
                               d.y * (bore.up - spacing.inset) / bore.up);
        }
    // Starts half a spacing in and stops before a band would run past the end of the path, so a
    // length shorter than that gets none.
    for (float d = spacing.every * 0.5f; d + spacing.width < centre.Length(); d += spacing.every) {
        const auto band = centre.Slice(d, d + spacing.width).Frames();
        draft.surface.Extrude(ring, false, band, style.rib);
    }
}

void Lining(ModelDraft& draft, const TrackPath& centre) {
    const SegmentStyle& style = draft.style;
    const auto frames = centre.Frames();
    const std::vector<Vector2> outline = ShellBuilder::TunnelOutline(style.setting);
    draft.surface.Extrude(outline, false, frames, style.wall);
    // The outline ends at the right foot, so its x is the floor's half width: 5.0 in a box, about
    // 4.04 in a deep tube.
    const float floor_half = outline.back().x;
    // Right to left carries on the outline's clockwise turn, which makes the floor face up.
    const std::array<Vector2, 2> floor{
        {{floor_half, ShellBuilder::kFloor}, {-floor_half, ShellBuilder::kFloor}}};
    draft.surface.Extrude(floor, false, frames, style.ground);
    if (Rounded(style.setting)) {
        Rings(draft, centre, outline);
        Cables(draft, frames, 0.12f);
        WallLamps(draft, centre, 0.16f);
    } else {
        // Pilasters and ceiling beams of a cut-and-cover box.
        const float height = kBoxHeight - ShellBuilder::kFloor;
        for (float d = 3.0f; d < centre.Length(); d += 6.0f) {
            const TrackPath::Pose at = centre.At(d);
            for (float side : {-1.0f, 1.0f})
                ModelDraft::Box(draft.surface, at, {0.3f, height, 0.5f}, style.rib,
                                {side * (kBoxHalfWidth - 0.15f), ShellBuilder::kFloor + height * 0.5f, 0.0f});
            ModelDraft::Box(draft.surface, at, {2.0f * kBoxHalfWidth, 0.35f, 0.4f}, style.rib,
                            {0.0f, kBoxHeight - 0.175f, 0.0f});
        }
        // Pilasters reach 0.3 in from the wall; an inset of 0.42 carries the cables and lamps past
        // their faces instead of through them.
        Cables(draft, frames, 0.42f);
        WallLamps(draft, centre, 0.42f);
    }
}

void OpenLine(ModelDraft& draft, const TrackPath& centre) {
    const SegmentStyle& style = draft.style;
    const auto frames = centre.Frames();
    const float g = ShellBuilder::kGround;
    ShellBuilder::Ground(draft, centre, 45.0f);
    for (float side : {-1.0f, 1.0f}) {
        // Cable troughs beside the tracks and a wire fence further out.
        const std::array<Vector2, 4> trough{{{side * 4.3f + 0.25f, g},
                                             {side * 4.3f + 0.25f, g + 0.3f},
                                             {side * 4.3f - 0.25f, g + 0.3f},
                                             {side * 4.3f - 0.25f, g}}};
        draft.surface.Extrude(trough, true, frames, style.wall);
        for (float y : {0.5f, 1.2f}) {
            const auto wire = Square({side * 9.5f, g + y}, 0.015f);
            draft.surface.Extrude(wire, true, frames, style.fitting);
        }
        // The posts share the wires' x and rise to 1.5, a little over the upper wire at 1.2.
        for (float d = 2.0f; d < centre.Length(); d += 4.0f)
            ModelDraft::Box(draft.surface, centre.At(d), {0.08f, 1.5f, 0.08f}, style.fitting,
                            {side * 9.5f, g + 0.75f, 0.0f});
    }
    int i = 0;
    for (float d = kLampSpacing * 0.5f; d < centre.Length(); d += kLampSpacing, ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const TrackPath::Pose at = centre.At(d);
        ModelDraft::Box(draft.surface, at, {0.16f, 6.2f, 0.16f}, style.fitting,
                        {side * 5.4f, g + 3.1f, 0.0f});
        // The arm spans 3.9 to 5.4 from the middle, from the mast in towards the tracks, and the
        // lamp hangs under its inner end.
        ModelDraft::Box(draft.surface, at, {1.5f, 0.1f, 0.1f}, style.fitting, {side * 4.65f, g + 6.1f, 0.0f});
        ModelDraft::Box(draft.glow, at, {0.5f, 0.12f, 0.3f}, Color::white(), {side * 4.0f, g + 6.0f, 0.0f});
    }
    const Color leaves = Shade(style.ground, 0.62f);
    const Color bark = Shade(style.bench, 0.8f);
    i = 0;
    for (float d = 7.0f; d < centre.Length(); d += 16.0f, ++i)
        for (int s = 0; s < 2; ++s) {
            // The first scatter value decides whether a tree stands here, and a second one, taken
            // with s + 7, how far out. A value of 0.5 there gives 14 + 13 = 27, well within the 45
            // of drawn ground.
            if (ModelDraft::Scatter(i, s) > 0.6f) continue;
            const float x = (s == 0 ? -1.0f : 1.0f) * (14.0f + 26.0f * ModelDraft::Scatter(i, s + 7));
            const TrackPath::Pose at = centre.At(d);
            // Trunk and both leaf boxes overlap in height (0 to 2.4, 2.2 to 5.0, 4.8 to 6.2), so
            // no gaps show between them.
            ModelDraft::Box(draft.surface, at, {0.35f, 2.4f, 0.35f}, bark, {x, g + 1.2f, 0.0f});
            ModelDraft::Box(draft.surface, at, {2.6f, 2.8f, 2.6f}, leaves, {x, g + 3.6f, 0.0f});
            ModelDraft::Box(draft.surface, at, {1.6f, 1.4f, 1.6f}, leaves, {x, g + 5.5f, 0.0f});
        }
}

}  // namespace

std::vector<Vector2> ShellBuilder::TunnelOutline(Setting setting) {
    if (setting == Setting::OpenAir) return {};
    if (!Rounded(setting))
        return {{-kBoxHalfWidth, kFloor},
                {-kBoxHalfWidth, kBoxHeight},
                {kBoxHalfWidth, kBoxHeight},
                {kBoxHalfWidth, kFloor}};
    // Clockwise from the left foot, where the round wall meets the floor, to the right one.
    const Bore bore = BoreOf(setting);
    // The angle at which the bore meets the floor, negative as the floor lies below the axis. The
    // floor must cut the bore, or asin has no answer. A deep tube gives asin(-1.75 / 4.4), about
    // -0.41.
    const float foot = std::asin((kFloor - bore.axis) / bore.up);
    // The same height on the left side; sweeping from here down to foot passes over the crown,
    // which is what makes the outline clockwise.
    const float from = platform::Math::PI - foot;
    constexpr int kSteps = 24;
    std::vector<Vector2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float phi = from + (foot - from) * static_cast<float>(i) / kSteps;
        outline.push_back({bore.across * std::cos(phi), bore.axis + bore.up * std::sin(phi)});
    }
    return outline;
}

std::vector<Vector2> ShellBuilder::HallOutline(Setting setting, float half_width) {
    std::vector<Vector2> outline;
    for (const auto& piece : HallPieces(setting, half_width))
        outline.insert(outline.end(), piece.begin(), piece.end());
    return outline;
}

float ShellBuilder::CeilingHeight(Setting setting, float half_width, float x) {
    if (!Rounded(setting)) return kFlatHallHeight;
    // Beyond the walls x is clamped, which gives the spring height and keeps the root real.
    // Halfway out in a white vault of half width 8.4 the result is 1.05 + 6.0 * 0.87 = 6.25.
    const float across = platform::Math::Clamp(x / half_width, -1.0f, 1.0f);
    return ArchOf(setting).spring + VaultRise(setting, half_width) * std::sqrt(1.0f - across * across);
}

float ShellBuilder::WallAt(Setting setting, float half_width, float y) {
    if (!Rounded(setting)) return half_width;
    const float spring = ArchOf(setting).spring;
    if (y <= spring) return half_width;
    // The inverse of CeilingHeight. In a deep tube of half width 8.4, y = 4.7 gives up = 0.5 and a
    // wall at 7.27; at the crown or above it the result is 0. This is the true curve, and the
    // drawn facets lie slightly inside it.
    const float up = std::min(1.0f, (y - spring) / VaultRise(setting, half_width));
    return half_width * std::sqrt(1.0f - up * up);
}

void ShellBuilder::Line(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre) {
    if (draft.style.setting == Setting::OpenAir) {
        OpenLine(draft, centre);
        Lights(draft, kit, centre, 5.5f, kLightSpacing, 30.0f);
    } else {
        Lining(draft, centre);
        Lights(draft, kit, centre, 3.6f, kLightSpacing, 35.0f);
    }
}

void ShellBuilder::Hall(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float half_width) {
    const SegmentStyle& style = draft.style;
    if (style.setting == Setting::OpenAir) {
        // No lights are added on this path; an open-air station places its own with its lamp
        // posts.
        Ground(draft, centre, 45.0f);
        return;
    }
    const auto frames = centre.Frames();
    const auto pieces = HallPieces(style.setting, half_width);
    draft.surface.Extrude(pieces[0], false, frames, style.wall);
    draft.surface.Extrude(pieces[1], false, frames, style.ceiling);
    draft.surface.Extrude(pieces[2], false, frames, style.wall);
    const std::array<Vector2, 2> floor{{{half_width, kFloor}, {-half_width, kFloor}}};
    draft.surface.Extrude(floor, false, frames, style.ground);
    if (style.setting == Setting::Vaulted) {
        // Arches across the vault every ten metres.
        std::vector<Vector2> arch = pieces[1];
        const float spring = ArchOf(style.setting).spring;
        for (Vector2& p : arch)
            p = Vector2(p.x * (half_width - 0.25f) / half_width, spring + (p.y - spring) * 0.94f);
        for (float d = 5.0f; d + 0.6f < centre.Length(); d += 10.0f)
            draft.surface.Extrude(arch, false, centre.Slice(d, d + 0.6f).Frames(), style.rib);
    } else if (style.setting == Setting::Modern) {
        for (float d = 4.0f; d < centre.Length(); d += 8.0f)
            ModelDraft::Box(draft.surface, centre.At(d), {2.0f * half_width, 0.3f, 0.5f}, style.rib,
                            {0.0f, kFlatHallHeight - 0.15f, 0.0f});
    }
    // White tiles give back most of the light: a white vault needs less of it to look as bright.
    const float intensity = style.setting == Setting::WhiteVault ? 0.7f : 1.2f;
    Lights(draft, kit, centre, style.setting == Setting::Modern ? 5.6f : 5.5f, 40.0f, 30.0f, intensity);
}

void ShellBuilder::Portal(ModelDraft& draft, const TrackPath::Pose& at, float half_width) {
    const Setting setting = draft.style.setting;
    if (setting == Setting::OpenAir) return;
    // The wall is the ring between the tunnel's mouth and the hall's outline, cut into quads by rays
    // from the mouth's middle; every corner of either outline gets a ray of its own.
    const std::vector<Vector2> inner = TunnelOutline(setting);
    const std::vector<Vector2> outer = HallOutline(setting, half_width);
    const Vector2 origin = OutlineCentre(setting);
    auto angle_of = [&](const Vector2& p) { return std::atan2(p.y - origin.y, p.x - origin.x); };
    const float two_pi = 2.0f * platform::Math::PI;
    // Angles are counted from the tunnel's right foot, counter-clockwise over the top, so the wall
    // covers one unbroken range from 0 to span.
    const float start = angle_of(inner.back());
    // fmod keeps the sign of its input, so a turn is added and taken off again to bring negative
    // angles into range.
    auto from_start = [&](float a) { return std::fmod(std::fmod(a - start, two_pi) + two_pi, two_pi); };
    // The left foot's angle, about 3.96 in a deep tube. Beyond it lies the tunnel's floor, where
    // no wall is wanted.
    const float span = from_start(angle_of(inner.front()));
    std::vector<float> sweep;
    for (const auto* outline : {&inner, &outer})
        for (const Vector2& p : *outline) sweep.push_back(from_start(angle_of(p)));
    constexpr int kRays = 48;
    // Evenly spaced rays split the long quads that a box outline's few corners would leave.
    for (int i = 0; i <= kRays; ++i) sweep.push_back(span * static_cast<float>(i) / kRays);
    std::erase_if(sweep, [&](float a) { return a > span + 1e-4f; });
    std::sort(sweep.begin(), sweep.end());
    // Needs the sorted order, as it compares neighbours only; near-equal angles would otherwise
    // make sliver quads.
    sweep.erase(std::unique(sweep.begin(), sweep.end(), [](float a, float b) { return b - a < 1e-4f; }),
                sweep.end());

    platform::Mesh wall;
    for (float a : sweep) {
        const Vector2 dir(std::cos(start + a), std::sin(start + a));
        // Inner point first, then outer: the indices below count on two vertices for each ray in
        // this order. At the two feet both points coincide, since both outlines stand on kFloor,
        // and the wall tapers to nothing.
        for (const Vector2& p : {RayHit(inner, origin, dir), RayHit(outer, origin, dir)}) {
            wall.vertices.push_back({p.x, p.y, 0.0f});
            wall.colors.push_back(draft.style.wall);
        }
    }
    // Written as i + 1 so that an empty sweep does not wrap the unsigned size.
    for (uint32_t i = 0; i + 1 < sweep.size(); ++i) {
        const uint32_t in0 = 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
        wall.indices.insert(wall.indices.end(), {in0, out0, out1, in0, out1, in1});
    }
    // The wall was laid out flat at z = 0; the pose's matrix carries it to the tunnel's mouth.
    draft.surface.Append(wall, at.Matrix());
}

void ShellBuilder::Ground(ModelDraft& draft, const TrackPath& centre, float half_width) {
    const std::array<Vector2, 2> ground{{{half_width, kGround}, {-half_width, kGround}}};
    draft.surface.Extrude(ground, false, centre.Frames(), draft.style.ground);
}

void ShellBuilder::Lights(const ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float height,
                          float spacing, float range, float intensity) {
    // The spacing is a target, rounded to a whole number of lights with at least two. A length of
    // 90 at spacing 100 still gets two.
    const int count = std::max(2, static_cast<int>(std::lround(centre.Length() / spacing)));
    for (int i = 0; i < count; ++i) {
        // Each light sits in the middle of its equal share: three over a length of 300 stand at
        // 50, 150 and 250.
        const float d = centre.Length() * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        draft.Light(kit, centre.At(d).Apply({0.0f, height, 0.0f}), range, intensity);
    }
}
