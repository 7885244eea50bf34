#pragma once
#include <array>
#include <optional>

#include "platform/gl/GlObject.h"
#include "platform/gl/PictureTextures.h"
#include "platform/gl/QuadIndexBuffer.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/UiGeometry.h"

namespace platform {

class FontTexture;
class Graphic;
class World;

// Draws every root canvas of a world over the scene, back to front, in one batch: each enabled
// graphic through Canvas::VisitGraphics, with its canvas groups' opacity, at the scale its canvas
// asks for on this screen. Shapes (see SpriteShape.h) and letters are drawn over the font atlas by
// the program made for each run of quads of one kind (UiGeometry::Shading), with one more draw for
// each picture made at run time (a downloaded banner).
class UiRenderer {
public:
    explicit UiRenderer(TextLayout& layout) : geometry_(layout) {}

    // False, after an error line, when the shader does not build.
    bool Init();
    // The font texture must be in sync with the atlas the layout used, so call it after Build.
    void Build(const World& world, int width, int height);
    void Draw(const FontTexture& font, int width, int height);

private:
    void Add(const Graphic& graphic, float alpha);

    UiGeometry geometry_;
    Vector2 screen_{0.0f};
    struct Program {
        std::optional<ShaderProgram> shader;
        GLint screen = -1, font = -1, picture = -1;
    };
    // One for each UiGeometry::Shading, in its order.
    std::array<Program, static_cast<size_t>(UiGeometry::Shading::kAny) + 1> programs_;
    bool ready_ = false;
    PictureTextures pictures_;
    GlObject vertex_array_;
    GlObject vertex_buffer_;
    QuadIndexBuffer indices_;
};

}  // namespace platform
