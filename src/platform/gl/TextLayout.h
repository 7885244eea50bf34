#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/FontFace.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Sets text in lines for the interface and for labels in the world: UTF-8 in, one quad per visible
// letter out, in the units of the box it is given (canvas units, or metres), y up. Every buffer is
// kept between calls, so laying out the same labels each frame allocates nothing.
class TextLayout {
public:
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Upper, Middle, Lower };

    struct Style {
        FontFace face = FontFace::Regular;
        float size = 24.0f;  // one em, in the box's units
        float line_spacing = 1.0f;
        Horizontal align = Horizontal::Left;  // of each line within the block
        // Where the block sits in the box. Wrapped text fills the box's width, so only unwrapped text
        // (world labels around their origin) uses the horizontal anchor.
        Horizontal anchor_h = Horizontal::Left;
        Vertical anchor_v = Vertical::Upper;
        bool wrap = true;  // break lines at spaces (or inside a word longer than the box) to fit its width
    };
    struct Quad {
        Rect box;
        Rect uv;
    };

    explicit TextLayout(FontAtlas& atlas) : atlas_(atlas) {}

    static Style ForAnchor(TextAnchor anchor, Style style);

    // The letters of `text` set in `box`; valid until the next call.
    const std::vector<Quad>& Place(std::string_view text, const Style& style, const Rect& box);
    // Whether the text, wrapped, fits the box without breaking inside a word.
    bool Fits(std::string_view text, const Style& style, const Rect& box);
    // The largest whole size from min to max at which the text fits; min when none does.
    int BestFit(std::string_view text, Style style, const Rect& box, int min_size, int max_size);
    // Line count and widest line of the last Place or Fits.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    float widestLine() const;
    const FontAtlas::Metrics& metrics(FontFace face) const { return atlas_.metrics(face); }

private:
    struct Line {
        size_t begin = 0, end = 0;  // into codepoints_
        float width = 0.0f;
        bool broke_word = false;
    };

    void Decode(std::string_view text);
    void BreakLines(const Style& style, float max_width);
    float Advance(FontFace face, size_t i, size_t line_begin) const;

    FontAtlas& atlas_;
    std::vector<uint32_t> codepoints_;
    std::vector<Line> lines_;
    std::vector<Quad> quads_;
};

}  // namespace platform
