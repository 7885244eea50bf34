#pragma once
#include <optional>
#include <vector>

#include "platform/gl/GlObject.h"
#include "platform/gl/QuadIndexBuffer.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/TextLayout.h"

namespace platform {

class FontTexture;
class TextMesh;
struct ViewState;

// Labels in the world (TextMesh): set in their object's XY plane with the interface font, drawn
// unlit in their colour over the opaque scene (depth-tested, pulled slightly toward the eye so a
// label on a wall never flickers into it) and fogged like the walls around them.
class WorldTextPass {
public:
    explicit WorldTextPass(TextLayout& layout) : layout_(layout) {}

    bool Init();
    // Lays out the labels this camera sees; may bake letters, so the font texture syncs after it.
    void Collect(const std::vector<TextMesh*>& labels, const ViewState& view);
    void Draw(const ViewState& view, const FontTexture& font);

private:
    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };
    TextLayout& layout_;
    std::optional<ShaderProgram> shader_;
    GLint view_projection_uniform_ = -1, camera_uniform_ = -1, fog_uniform_ = -1, font_uniform_ = -1;
    GlObject vertex_array_, vertex_buffer_;
    QuadIndexBuffer indices_;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
