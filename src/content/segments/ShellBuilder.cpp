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

constexpr float kTubeRadius = 5.0f;
// Height of the round tube's axis.
constexpr float kTubeAxis = 1.6f;
constexpr float kBoxHalfWidth = 5.0f;
constexpr float kBoxHeight = 5.4f;
// A vaulted hall's walls rise this high before the vault springs from them.
constexpr float kSpring = 3.8f;
constexpr float kMaxVaultRise = 4.6f;
constexpr float kFlatHallHeight = 6.2f;
constexpr float kLampSpacing = 25.0f;
constexpr float kLightSpacing = 100.0f;

Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Counter-clockwise, so an extrusion of it faces outwards: cables and wires.
std::array<Vector2, 4> Square(const Vector2& centre, float half) {
    return {{centre + Vector2(half, -half), centre + Vector2(half, half), centre + Vector2(-half, half),
             centre + Vector2(-half, -half)}};
}

float WallX(Setting setting, float y) {
    if (setting == Setting::Modern) return kBoxHalfWidth;
    const float dy = y - kTubeAxis;
    return std::sqrt(kTubeRadius * kTubeRadius - dy * dy);
}

Vector2 OutlineCentre(Setting setting) {
    return {0.0f, setting == Setting::Modern ? 2.5f : kTubeAxis};
}

// Flattened for wide halls, so a turning chamber is not a cathedral.
float VaultRise(float half_width) {
    return std::min(0.55f * half_width, kMaxVaultRise);
}

// A hall's inside in three pieces coloured apart: left wall, ceiling or vault, right wall.
std::array<std::vector<Vector2>, 3> HallPieces(Setting setting, float w) {
    const float f = ShellBuilder::kFloor;
    if (setting == Setting::Modern) {
        const float h = kFlatHallHeight;
        return {{{{-w, f}, {-w, h}}, {{-w, h}, {w, h}}, {{w, h}, {w, f}}}};
    }
    const float rise = VaultRise(w);
    std::vector<Vector2> vault;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float phi = platform::Math::PI * (1.0f - static_cast<float>(i) / kSteps);
        vault.push_back({w * std::cos(phi), kSpring + rise * std::sin(phi)});
    }
    return {{{{-w, f}, {-w, kSpring}}, vault, {{w, kSpring}, {w, f}}}};
}

// Nearest point where a ray from `origin` meets the closed outline.
Vector2 RayHit(const std::vector<Vector2>& outline, const Vector2& origin, const Vector2& dir) {
    auto cross = [](const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; };
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const float denom = cross(dir, q - p);
        if (std::fabs(denom) < 1e-9f) continue;
        const float t = cross(p - origin, q - p) / denom;
        const float s = cross(p - origin, dir) / denom;
        if (t > 1e-5f && s >= -1e-5f && s <= 1.0f + 1e-5f) best = std::min(best, t);
    }
    return std::isfinite(best) ? origin + dir * best : origin;
}

void Cables(ModelDraft& draft, const std::vector<platform::MeshBuilder::PathPoint>& frames, float inset) {
    for (float side : {-1.0f, 1.0f})
        for (float y : {0.9f, 1.1f, 1.3f}) {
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
        ModelDraft::Box(draft.surface, at, {0.1f, 0.26f, 0.72f}, draft.style.fitting,
                        {side * (x + 0.06f), kHeight, 0.0f});
        ModelDraft::Box(draft.glow, at, {0.08f, 0.16f, 0.6f}, Color::white(), {side * x, kHeight, 0.0f});
    }
}

void Bore(ModelDraft& draft, const TrackPath& centre) {
    const SegmentStyle& style = draft.style;
    const auto frames = centre.Frames();
    const std::vector<Vector2> outline = ShellBuilder::TunnelOutline(style.setting);
    draft.surface.Extrude(outline, false, frames, style.wall);
    const float floor_half = outline.back().x;
    const std::array<Vector2, 2> floor{
        {{floor_half, ShellBuilder::kFloor}, {-floor_half, ShellBuilder::kFloor}}};
    draft.surface.Extrude(floor, false, frames, style.ground);
    if (style.setting == Setting::Vaulted) {
        // Cast-iron rings: the tube's outline drawn a little inside it, half a metre wide.
        std::vector<Vector2> ring = outline;
        const Vector2 axis = OutlineCentre(style.setting);
        for (Vector2& p : ring)
            if (p.y > ShellBuilder::kFloor + 0.01f)
                p = axis + (p - axis) * ((kTubeRadius - 0.2f) / kTubeRadius);
        for (float d = 2.5f; d + 0.5f < centre.Length(); d += 5.0f) {
            const auto band = centre.Slice(d, d + 0.5f).Frames();
            draft.surface.Extrude(ring, false, band, style.rib);
        }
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
        ModelDraft::Box(draft.surface, at, {1.5f, 0.1f, 0.1f}, style.fitting, {side * 4.65f, g + 6.1f, 0.0f});
        ModelDraft::Box(draft.glow, at, {0.5f, 0.12f, 0.3f}, Color::white(), {side * 4.0f, g + 6.0f, 0.0f});
    }
    const Color leaves = Shade(style.ground, 0.62f);
    const Color bark = Shade(style.bench, 0.8f);
    i = 0;
    for (float d = 7.0f; d < centre.Length(); d += 16.0f, ++i)
        for (int s = 0; s < 2; ++s) {
            if (ModelDraft::Scatter(i, s) > 0.6f) continue;
            const float x = (s == 0 ? -1.0f : 1.0f) * (14.0f + 26.0f * ModelDraft::Scatter(i, s + 7));
            const TrackPath::Pose at = centre.At(d);
            ModelDraft::Box(draft.surface, at, {0.35f, 2.4f, 0.35f}, bark, {x, g + 1.2f, 0.0f});
            ModelDraft::Box(draft.surface, at, {2.6f, 2.8f, 2.6f}, leaves, {x, g + 3.6f, 0.0f});
            ModelDraft::Box(draft.surface, at, {1.6f, 1.4f, 1.6f}, leaves, {x, g + 5.5f, 0.0f});
        }
}

}  // namespace

