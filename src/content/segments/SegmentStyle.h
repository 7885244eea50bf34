#pragma once
#include <array>
#include <memory>
#include <string>

#include "content/sounds/SoundLibrary.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

// How one template set looks. The segment builders are shared by every set and take their shapes'
// variant, colours and materials from here, so the sets differ only in these tables.
struct SegmentStyle {
    enum class Setting {
        // No roof: sky above, ground either side, lamp posts and fences along the line.
        OpenAir,
        // Deep round tubes; stations under a barrel vault with warm tiles.
        Vaulted,
        // Deep box tunnels; stations with flat ceilings, light strips and cool panels.
        Modern,
        // Small round deep-level tubes lined with iron rings; stations in a wider tube whose tiled
        // walls curve up from the platform, with round name signs.
        DeepTube,
        // Wide elliptical vaults: masonry between stations, white tiles over the whole station vault,
        // enamel name plates and seats along the wall.
        WhiteVault,
    };

    Setting setting = Setting::OpenAir;

    // Track: the bed under the sleepers (ballast or concrete), sleepers, rails.
    platform::Color bed, sleeper, rail;
    // Along the line: ground (open air) or tunnel floor, walls, ribs, cables, fittings (posts, fences,
    // lamp housings).
    platform::Color ground, wall, rib, cable, fitting;
    // Stations.
    platform::Color platform, coping, safety_line, tile_a, tile_b, frieze, column, ceiling, bench, board,
        text;
    // Colour of the point lights; lamps glow in the `glow` material's colour.
    platform::Color light;
    // The sign ring of a round name sign and the edge of an enamel plate.
    platform::Color sign_ring;

    // What the cab hears between stations, and the two jingles that take turns at the platforms.
    SoundLibrary::Sound tunnel_sound = SoundLibrary::Sound::TunnelRumble;
    std::array<SoundLibrary::Sound, 2> jingles{SoundLibrary::Sound::AnnouncementA,
                                               SoundLibrary::Sound::AnnouncementB};

    // Lit, white: every colour comes from the meshes' vertex colours, so one material draws a whole
    // segment.
    std::shared_ptr<platform::Material> surface;
    // Lamps and light strips.
    std::shared_ptr<platform::Material> glow;
    // The stop sign's board, bright enough to read from the far end of a dark platform.
    std::shared_ptr<platform::Material> stop;

    // Set "1".
    static const SegmentStyle& OpenAir();
    // Set "2".
    static const SegmentStyle& Vaulted();
    // Set "3".
    static const SegmentStyle& Modern();
    // Set "4".
    static const SegmentStyle& DeepTube();
    // Set "5".
    static const SegmentStyle& WhiteVault();
};
