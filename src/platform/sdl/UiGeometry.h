#pragma once
#include <glm/mat3x3.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/SpriteShape.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/UiVertex.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image;
class Text;

// The interface of a frame as quads, back to front: images cut to their fill, text set in its
// rectangle. Positions go through each widget's own-space-to-screen matrix, so rotated needles and
// scaled cards come out right; sizes stay in canvas units, which is what keeps shapes and letters
// in proportion on any window. Buffers are kept between frames.
class UiGeometry {
public:
    explicit UiGeometry(TextLayout& layout) : layout_(layout) {}

    void Clear() { vertices_.clear(); }
    // `rect` is the widget's own rectangle about its pivot, `to_screen` its matrix to pixels, `alpha`
    // what the canvas groups above it leave of its opacity.
    void AddImage(const Image& image, const glm::mat3& to_screen, const Rect& rect, float alpha);
    void AddText(const Text& text, const glm::mat3& to_screen, const Rect& rect, float alpha);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    size_t quadCount() const { return vertices_.size() / 4; }

private:
    struct Corners {
        Rect box;              // own units
        float u0, v0, u1, v1;  // at the lower-left and upper-right corners
    };
    void AddQuad(const glm::mat3& to_screen, const Corners& corners, const UiVertex& style);
    SpriteShape ShapeOf(const Image& image);

    TextLayout& layout_;
    std::vector<UiVertex> vertices_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
