#pragma once

namespace platform {

class Renderer;
class World;

// The world drawn as the window shows it: whatever moves in physics steps placed between its last
// two steps (PoseHistory), so motion is smooth at any display rate. Both window backends draw their
// frames through it.
class BlendedScene {
public:
    static void Draw(Renderer& renderer, World& world, int width, int height);
};

}  // namespace platform
