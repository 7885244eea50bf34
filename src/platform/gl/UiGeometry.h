#pragma once
#include <glm/mat3x3.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gl/SpriteShape.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/UiVertex.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image;
class Text;
class Texture2D;
struct Sprite;

// The interface of a frame as quads, back to front: images cut to their fill, text set in its
// rectangle. Positions go through each widget's own-space-to-screen matrix, so rotated needles and
// scaled cards come out right; sizes stay in canvas units, which is what keeps shapes and letters
// in proportion on any window. Buffers are kept between frames.
class UiGeometry {
public:
    explicit UiGeometry(TextLayout& layout) : layout_(layout) {}

    // What a quad needs of the interface shader. A software rasteriser runs every branch of a
    // shader for every pixel, so each kind has a program of its own: letters only sample the font,
    // plain boxes (rectangles, rounded ones, pills, frames, glows, shaded or not) only measure a box,
    // pictures only sample theirs; the rest (circles, rings, dials, needles, triangles, stars, coins,
    // radial fills) take the program that can draw anything.
    enum class Shading { kLetters, kBoxes, kPicture, kAny };
    static Shading ShadingOf(const UiVertex& style);

    // Consecutive quads of one shading that draw with one picture texture bound (or none): pictures
    // made at run time each need their own, everything else draws from the font atlas alone.
    struct Batch {
        size_t first_quad = 0;
        size_t quads = 0;
        Shading shading = Shading::kAny;
        std::shared_ptr<const Texture2D> picture;
    };

    void Clear() {
        vertices_.clear();
        batches_.clear();
    }
    // `rect` is the widget's own rectangle about its pivot, `to_screen` its matrix to pixels, `alpha`
    // what the canvas groups above it leave of its opacity.
    void AddImage(const Image& image, const glm::mat3& to_screen, const Rect& rect, float alpha);
    void AddText(const Text& text, const glm::mat3& to_screen, const Rect& rect, float alpha);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    size_t quadCount() const { return vertices_.size() / 4; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Corners {
        Rect box;              // own units
        float u0, v0, u1, v1;  // at the lower-left and upper-right corners
    };
    void AddQuad(const glm::mat3& to_screen, const Corners& corners, const UiVertex& style,
                 const std::shared_ptr<const Texture2D>& picture = nullptr);
    SpriteShape ShapeOf(const Image& image);
    static Corners PictureCorners(const Sprite& sprite, const Rect& rect);

    TextLayout& layout_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
