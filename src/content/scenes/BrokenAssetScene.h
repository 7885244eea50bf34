#pragma once
#include <string>

namespace platform {
class World;
}  // namespace platform

// What the window shows once a scene has met a damaged content file: what is damaged and that the game
// cannot go on, until the window is closed.
class BrokenAssetScene {
public:
    static constexpr const char* kName = "BrokenAsset";

    // Replaces the scene in `world` with this one, saying `damage`.
    static void Load(platform::World& world, const std::string& damage);
};
