#include "content/segments/SegmentStyle.h"

#include <array>
#include <cstddef>

using platform::Color;
using platform::Material;

namespace {

using S = SegmentStyle;
using Sound = SoundLibrary::Sound;

constexpr std::size_t kSets = 5;

struct Rgb {
    int r, g, b;
};

// The sets' colours: one row per colour of a style, one column per set in the order of their numbers:
// open air (1), vaulted (2), modern (3), deep tube (4), white vault (5).
struct PaletteRow {
    Color SegmentStyle::*colour;
    Rgb by_set[kSets];
};
const PaletteRow kPalette[] = {
    // Track: the bed under the sleepers (ballast or concrete), sleepers, rails.
    {&S::bed, {{118, 110, 98}, {78, 76, 72}, {120, 124, 128}, {58, 54, 50}, {86, 80, 74}}},
    {&S::sleeper, {{150, 146, 138}, {92, 70, 52}, {160, 162, 164}, {70, 56, 44}, {110, 96, 80}}},
    {&S::rail, {{96, 88, 84}, {120, 112, 106}, {136, 138, 142}, {128, 120, 112}, {134, 128, 122}}},
    // Along the line: ground (open air) or tunnel floor, walls (the deep tube's soot-blackened iron lining,
    // the white vault's sooty masonry between stations), ribs, cables, fittings (posts, fences, lamp
    // housings).
    {&S::ground, {{86, 118, 58}, {70, 66, 62}, {92, 96, 102}, {54, 50, 46}, {74, 70, 66}}},
    {&S::wall, {{140, 136, 128}, {96, 90, 84}, {132, 138, 146}, {64, 62, 60}, {104, 96, 86}}},
    {&S::rib, {{110, 106, 100}, {66, 62, 58}, {104, 110, 118}, {44, 42, 40}, {84, 78, 70}}},
    {&S::cable, {{60, 60, 64}, {34, 32, 30}, {28, 32, 38}, {24, 22, 20}, {30, 28, 26}}},
    {&S::fitting, {{62, 72, 78}, {80, 70, 56}, {150, 156, 164}, {90, 86, 80}, {70, 74, 70}}},
    // Stations. The deep tube's cream tiles are banded in its line's green and painted dark above (as soot
    // would have it anyway); the white vault's bevelled tiles are a hair apart in tone so rows read, and
    // its frieze is the light troughs' sheet metal.
    {&S::platform, {{176, 172, 164}, {150, 128, 104}, {112, 118, 126}, {96, 92, 88}, {128, 118, 106}}},
    {&S::coping, {{214, 212, 204}, {202, 190, 168}, {200, 206, 212}, {186, 180, 168}, {220, 214, 200}}},
    {&S::safety_line, {{240, 200, 20}, {236, 196, 24}, {244, 206, 16}, {236, 200, 30}, {250, 250, 246}}},
    {&S::tile_a, {{168, 62, 44}, {236, 220, 180}, {156, 178, 198}, {232, 226, 204}, {206, 206, 198}}},
    {&S::tile_b, {{190, 84, 58}, {222, 196, 150}, {136, 160, 184}, {214, 206, 180}, {186, 188, 180}}},
    {&S::frieze, {{226, 220, 206}, {122, 30, 32}, {30, 110, 176}, {26, 104, 62}, {74, 84, 76}}},
    {&S::column, {{44, 92, 64}, {150, 96, 60}, {178, 184, 192}, {40, 56, 120}, {60, 70, 62}}},
    {&S::ceiling, {{200, 200, 200}, {214, 200, 172}, {222, 228, 234}, {96, 92, 86}, {196, 196, 188}}},
    {&S::bench, {{128, 82, 46}, {110, 64, 34}, {70, 80, 92}, {96, 58, 34}, {214, 48, 36}}},
    // Name signs: the board (the bar across a roundel), its text, and the ring of a round sign or the edge
    // of an enamel plate (the board's own colour where the sign has neither).
    {&S::board, {{28, 66, 140}, {176, 28, 30}, {24, 30, 40}, {18, 36, 126}, {16, 36, 92}}},
    {&S::text, {{255, 255, 255}, {255, 255, 255}, {228, 240, 255}, {255, 255, 255}, {255, 255, 255}}},
    {&S::sign_ring, {{28, 66, 140}, {176, 28, 30}, {24, 30, 40}, {204, 22, 30}, {238, 236, 226}}},
};

// What else sets a style apart, in the same order: the name its materials go by, the colour of its
// point lights and of its lamps' glow, and what the cab hears.
struct SetRow {
    S::Setting setting;
    const char* name;
    Color light;
    Color lamp;
    Sound tunnel_sound;
    std::array<Sound, 2> jingles;
};
// clang-format off
const SetRow kSetRows[kSets] = {
    {S::Setting::OpenAir, "open air", {1.0f, 0.88f, 0.7f}, {1.0f, 0.86f, 0.58f},
     Sound::TunnelRumble, {Sound::AnnouncementA, Sound::AnnouncementB}},
    {S::Setting::Vaulted, "vaulted", {1.0f, 0.8f, 0.55f}, {1.0f, 0.78f, 0.46f},
     Sound::TunnelRumble, {Sound::AnnouncementA, Sound::AnnouncementB}},
    {S::Setting::Modern, "modern", {0.82f, 0.9f, 1.0f}, {0.84f, 0.92f, 1.0f},
     Sound::TunnelRumble, {Sound::AnnouncementA, Sound::AnnouncementB}},
    {S::Setting::DeepTube, "deep tube", {0.95f, 0.96f, 1.0f}, {0.96f, 0.97f, 1.0f},
     Sound::TunnelRumbleTube, {Sound::JingleTubeA, Sound::JingleTubeB}},
    {S::Setting::WhiteVault, "white vault", {1.0f, 0.92f, 0.78f}, {1.0f, 0.93f, 0.8f},
     Sound::TunnelRumbleVault, {Sound::JingleVaultA, Sound::JingleVaultB}},
};
// clang-format on

// The three materials of a style, named after it so that a renderer's material says which set it is.
void MakeMaterials(SegmentStyle& style, const std::string& name, const Color& lamp) {
    // No colour is passed, because the vertex colours of the meshes supply it; a tint here would
    // shift every colour in the set.
    style.surface = std::make_shared<Material>(name + " surface");
    style.glow = std::make_shared<Material>(name + " lamps", lamp);
    // Emission is the lamp colour times 1.6, which keeps its hue while pushing the strong channels
    // past 1. The open air lamp (1.0, 0.86, 0.58) gives about (1.6, 1.38, 0.93).
    style.glow->emission = Color(lamp.r * 1.6f, lamp.g * 1.6f, lamp.b * 1.6f);
    // The stop sign's colours are fixed here and not taken from the style, so a stop looks the
    // same in every set.
    style.stop = std::make_shared<Material>(name + " stop sign", Color(0.85f, 0.08f, 0.06f));
    style.stop->emission = Color(1.2f, 0.12f, 0.08f);
}

SegmentStyle Make(std::size_t set) {
    const SetRow& row = kSetRows[set];
    SegmentStyle s;
    s.setting = row.setting;
    for (const PaletteRow& colour : kPalette) {
        const Rgb& c = colour.by_set[set];
        s.*colour.colour = Color::Bytes(c.r, c.g, c.b);
    }
    s.light = row.light;
    s.tunnel_sound = row.tunnel_sound;
    s.jingles = row.jingles;
    MakeMaterials(s, row.name, row.lamp);
    return s;
}

}  // namespace

const SegmentStyle& SegmentStyle::OpenAir() {
    static const SegmentStyle style = Make(0);
    return style;
}

const SegmentStyle& SegmentStyle::Vaulted() {
    static const SegmentStyle style = Make(1);
    return style;
}

const SegmentStyle& SegmentStyle::Modern() {
    static const SegmentStyle style = Make(2);
    return style;
}

const SegmentStyle& SegmentStyle::DeepTube() {
    static const SegmentStyle style = Make(3);
    return style;
}

const SegmentStyle& SegmentStyle::WhiteVault() {
    static const SegmentStyle style = Make(4);
    return style;
}
