#pragma once
#include <memory>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class Texture2D;

// Draws a few meshes into a picture on the CPU: the menu's train thumbnails, which must look the same
// in the window, in a browser and headless, and are made once. One directional light with Lambert
// shading plus an ambient term and each material's glow, depth-tested, supersampled for smooth
// edges; where no mesh lies the picture stays transparent. The view is fitted to what is drawn, so
// the caller names only the direction it looks from.
class MeshSnapshot {
public:
    struct Item {
        const Mesh* mesh = nullptr;
        Matrix4x4 model{1.0f};
        Color color = Color::white();
        Color emission = Color::black();
    };
    struct View {
        // Where the eye stands and what it looks at; only the direction between them and the field
        // of view matter, the picture is then fitted to the meshes' outline.
        Vector3 eye{0.0f, 0.0f, -10.0f};
        Vector3 target{0.0f};
        float field_of_view = 30.0f;  // vertical, degrees
        // Towards the light.
        Vector3 light{0.3f, 0.8f, -0.5f};
        Color ambient{0.35f, 0.36f, 0.4f, 1.0f};
        // Share of the picture left empty around the outline, on each side.
        float margin = 0.04f;
    };

    // An RGBA picture of `width` × `height`, each pixel the mean of supersample² samples.
    static std::shared_ptr<Texture2D> Draw(std::span<const Item> items, const View& view, int width,
                                           int height, int supersample = 3);
};

}  // namespace platform
