/*
 * Turns images and texts into four vertices per quad and groups neighbouring quads into batches
 * that can share one draw call. AddImage and AddText both end in AddQuad, which appends to
 * vertices_ and opens a batch when the shading or the picture changes. Quads are never reordered,
 * so widgets must be added back to front, after Clear has emptied the last frame. Each vertex
 * repeats the shape, size and fill of its widget, which lets differing shapes share a batch.
 */
#include "platform/gl/UiGeometry.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// A fill_mode of -1 means no radial cut. Width and height are those of the whole rectangle even
// when a fill narrows the quad, because the shader scales the texture coordinates by them to find
// its place in the shape.
UiVertex StyleFor(const Color& color, float alpha, const Rect& rect) {
    UiVertex style{};
    style.r = color.r;
    style.g = color.g;
    style.b = color.b;
    style.a = color.a * alpha;
    style.fill = 1.0f;
    style.fill_mode = -1.0f;
    style.width = rect.width;
    style.height = rect.height;
    return style;
}

}  // namespace

// The sprite's area of its texture across the rectangle; texture rows run from the top.
UiGeometry::Corners UiGeometry::PictureCorners(const Sprite& sprite, const Rect& rect) {
    const auto w = static_cast<float>(sprite.texture->width());
    const auto h = static_cast<float>(sprite.texture->height());
    // An empty sprite rectangle stands for the whole texture. A 64 by 64 area at the origin of a
    // 256 by 128 texture gives u from 0 to 0.25, v0 = 0.5 at the bottom and v1 = 0 at the top. The
    // texture must not be null.
    const Rect area =
        sprite.rect.width > 0.0f && sprite.rect.height > 0.0f ? sprite.rect : Rect{0.0f, 0.0f, w, h};
    return {rect, area.x / w, (area.y + area.height) / h, (area.x + area.width) / w, area.y / h};
}

SpriteShape UiGeometry::ShapeOf(const Image& image) {
    if (!image.sprite || image.sprite->texture) return {};
    const SpriteShape shape = SpriteShape::Parse(image.sprite->name);
    // The insertion succeeds only the first time a name is seen, which keeps a sprite drawn each
    // frame from warning each frame.
    if (!shape.known && warned_.insert(image.sprite->name).second)
        Log::Warning("Sprite '" + image.sprite->name +
                     "' has no picture in this build; drawn as a rectangle");
    return shape;
}

UiGeometry::Shading UiGeometry::ShadingOf(const UiVertex& style) {
    // The order of the tests matters: pictures are the highest range of shape values, and letters
    // lie between kLetter and kGradient. Whatever is left is a shape, with or without the gradient
    // flag.
    if (style.shape >= UiVertex::kPicture) return Shading::kPicture;
    if (style.shape >= UiVertex::kLetter && style.shape < UiVertex::kGradient) return Shading::kLetters;
    if (style.fill_mode >= 0.0f) return Shading::kAny;
    using Kind = SpriteShape::Kind;
    // The remainder drops the gradient flag, which needs kGradient to be a whole multiple of
    // kLetter. Adding 0.5 rounds to the nearest kind before the cast cuts the fraction.
    switch (static_cast<Kind>(static_cast<int>(std::fmod(style.shape, UiVertex::kLetter) + 0.5f))) {
        case Kind::Rect:
        case Kind::Rounded:
        case Kind::Pill:
        case Kind::Frame:
        case Kind::Glow:
            return Shading::kBoxes;
        default:
            return Shading::kAny;
    }
}

