#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {
class Transform;
}

// A hand-made map for GenerateNodes, kept as JSON:
//
//   {"set": "1",
//    "markers": [{"name": "F1", "position": [0, 0, -60], "rotation": [0, 180, 0]},
//                {"name": "T4", "position": [0, 0, 0], "scale": [1, 1, 1]},
//                {"name": "S1", "station": "Kuntsevskaya", "position": [0, 0, 250]}]}
//
// `set` names the template set ("1", "2" or "3"). A marker's name says what it stands for: the first
// letter is T (tunnel), S (station) or F (end segment), the second the one-based template number, as
// GenerateNodes reads it (a set has one end template, so ends are "F1"); the rest is free. `position` is
// required; `rotation` (Euler degrees, default 0) and `scale` (default 1) are optional. A station marker may
// give its display name in `station`; without it the station is named after the marker.
class MarkerMap {
public:
    enum class Kind { Tunnel, Station, End };

    struct Marker {
        Kind kind = Kind::Tunnel;
        std::string name;
        std::string station;
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };

    std::string set;
    std::vector<Marker> markers;

    // Throws std::runtime_error naming the file and, for a bad entry, the field.
    static MarkerMap Read(const std::filesystem::path& path);

    // One marker object per marker, under the parent of its kind, in file order.
    void Build(platform::Transform& tunnels, platform::Transform& stations, platform::Transform& ends) const;
    // The station markers, in file order: GenerateNodes numbers station segments the same way.
    std::vector<const Marker*> Stations() const;
};
