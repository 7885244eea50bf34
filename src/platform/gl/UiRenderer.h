#pragma once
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
// asks for on this screen. Shapes and letters are both drawn by one shader (see SpriteShape.h for
// the shapes), so the interface is a single draw call over the font atlas, plus one more for each
// picture made at run time (a downloaded banner).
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
    std::optional<ShaderProgram> shader_;
    GLint screen_uniform_ = -1;
    GLint font_uniform_ = -1;
    GLint picture_uniform_ = -1;
    PictureTextures pictures_;
    GlObject vertex_array_;
    GlObject vertex_buffer_;
    QuadIndexBuffer indices_;
};

}  // namespace platform