void UiGeometry::AddQuad(const glm::mat3& m, const Corners& c, const UiVertex& style,
                         const std::shared_ptr<const Texture2D>& picture) {
    // A quad joins the current batch unless it needs another shading, or another picture bound
    // than the batch has.
    const Shading shading = ShadingOf(style);
    // Only the last batch is considered: letter, box, letter makes three batches, since joining
    // the two letters would change what covers what. quadCount() is read before the vertices are
    // added, so it is this quad's own index.
    if (batches_.empty() || batches_.back().shading != shading ||
        (picture && batches_.back().picture && batches_.back().picture != picture))
        batches_.push_back({quadCount(), 0, shading, nullptr});
    Batch& batch = batches_.back();
    if (picture) batch.picture = picture;
    ++batch.quads;
    const float xs[2] = {c.box.x, c.box.x + c.box.width};
    const float ys[2] = {c.box.y, c.box.y + c.box.height};
    const float us[2] = {c.u0, c.u1};
    const float vs[2] = {c.v0, c.v1};
    // Lower-left, lower-right, upper-left, upper-right: the order the shared index pattern expects.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            UiVertex v = style;
            // The 1 lets the matrix's translation act. The third component of the result is
            // dropped, so the matrix is taken to be affine.
            const glm::vec3 p = m * glm::vec3(xs[col], ys[row], 1.0f);
            v.x = p.x;
            v.y = p.y;
            v.u = us[col];
            v.v = vs[row];
            vertices_.push_back(v);
        }
    }
}

void UiGeometry::AddImage(const Image& image, const glm::mat3& to_screen, const Rect& rect, float alpha) {
    if (image.color.a * alpha <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const SpriteShape shape = ShapeOf(image);
    UiVertex style = StyleFor(image.color, alpha, rect);
    // Kind and gradient travel in one float, which ShadingOf and the shader take apart again.
    style.shape = static_cast<float>(shape.kind) + (shape.gradient ? UiVertex::kGradient : 0.0f);
    style.param = shape.param;

    Corners c{rect, 0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<const Texture2D> picture;
    if (image.sprite && image.sprite->texture) {
        picture = image.sprite->texture;
        style.shape = UiVertex::kPicture;
        c = PictureCorners(*image.sprite, rect);
    }
    if (image.type == Image::Type::Filled) {
        const float f = image.fillAmount();
        if (f <= 0.0f) return;
        switch (image.fillMethod) {
            // For a shape, box and texture coordinates shrink together, so it is cut off and not
            // squeezed. A rectangle 200 wide filled to 0.25 from origin 1 becomes 50 wide, starts
            // 150 further right and has u from 0.75 to 1.
            case Image::FillMethod::Horizontal:
                c.box.width = rect.width * f;
                if (image.fillOrigin == 1) {
                    c.box.x = rect.x + rect.width - c.box.width;
                    c.u0 = 1.0f - f;
                } else {
                    c.u1 = f;
                }
                break;
            case Image::FillMethod::Vertical:
                c.box.height = rect.height * f;
                if (image.fillOrigin == 1) {
                    c.box.y = rect.y + rect.height - c.box.height;
                    c.v0 = 1.0f - f;
                } else {
                    c.v1 = f;
                }
                break;
            case Image::FillMethod::Radial360:
                style.fill = f;
                // The quad stays whole and the shader cuts the sector. The low two bits hold the
                // origin and 4 marks clockwise: origin 2 clockwise is 6.
                style.fill_mode = static_cast<float>((image.fillOrigin & 3) + (image.fillClockwise ? 4 : 0));
                break;
        }
    }
    AddQuad(to_screen, c, style, picture);
}

void UiGeometry::AddText(const Text& text, const glm::mat3& to_screen, const Rect& rect, float alpha) {
    if (text.text.empty() || text.color.a * alpha <= 0.0f) return;
    TextLayout::Style style;
    style.face = text.bold ? FontFace::Bold : FontFace::Regular;
    // Takes the face chosen above and adds the alignment; both must be set before BestFit measures
    // with this style.
    style = TextLayout::ForAnchor(text.alignment, style);
    style.size = static_cast<float>(
        text.resizeTextForBestFit
            ? layout_.BestFit(text.text, style, rect, text.resizeTextMinSize, text.resizeTextMaxSize)
            : text.fontSize);
    // BreakLines divides by the size, so zero must not reach Place.
    if (style.size <= 0.0f) return;
    UiVertex letter = StyleFor(text.color, alpha, rect);
    letter.shape = UiVertex::kLetter;
    // The quads live in the layout's own buffer, so nothing in this loop may lay out other text.
    // The glyph's lower edge has the larger v, as font rows also run from the top.
    for (const TextLayout::Quad& q : layout_.Place(text.text, style, rect))
        AddQuad(to_screen, {q.box, q.uv.x, q.uv.y + q.uv.height, q.uv.x + q.uv.width, q.uv.y}, letter);
}

}  // namespace platform
