/*
 * Turns UTF-8 text into code points, cuts them into lines and sets one quad for each glyph that
 * has a box. Place and Fits both run Decode and then BreakLines, overwriting the same codepoints_
 * and lines_, so the line queries describe whichever ran last. BestFit calls Fits over and over
 * and may leave the lines of a size it rejected; call Place before reading them. Widths are summed
 * in ems while breaking and scaled to the box's units at the end.
 */
#include "platform/gl/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The only places a line may wrap between words. A no-break space is not among them, so it holds
// its neighbours together.
bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

}  // namespace

TextLayout::Style TextLayout::ForAnchor(TextAnchor anchor, Style style) {
    // Relies on TextAnchor counting row by row from the upper left: value 5 gives 5 % 3 = 2,
    // Right, and 5 / 3 = 1, Middle.
    const int i = static_cast<int>(anchor);
    style.align = style.anchor_h = static_cast<Horizontal>(i % 3);
    style.anchor_v = static_cast<Vertical>(i / 3);
    return style;
}

void TextLayout::Decode(std::string_view text) {
    codepoints_.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte
        // and yields one replacement character.
        if (length == 0 || i + length > text.size()) {
            codepoints_.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        codepoints_.push_back(valid ? c : kReplacement);
        // After a bad sequence only the lead byte is skipped, so a good letter behind it survives:
        // C3 41 gives a replacement and then 'A'.
        i += valid ? length : 1;
    }
}

// The pen's move for letter i: its advance plus the kerning with the letter before it on the line.
float TextLayout::Advance(FontFace face, size_t i, size_t line_begin) const {
    // Measured in ems. The first letter of a line has no kerning, so the result depends on where
    // the line starts.
    const uint32_t c = codepoints_[i];
    float advance = atlas_.Get(face, c).advance;
    if (i > line_begin) advance += atlas_.Kerning(face, codepoints_[i - 1], c);
    return advance;
}

void TextLayout::BreakLines(const Style& style, float max_width) {
    lines_.clear();
    // In ems, like the advances: a box 240 wide at size 24 holds 10. The size must not be zero.
    const float limit = style.wrap ? max_width / style.size : 0.0f;
    Line line;
    // The last space of the line and the line's width up to it: where a wrap goes back to.
    size_t space = SIZE_MAX;
    float width_at_space = 0.0f;
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        const uint32_t c = codepoints_[i];
        // The newline belongs to neither line. Text ending in one gets an empty last line, and
        // empty text still makes one line, both of which count towards the height.
        if (c == '\n') {
            line.end = i;
            lines_.push_back(line);
            line = Line{i + 1, i + 1, 0.0f, false};
            space = SIZE_MAX;
            continue;
        }
        const float advance = Advance(style.face, i, line.begin);
        // A space never causes a wrap, it hangs over the edge instead. Requiring i > line.begin
        // leaves at least one letter on a line, even in a box narrower than that letter.
        if (style.wrap && !IsSpace(c) && line.width + advance > limit && i > line.begin) {
            if (space != SIZE_MAX) {
                // Back to the last space: the word moves down whole.
                line.end = space;
                line.width = width_at_space;
                lines_.push_back(line);
                line = Line{space + 1, space + 1, 0.0f, false};
                // The moved letters are measured again because the first one loses its kerning.
                // With advances of 1 and a limit of 4, "ab cd" overflows at 'd': the first line
                // ends at 2 with width 2, the new one starts at 'c' with width 1, and 'd' is added
                // below.
                for (size_t k = line.begin; k < i; ++k) line.width += Advance(style.face, k, line.begin);
            } else {
                line.end = i;
                line.broke_word = true;
                lines_.push_back(line);
                line = Line{i, i, 0.0f, false};
            }
            space = SIZE_MAX;
            line.width += Advance(style.face, i, line.begin);
            continue;
        }
        if (IsSpace(c)) {
            space = i;
            width_at_space = line.width;
        }
        line.width += advance;
    }
    line.end = codepoints_.size();
    lines_.push_back(line);
    for (Line& l : lines_) l.width *= style.size;
}

float TextLayout::widestLine() const {
    float widest = 0.0f;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    return widest;
}

const std::vector<TextLayout::Quad>& TextLayout::Place(std::string_view text, const Style& style,
                                                       const Rect& box) {
    quads_.clear();
    Decode(text);
    BreakLines(style, box.width);
    const FontAtlas::Metrics& m = atlas_.metrics(style.face);
    const float line_height = m.lineHeight() * style.size * style.line_spacing;
    const float block_height = line_height * static_cast<float>(lines_.size());
    // A wrapped block is as wide as the box, so align works against the box itself; an unwrapped
    // one works against its widest line.
    const float block_width = style.wrap ? box.width : widestLine();

    float top = box.y + box.height;
    // Text too tall is not clipped: it spills below for Upper, on both sides for Middle and above
    // for Lower. With a box from 0 to 100 and a block of 60, top is 100, 80 or 60.
    if (style.anchor_v == Vertical::Middle) top = box.center().y + block_height * 0.5f;
    if (style.anchor_v == Vertical::Lower) top = box.y + block_height;
    float block_x = box.x;
    if (!style.wrap && style.anchor_h == Horizontal::Center) block_x = box.center().x - block_width * 0.5f;
    if (!style.wrap && style.anchor_h == Horizontal::Right) block_x = box.x + box.width - block_width;

    float baseline = top - m.ascent * style.size;
    for (const Line& line : lines_) {
        float pen = block_x;
        if (style.align == Horizontal::Center) pen += (block_width - line.width) * 0.5f;
        if (style.align == Horizontal::Right) pen += block_width - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin)
                pen += atlas_.Kerning(style.face, codepoints_[i - 1], codepoints_[i]) * style.size;
            const FontAtlas::Glyph& glyph = atlas_.Get(style.face, codepoints_[i]);
            // A glyph with no box, such as a space, adds no quad but still moves the pen.
            if (glyph.box.width > 0.0f) {
                const Rect& b = glyph.box;
                quads_.push_back({Rect(pen + b.x * style.size, baseline + b.y * style.size,
                                       b.width * style.size, b.height * style.size),
                                  glyph.uv});
            }
            pen += glyph.advance * style.size;
        }
        baseline -= line_height;
    }
    return quads_;
}

bool TextLayout::Fits(std::string_view text, const Style& style, const Rect& box) {
    Decode(text);
    BreakLines(style, box.width);
    const float line_height = atlas_.metrics(style.face).lineHeight() * style.size * style.line_spacing;
    if (line_height * static_cast<float>(lines_.size()) > box.height) return false;
    // The width test matters even with wrapping on, as a single letter wider than the box stays on
    // its line.
    for (const Line& l : lines_)
        if (l.broke_word || l.width > box.width) return false;
    return true;
}

int TextLayout::BestFit(std::string_view text, Style style, const Rect& box, int min_size, int max_size) {
    if (max_size < min_size) std::swap(min_size, max_size);
    int lo = min_size, hi = max_size;
    // Fitting shrinks monotonically with size: the largest fitting size is found by halving.
    while (lo < hi) {
        // Rounding up keeps the loop moving: with lo 17 and hi 18 it tries 18, whereas 17 would
        // repeat forever once it fits. The minimum itself is returned untested.
        const int mid = (lo + hi + 1) / 2;
        style.size = static_cast<float>(mid);
        if (Fits(text, style, box))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace platform