std::vector<Vector2> ShellBuilder::TunnelOutline(Setting setting) {
    switch (setting) {
        case Setting::OpenAir:
            return {};
        case Setting::Modern:
            return {{-kBoxHalfWidth, kFloor},
                    {-kBoxHalfWidth, kBoxHeight},
                    {kBoxHalfWidth, kBoxHeight},
                    {kBoxHalfWidth, kFloor}};
        case Setting::Vaulted:
            break;
    }
    // Clockwise from the left foot, where the round wall meets the floor, to the right one.
    const float foot = std::asin((kFloor - kTubeAxis) / kTubeRadius);
    const float from = platform::Math::PI - foot;
    constexpr int kSteps = 24;
    std::vector<Vector2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float phi = from + (foot - from) * static_cast<float>(i) / kSteps;
        outline.push_back({kTubeRadius * std::cos(phi), kTubeAxis + kTubeRadius * std::sin(phi)});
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
    if (setting != Setting::Vaulted) return kFlatHallHeight;
    const float across = platform::Math::Clamp(x / half_width, -1.0f, 1.0f);
    return kSpring + VaultRise(half_width) * std::sqrt(1.0f - across * across);
}

void ShellBuilder::Line(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre) {
    if (draft.style.setting == Setting::OpenAir) {
        OpenLine(draft, centre);
        Lights(draft, kit, centre, 5.5f, kLightSpacing, 30.0f);
    } else {
        Bore(draft, centre);
        Lights(draft, kit, centre, 3.6f, kLightSpacing, 35.0f);
    }
}

void ShellBuilder::Hall(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float half_width) {
    const SegmentStyle& style = draft.style;
    if (style.setting == Setting::OpenAir) {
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
        for (Vector2& p : arch)
            p = Vector2(p.x * (half_width - 0.25f) / half_width, kSpring + (p.y - kSpring) * 0.94f);
        for (float d = 5.0f; d + 0.6f < centre.Length(); d += 10.0f)
            draft.surface.Extrude(arch, false, centre.Slice(d, d + 0.6f).Frames(), style.rib);
    } else {
        for (float d = 4.0f; d < centre.Length(); d += 8.0f)
            ModelDraft::Box(draft.surface, centre.At(d), {2.0f * half_width, 0.3f, 0.5f}, style.rib,
                            {0.0f, kFlatHallHeight - 0.15f, 0.0f});
    }
    Lights(draft, kit, centre, style.setting == Setting::Vaulted ? 5.5f : 5.6f, 40.0f, 30.0f);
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
    const float start = angle_of(inner.back());
    auto from_start = [&](float a) { return std::fmod(std::fmod(a - start, two_pi) + two_pi, two_pi); };
    const float span = from_start(angle_of(inner.front()));
    std::vector<float> sweep;
    for (const auto* outline : {&inner, &outer})
        for (const Vector2& p : *outline) sweep.push_back(from_start(angle_of(p)));
    constexpr int kRays = 48;
    for (int i = 0; i <= kRays; ++i) sweep.push_back(span * static_cast<float>(i) / kRays);
    std::erase_if(sweep, [&](float a) { return a > span + 1e-4f; });
    std::sort(sweep.begin(), sweep.end());
    sweep.erase(std::unique(sweep.begin(), sweep.end(), [](float a, float b) { return b - a < 1e-4f; }),
                sweep.end());

    platform::Mesh wall;
    for (float a : sweep) {
        const Vector2 dir(std::cos(start + a), std::sin(start + a));
        for (const Vector2& p : {RayHit(inner, origin, dir), RayHit(outer, origin, dir)}) {
            wall.vertices.push_back({p.x, p.y, 0.0f});
            wall.colors.push_back(draft.style.wall);
        }
    }
    for (uint32_t i = 0; i + 1 < sweep.size(); ++i) {
        const uint32_t in0 = 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
        wall.indices.insert(wall.indices.end(), {in0, out0, out1, in0, out1, in1});
    }
    draft.surface.Append(wall, at.Matrix());
}

void ShellBuilder::Ground(ModelDraft& draft, const TrackPath& centre, float half_width) {
    const std::array<Vector2, 2> ground{{{half_width, kGround}, {-half_width, kGround}}};
    draft.surface.Extrude(ground, false, centre.Frames(), draft.style.ground);
}

void ShellBuilder::Lights(const ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float height,
                          float spacing, float range) {
    const int count = std::max(2, static_cast<int>(std::lround(centre.Length() / spacing)));
    for (int i = 0; i < count; ++i) {
        const float d = centre.Length() * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        draft.Light(kit, centre.At(d).Apply({0.0f, height, 0.0f}), range);
    }
}
