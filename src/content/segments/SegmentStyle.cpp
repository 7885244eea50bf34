/*
 * Defines the look and sound of the five segment sets as fixed tables of colours, materials and
 * sounds. Each Make function fills a fresh style and ends by calling MakeMaterials, which adds the
 * three materials under the style's name. The public accessors keep one static result each, made
 * on the first call, so everything built from a set shares the same material objects. Because
 * those statics last as long as the process, kit functions can hold a style by reference and use
 * it much later.
 */
#include "content/segments/SegmentStyle.h"

using platform::Color;
using platform::Material;

namespace {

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

// Sets no tunnel sound or jingles, so the defaults from the struct apply, as they do for the
// vaulted and modern styles.
SegmentStyle MakeOpenAir() {
    SegmentStyle s;
    s.setting = SegmentStyle::Setting::OpenAir;
    // Bytes takes channels from 0 to 255, while the plain Color constructor used for lights and
    // lamps takes fractions; swapping the two forms would give wildly wrong colours.
    s.bed = Color::Bytes(118, 110, 98);
    s.sleeper = Color::Bytes(150, 146, 138);
    s.rail = Color::Bytes(96, 88, 84);
    s.ground = Color::Bytes(86, 118, 58);
    s.wall = Color::Bytes(140, 136, 128);
    s.rib = Color::Bytes(110, 106, 100);
    s.cable = Color::Bytes(60, 60, 64);
    s.fitting = Color::Bytes(62, 72, 78);
    s.platform = Color::Bytes(176, 172, 164);
    s.coping = Color::Bytes(214, 212, 204);
    s.safety_line = Color::Bytes(240, 200, 20);
    s.tile_a = Color::Bytes(168, 62, 44);
    s.tile_b = Color::Bytes(190, 84, 58);
    s.frieze = Color::Bytes(226, 220, 206);
    s.column = Color::Bytes(44, 92, 64);
    s.ceiling = Color::Bytes(200, 200, 200);
    s.bench = Color::Bytes(128, 82, 46);
    s.board = Color::Bytes(28, 66, 140);
    s.text = Color::white();
    // Copies the value at this moment, so it must come after the board is set. A later change to
    // the board would not reach the ring.
    s.sign_ring = s.board;
    // The colour that point lights cast, separate from the lamp colour given to MakeMaterials
    // below. The two are close but not equal, so a change of lighting mood usually needs both.
    s.light = Color(1.0f, 0.88f, 0.7f);
    MakeMaterials(s, "open air", Color(1.0f, 0.86f, 0.58f));
    return s;
}

SegmentStyle MakeVaulted() {
    SegmentStyle s;
    s.setting = SegmentStyle::Setting::Vaulted;
    s.bed = Color::Bytes(78, 76, 72);
    s.sleeper = Color::Bytes(92, 70, 52);
    s.rail = Color::Bytes(120, 112, 106);
    s.ground = Color::Bytes(70, 66, 62);
    s.wall = Color::Bytes(96, 90, 84);
    s.rib = Color::Bytes(66, 62, 58);
    s.cable = Color::Bytes(34, 32, 30);
    s.fitting = Color::Bytes(80, 70, 56);
    s.platform = Color::Bytes(150, 128, 104);
    s.coping = Color::Bytes(202, 190, 168);
    s.safety_line = Color::Bytes(236, 196, 24);
    s.tile_a = Color::Bytes(236, 220, 180);
    s.tile_b = Color::Bytes(222, 196, 150);
    s.frieze = Color::Bytes(122, 30, 32);
    s.column = Color::Bytes(150, 96, 60);
    s.ceiling = Color::Bytes(214, 200, 172);
    s.bench = Color::Bytes(110, 64, 34);
    s.board = Color::Bytes(176, 28, 30);
    s.text = Color::white();
    // The plate has no edge of its own colour here: ring and board are the same red.
    s.sign_ring = s.board;
    s.light = Color(1.0f, 0.8f, 0.55f);
    MakeMaterials(s, "vaulted", Color(1.0f, 0.78f, 0.46f));
    return s;
}

SegmentStyle MakeModern() {
    SegmentStyle s;
    s.setting = SegmentStyle::Setting::Modern;
    s.bed = Color::Bytes(120, 124, 128);
    s.sleeper = Color::Bytes(160, 162, 164);
    s.rail = Color::Bytes(136, 138, 142);
    s.ground = Color::Bytes(92, 96, 102);
    s.wall = Color::Bytes(132, 138, 146);
    s.rib = Color::Bytes(104, 110, 118);
    s.cable = Color::Bytes(28, 32, 38);
    s.fitting = Color::Bytes(150, 156, 164);
    s.platform = Color::Bytes(112, 118, 126);
    s.coping = Color::Bytes(200, 206, 212);
    s.safety_line = Color::Bytes(244, 206, 16);
    s.tile_a = Color::Bytes(156, 178, 198);
    s.tile_b = Color::Bytes(136, 160, 184);
    s.frieze = Color::Bytes(30, 110, 176);
    s.column = Color::Bytes(178, 184, 192);
    s.ceiling = Color::Bytes(222, 228, 234);
    s.bench = Color::Bytes(70, 80, 92);
    s.board = Color::Bytes(24, 30, 40);
    // A slightly blue white, where the other four styles use pure white, to go with the cool light
    // of this set.
    s.text = Color::Bytes(228, 240, 255);
    s.sign_ring = s.board;
    // Blue is the strongest channel, the reverse of the warm open air and vaulted lights.
    s.light = Color(0.82f, 0.9f, 1.0f);
    MakeMaterials(s, "modern", Color(0.84f, 0.92f, 1.0f));
    return s;
}

SegmentStyle MakeDeepTube() {
    SegmentStyle s;
    s.setting = SegmentStyle::Setting::DeepTube;
    s.bed = Color::Bytes(58, 54, 50);
    s.sleeper = Color::Bytes(70, 56, 44);
    s.rail = Color::Bytes(128, 120, 112);
    s.ground = Color::Bytes(54, 50, 46);
    // Soot-blackened iron lining.
    s.wall = Color::Bytes(64, 62, 60);
    s.rib = Color::Bytes(44, 42, 40);
    s.cable = Color::Bytes(24, 22, 20);
    s.fitting = Color::Bytes(90, 86, 80);
    s.platform = Color::Bytes(96, 92, 88);
    s.coping = Color::Bytes(186, 180, 168);
    s.safety_line = Color::Bytes(236, 200, 30);
    // Cream tiles banded in the line's green.
    s.tile_a = Color::Bytes(232, 226, 204);
    s.tile_b = Color::Bytes(214, 206, 180);
    s.frieze = Color::Bytes(26, 104, 62);
    s.column = Color::Bytes(40, 56, 120);
    // Above the tiles the lining is painted dark, as soot would have it anyway.
    s.ceiling = Color::Bytes(96, 92, 86);
    s.bench = Color::Bytes(96, 58, 34);
    // The bar across the roundel, and the ring.
    s.board = Color::Bytes(18, 36, 126);
    // Set on its own and not copied from the board, so the red ring stands out against the blue
    // bar.
    s.sign_ring = Color::Bytes(204, 22, 30);
    s.text = Color::white();
    s.light = Color(0.95f, 0.96f, 1.0f);
    // Replaces the struct's default rumble and both announcements. Both jingle slots are given,
    // since they take turns at the platforms.
    s.tunnel_sound = SoundLibrary::Sound::TunnelRumbleTube;
    s.jingles = {SoundLibrary::Sound::JingleTubeA, SoundLibrary::Sound::JingleTubeB};
    MakeMaterials(s, "deep tube", Color(0.96f, 0.97f, 1.0f));
    return s;
}

SegmentStyle MakeWhiteVault() {
    SegmentStyle s;
    s.setting = SegmentStyle::Setting::WhiteVault;
    s.bed = Color::Bytes(86, 80, 74);
    s.sleeper = Color::Bytes(110, 96, 80);
    s.rail = Color::Bytes(134, 128, 122);
    s.ground = Color::Bytes(74, 70, 66);
    // Sooty masonry between stations.
    s.wall = Color::Bytes(104, 96, 86);
    s.rib = Color::Bytes(84, 78, 70);
    s.cable = Color::Bytes(30, 28, 26);
    s.fitting = Color::Bytes(70, 74, 70);
    s.platform = Color::Bytes(128, 118, 106);
    s.coping = Color::Bytes(220, 214, 200);
    // Nearly white, where the other four sets have a yellow line.
    s.safety_line = Color::Bytes(250, 250, 246);
    // Bevelled white tiles, a hair apart in tone so rows read.
    s.tile_a = Color::Bytes(206, 206, 198);
    s.tile_b = Color::Bytes(186, 188, 180);
    // The light troughs' sheet metal.
    s.frieze = Color::Bytes(74, 84, 76);
    s.column = Color::Bytes(60, 70, 62);
    // Lies almost midway between the two tile tones, (206, 206, 198) and (186, 188, 180), so the
    // vault blends with the tiled rows. Changing the tiles means changing this as well.
    s.ceiling = Color::Bytes(196, 196, 188);
    s.bench = Color::Bytes(214, 48, 36);
    s.board = Color::Bytes(16, 36, 92);
    s.sign_ring = Color::Bytes(238, 236, 226);
    s.text = Color::white();
    s.light = Color(1.0f, 0.92f, 0.78f);
    s.tunnel_sound = SoundLibrary::Sound::TunnelRumbleVault;
    s.jingles = {SoundLibrary::Sound::JingleVaultA, SoundLibrary::Sound::JingleVaultB};
    MakeMaterials(s, "white vault", Color(1.0f, 0.93f, 0.8f));
    return s;
}

}  // namespace

// A function-local static is made once, on first use, even if several threads ask at the same
// time. Callers get a const reference, and a copy of the style would still share its materials
// through the shared pointers.
const SegmentStyle& SegmentStyle::DeepTube() {
    static const SegmentStyle style = MakeDeepTube();
    return style;
}

const SegmentStyle& SegmentStyle::WhiteVault() {
    static const SegmentStyle style = MakeWhiteVault();
    return style;
}

const SegmentStyle& SegmentStyle::OpenAir() {
    static const SegmentStyle style = MakeOpenAir();
    return style;
}

const SegmentStyle& SegmentStyle::Vaulted() {
    static const SegmentStyle style = MakeVaulted();
    return style;
}

const SegmentStyle& SegmentStyle::Modern() {
    static const SegmentStyle style = MakeModern();
    return style;
}
